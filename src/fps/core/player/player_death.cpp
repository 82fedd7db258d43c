/*
 * Plays out the player's death and the return to life. Health reaching zero starts C_OnDeath,
 * which drops the held item, switches off the listed parts, hangs the camera on a loose head and
 * announces the death. If respawning is on, Respawn follows after a delay and either starts the
 * scene again or calls Revive, which undoes those steps in place. Revive depends on the camera's
 * and head's resting poses, which OnEntityStart records before anything has moved them.
 */
#include "fps/core/player/player_death.h"

#include <string_view>

#include "data/settings/asset_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/entity/game_manager.h"
#include "fps/core/entity/player.h"
#include "fps/core/events/value.h"
#include "fps/core/input/player_input_pc.h"
#include "scenes/combat/settlement.h"
#include "survival/player/player_sur.h"

using namespace engine;

namespace Brackfell {

using Thornvale::AttributeType;

namespace {

constexpr float kHeadForceShare = 0.5F;  ///< Of the player's velocity.
constexpr float kMaxHeadForce = 10;
constexpr float kHeadTorque = 35;

// A null entry is reported and passed over, so one lost reference does not keep the rest from
// being switched. T is deduced from both the list and the function, and the two must agree.
template <class T>
void SwitchAll(const std::vector<Ref<T>>& parts, void (*apply)(Ref<T>, bool), bool on, std::string_view if_missing) {
  for (const auto part : parts) {
    if (part) {
      apply(part, on);
    } else {
      Log::Write(LogLevel::kWarning, if_missing);
    }
  }
}

void Activate(Ref<SceneObject> object, bool on) { object->SetActive(on); }

template <class T>
void Enable(Ref<T> component, bool on) {
  component->SetEnabled(on);
}

}  // namespace

ENGINE_REGISTER(PlayerDeath);

void PlayerDeath::Describe(Type<PlayerDeath>& type) {
  type.Field("m_ObjectsToDisable", &PlayerDeath::m_ObjectsToDisable);
  type.Field("m_BehavioursToDisable", &PlayerDeath::m_BehavioursToDisable);
  type.Field("m_CollidersToDisable", &PlayerDeath::m_CollidersToDisable);
  type.Field("m_Head", &PlayerDeath::m_Head).Required();
  type.Field("m_Respawn", &PlayerDeath::m_Respawn);
  type.Field("m_RespawnDuration", &PlayerDeath::m_RespawnDuration);
  type.Field("m_RestartSceneOnRespawn", &PlayerDeath::m_RestartSceneOnRespawn);
  type.Method("Respawn", &PlayerDeath::Respawn);
}

// The poses are read before StowHead is called, because StowHead writes the recorded pose back to
// the head; called earlier, it would move the head to a pose not yet recorded.
void PlayerDeath::OnEntityStart() {
  Player()->Health.AddChangeListener(this, &PlayerDeath::OnChanged_Health);
  camera = Player()->Camera()->Owner();
  m_CameraStartParent = camera->Parent();
  m_CameraStartPosition = camera->LocalPosition();
  m_CameraStartRotation = camera->LocalRotation();
  m_HeadStartPosition = m_Head->Owner()->LocalPosition();
  m_HeadStartRotation = m_Head->Owner()->LocalRotation();
  StowHead();
}

void PlayerDeath::OnChanged_Health(float health) {
  // Only exactly zero counts as death; other changes, such as the refill in Revive, pass by.
  if (health == 0) StartRoutine(C_OnDeath());
}

Routine PlayerDeath::C_OnDeath() {
  Player()->DropItem.Try(Player()->EquippedItem.Get());
  // The item is let go while the player's parts are still on, and has one frame before they go
  // off.
  co_await NextFrame();

  SwitchParts(false);
  // The head takes its push from the player's velocity before listeners to Death have a chance to
  // change it.
  DropHead();
  Player()->Death.Send();
  if (const auto settlement = L_场景结算::Instance()) settlement->f_失败();
  FPS_Player::f_主角死亡();

  // Without automatic respawn the player stays down until something else calls Respawn.
  if (!m_Respawn) co_return;
  co_await Seconds(m_RespawnDuration);
  Respawn();
}

void PlayerDeath::SwitchParts(bool on) {
  SwitchAll(m_ObjectsToDisable, Activate, on,
            "Check out PlayerDeath for missing references, an object reference was found null!");
  SwitchAll(m_BehavioursToDisable, Enable<Component>, on,
            "Check out PlayerDeath for missing references, a behaviour reference was found null!");
  SwitchAll(m_CollidersToDisable, Enable<Collider>, on,
            "Check out PlayerDeath for missing references, a collider reference was found null!");
}

void PlayerDeath::DropHead() {
  // The head starts where the eyes are, which is lower for a player who dies crouching.
  m_Head->Owner()->SetPosition(camera->Position());
  // The head has to be in place before the camera hangs on it; moving it afterwards would drag the
  // camera along.
  camera->SetParent(m_Head->Owner());
  m_Head->Owner()->SetActive(true);
  // A kinematic body does not answer to forces, so this comes before the push and the spin.
  m_Head->SetKinematic(false);
  // A player moving at 6 metres a second gives a push of 3; the cap takes hold above 20.
  m_Head->AddForce(ClampLength(Player()->Velocity.Get() * kHeadForceShare, kMaxHeadForce));
  Vec3 torque;
  // Each axis may turn either way: a random value of 0.8 gives 10.5, and 0.2 gives -10.5.
  for (int axis = 0; axis < 3; ++axis) torque[axis] = (Random::Value() - 0.5F) * kHeadTorque;
  m_Head->AddLocalTorque(torque);
}

void PlayerDeath::StowHead() {
  m_Head->SetKinematic(true);
  m_Head->Owner()->SetLocalPosition(m_HeadStartPosition);
  m_Head->Owner()->SetLocalRotation(m_HeadStartRotation);
  m_Head->Owner()->SetActive(false);
}

void PlayerDeath::Respawn() {
  if (m_RestartSceneOnRespawn) {
    GameManager::Instance()->StartGame(GameManager::kActiveScene);
  } else {
    Revive();
  }
  // Runs after either way of respawning. Revive has switched its parts on by now, so a keyboard
  // among them still ends up disabled.
  if (AssetManager::m_安卓控制系统()) StartRoutine(SilenceKeyboard());
}

void PlayerDeath::Revive() {
  GameManager::Instance()->SetPlayerPosition();
  // The camera leaves the head before StowHead, which would otherwise move it and switch it off
  // together with the head.
  camera->SetParent(m_CameraStartParent);
  camera->SetLocalPosition(m_CameraStartPosition);
  camera->SetLocalRotation(m_CameraStartRotation);
  StowHead();

  Brackfell::Player& player = *Player();
  // Listeners to Respawn run while the listed parts are still off.
  player.Respawn.Send();
  SwitchParts(true);

  // The run ends first: nobody stands up while running.
  player.OnLadder.TryStop();
  player.Run.ForceStop();
  player.Crouch.TryStop();
  player.Prone.TryStop();
  player.Swimming.TryStop();
  // Input left over from before the death would otherwise set the revived player walking.
  player.MoveInput.Set(Vec2(0));
  player.RaycastInfo.Set(nullptr);
  player.Health.Set(PlayerSur::f_角色属性值(AttributeType::生命));
  player.Stamina.Set(PlayerSur::f_角色属性值(AttributeType::耐力));
}

Routine PlayerDeath::SilenceKeyboard() {
  co_await NextFrame();
  co_await NextFrame();
  // Looked up after the wait, so this is the instance that exists by then, if there is one.
  if (const auto keyboard = PlayerInput_PC::Instance()) keyboard->SetEnabled(false);
}

}  // namespace Brackfell
