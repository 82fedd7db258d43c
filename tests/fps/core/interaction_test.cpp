/*
 * Tests how the player picks the object to interact with and how a press is carried through to its
 * release. Recorder boxes are placed around a player at the origin, the view or the boxes are
 * moved, and the selection is read back after a few steps. What the boxes were told lands in one
 * shared list, so the order of events between different objects can be checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/input/player_input_pc.h"
#include "fps/core/interaction/interactive_object.h"
#include "kit/first_person.h"
#include "support/fixture.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

namespace {

/// Notes what the player's view and the interact input tell it, as "name:event".
class Recorder : public InteractiveObject {
 public:
  // Static, so that notes from several boxes fall into a single order.
  static inline std::vector<std::string> heard;

  void OnRaycastStart(Ref<Humanoid> /*humanoid*/) override { Note("seen"); }
  void OnRaycastEnd(Ref<Humanoid> /*humanoid*/) override { Note("unseen"); }
  void OnInteractionStart(Ref<Humanoid> humanoid) override {
    // The base class still handles the press, so noting it does not replace the object's own work.
    InteractiveObject::OnInteractionStart(humanoid);
    Note("pressed");
  }
  void OnInteractionEnd(Ref<Humanoid> humanoid) override {
    InteractiveObject::OnInteractionEnd(humanoid);
    Note("released");
  }

 private:
  void Note(const std::string& event) const { heard.push_back(Owner()->GetName() + ":" + event); }
};

/// A box that the player's interaction finds, at eye height.
Ref<Recorder> Place(const std::string& name, float x, float z, float width = 0.2F) {
  return Build<Recorder>(fmt::format(
      "{{name: {}, layer: 13, position: [{}, 1.6, {}], components: {{BoxCollider: {{size: [{}, 0.2, 0.2]}}, "
      "Recorder: {{}}}}}}",
      name, x, z, width));
}

std::string Selected() {
  const auto selection = Fighter().RaycastInfo.Get();
  return selection && selection->InteractiveObject ? selection->InteractiveObject->Owner()->GetName() : "";
}

}  // namespace

ENGINE_REGISTER(Recorder);

TEST(PlayerInteraction, PrefersWhatIsStraightAheadThenTheSmallestAngleInSight) {
  EnterBareFight();
  Fighter().GetComponent<PlayerInput_PC>()->SetEnabled(false);
  // At width 2 the box spans x from -0.2 to 1.8, so a ray along x = 0 strikes it, although Near
  // has the smaller angle.
  const auto ahead = Place("Ahead", 0.8F, 1.8F, 2);  // Its middle is 24 degrees off, but the view meets it.
  Place("Near", 0.4F, 1);                            // 22 degrees off.
  Place("Hidden", -0.4F, 1.6F);                      // 14 degrees off, behind the post.
  // The post sits at half of Hidden's sideways offset and half its distance, which puts it exactly
  // on the line of sight.
  Build("{name: Post, position: [-0.2, 1.6, 0.8], components: {BoxCollider: {size: [0.2, 0.2, 0.2]}}}");
  Step(2);
  EXPECT_EQ(Selected(), "Ahead");

  Recorder::heard.clear();
  // Still straight ahead, but now out of reach. Near then wins at 22 degrees over Hidden at 14,
  // because the post rules Hidden out.
  ahead->Owner()->SetPosition({0, 1.6F, 10});
  Step(2);
  EXPECT_EQ(Selected(), "Near");
  EXPECT_EQ(Recorder::heard, (std::vector<std::string>{"Near:seen", "Ahead:unseen"})) << "the new one hears first";

  Fighter().Camera()->MoveCamera(0, 90);
  Step(2);
  EXPECT_EQ(Selected(), "");
}

TEST(PlayerInteraction, KeepsThePressedObjectUntilTheReleaseAndCountsTheSecondsHeld) {
  EnterBareFight();
  Fighter().GetComponent<PlayerInput_PC>()->SetEnabled(false);
  const auto locked = Place("Locked", 0, 1.5F);
  locked->SetInteractionEnabled(false);
  Step(2);
  EXPECT_EQ(Selected(), "Locked") << "selected, though it takes no interaction";
  // Selection and interaction are separate: the press goes to an object that is selected but
  // disabled, and nothing may be noted.
  Fighter().Interact.Set(true);
  Step(2);
  Fighter().Interact.Set(false);
  EXPECT_TRUE(Recorder::heard.empty());

  locked->Owner()->SetPosition({0, 1.6F, 10});
  Step(2);
  EXPECT_TRUE(Recorder::heard.empty()) << "nor does it hear that it is no longer seen";
  const auto crate = Place("Crate", 0, 1.5F);
  Step(2);
  Fighter().Interact.Set(true);
  StepSeconds(1);
  // The press stays bound to the crate after the view has left it, so progress runs on through the
  // extra half second to 1.5.
  Fighter().Camera()->MoveCamera(0, 90);
  StepSeconds(0.5F);
  EXPECT_EQ(Selected(), "");
  EXPECT_NEAR(crate->InteractionProgress.Get(), 1.5, 0.05) << "looking away does not end it";
  Fighter().Interact.Set(false);
  // No step lies between the release and this check, so the progress must be reset within the
  // release itself.
  EXPECT_EQ(crate->InteractionProgress.Get(), 0);
  EXPECT_EQ(Recorder::heard,
            (std::vector<std::string>{"Crate:seen", "Crate:pressed", "Crate:unseen", "Crate:released"}));
}
