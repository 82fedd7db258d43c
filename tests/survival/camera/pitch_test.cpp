#include "survival/camera/sight_line_camera.h"
#include "survival/player/player_fixture.h"
#include "survival/player/player_sur.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

using CameraPitch = PlayerTest;

constexpr float kFlattest = 20;  ///< Degrees.

float Pitch(Ref<SceneObject> pivot) { return pivot->EulerAngles().x; }

TEST_F(CameraPitch, AnAlleyEasesTheViewToItsPitchWithinTheLimitsAndBackOnLeaving) {
  const Ref<SceneObject> pivot = PlayerSur::Instance()->cameraTarget();
  ASSERT_NEAR(Pitch(pivot), kFlattest, 0.01);

  // Plain names, not a structured binding: the clang behind clang-tidy cannot capture one in the lambda below.
  for (const std::pair<float, float>& pitches :
       {std::pair{40.0F, 40.0F}, {60.0F, 40.0F}, {30.0F, 30.0F}, {15.0F, 20.0F}}) {
    const float wanted = pitches.first;
    const float reached = pitches.second;
    player->Owner()->SetPosition({});
    const Ref<SceneObject> alley = Build(fmt::format(
        "{{components: {{BoxCollider: {{trigger: true, size: 6}}, L_巷间触发器: {{m_俯视角度: {}}}}}}}", wanted));
    if (reached != kFlattest) {
      // Each physics step closes the same share of what is left.
      std::vector<float> gaps = {reached - Pitch(pivot)};
      while (gaps.size() < 3 && StepsTo([&] { return reached - Pitch(pivot) != gaps.back(); }, 1)) {
        gaps.push_back(reached - Pitch(pivot));
      }
      ASSERT_EQ(gaps.size(), 3U) << wanted;
      EXPECT_NEAR(gaps[2] / gaps[1], 0.95, 0.001) << wanted;
    }
    StepSeconds(4);
    EXPECT_NEAR(Pitch(pivot), reached, 0.001) << wanted << " snaps once it is near";

    player->Owner()->SetPosition({8, 0, 0});
    StepSeconds(4);
    EXPECT_NEAR(Pitch(pivot), kFlattest, 0.001) << wanted;
    Destroy(alley);
  }
}

TEST_F(CameraPitch, AnOccluderCountsOnlyWhenItIsTheFirstThingThatTheCameraSees) {
  const Ref<SceneObject> pivot = PlayerSur::Instance()->cameraTarget();
  const Vec3 eye = PlayerSur::Instance()->cameraPos();
  Build(fmt::format("{{position: [{}, {}, {}], components: {{BoxCollider: {{size: 1}}}}}}", eye.x / 2, eye.y / 2,
                    eye.z / 2));
  Build("{layer: 30, components: {BoxCollider: {trigger: true, size: 6}}}");
  StepSeconds(2);
  EXPECT_NEAR(Pitch(pivot), kFlattest, 0.001);
}

/// A rig of its own: a camera 10 m behind the player at 0.5 m, and the pivot that it tilts.
class SightLines : public CameraPitch {
 protected:
  void SetUp() override {
    CameraPitch::SetUp();
    rig = Build<L_相机控制>(R"(
components: {L_相机控制: {camera: ./Eye, cameraTaget: ./Pivot, layMask: [0]}}
children:
  - {name: Pivot}
  - {name: Eye, position: [0, 0.5, -10], components: {Camera: {}}})");
  }

  /// A wall halfway, whose top is at that height. The line to 0.1 × i m above the feet crosses it at 0.25 + 0.05 × i.
  void Wall(float top) const {
    Build(fmt::format("{{position: [0, {}, -5], components: {{BoxCollider: {{size: [4, {}, 0.2]}}}}}}", top / 2, top));
  }

  Ref<L_相机控制> rig;
};

TEST_F(SightLines, ChoosesFiveDegreesForEveryTenthOfAMetreThatIsHidden) {
  Step(2);
  EXPECT_EQ(rig->_筛选角度, 0) << "a clear view of the feet";

  Wall(0.425F);
  Step(2);
  EXPECT_EQ(rig->_筛选角度, 20) << "only the line 0.4 m up gets through";

  Wall(3);
  Step(2);
  EXPECT_EQ(rig->_筛选角度, 45) << "no line gets through";
}

TEST_F(SightLines, TiltsByOneHundredthOfTheGapAFrameAndSnapsWithinItsThreshold) {
  Wall(0.425F);
  Step(10);
  const auto gap = [&] { return 20 - rig->currA(); };
  const float before = gap();
  Step();
  EXPECT_NEAR(gap() / before, 0.99, 0.0001);

  rig->cameraTaget->SetEulerAngles({19.995F, 0, 0});
  Step();
  EXPECT_NEAR(rig->currA(), 20, 0.0001);
}

}  // namespace
}  // namespace Thornvale
