/*
 * Tilts cameraTaget according to how much of the player the camera can see. Each physics step
 * tests points from the player's position upward until one is visible and turns their count into
 * _筛选角度, which OnLateFrame then approaches.
 */
#include "survival/camera/sight_line_camera.h"

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "survival/player/player_character.h"

using namespace engine;
using Thornvale::PlayerCharacter;

namespace {

constexpr int kLastSightLine = 9;
constexpr float kMetresPerLine = 0.1F;
constexpr float kDegreesPerLine = 5;
constexpr float kSightMetres = 50;
constexpr float kEasePerFrame = 0.01F;

}  // namespace

ENGINE_REGISTER(L_相机控制);

void L_相机控制::Describe(Type<L_相机控制>& type) {
  type.Field("camera", &L_相机控制::camera).Required();
  type.Field("cameraTaget", &L_相机控制::cameraTaget).Required();
  type.Field("layMask", &L_相机控制::layMask);
  type.Field("d_value", &L_相机控制::d_value);
}

void L_相机控制::OnPhysicsStep() {
  const auto player = PlayerCharacter::GetFirst();
  if (!player) return;
  int line = 0;
  while (line < kLastSightLine && !Sees(player->Position() + kUp * (kMetresPerLine * static_cast<float>(line)))) ++line;
  // Three blocked points put the first visible one 0.3 metres up and give 15 degrees. After nine
  // blocked points the loop ends without another test, so 45 is the limit.
  _筛选角度 = kDegreesPerLine * static_cast<float>(line);
}

bool L_相机控制::Sees(Vec3 point) const {
  const auto hit = Physics::Raycast({camera->Position(), point - camera->Position()}, kSightMetres, layMask);
  return !hit || hit->object->GetComponent<PlayerCharacter>();
}

void L_相机控制::OnLateFrame() {
  Vec3 angles = cameraTaget->EulerAngles();
  const float gap = DeltaAngle(currA(), _筛选角度);
  // Each frame closes a hundredth of the gap, 0.4 degrees when 40 remain; the snap ends an
  // approach that would otherwise only slow down.
  angles.x = std::abs(gap) > d_value ? angles.x + gap * kEasePerFrame : _筛选角度;
  cameraTaget->SetEulerAngles(angles);
}
