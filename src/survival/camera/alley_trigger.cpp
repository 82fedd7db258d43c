/*
 * Asks the player's PlayerSur for a steeper view on entering an alley volume and for an almost
 * flat one on leaving it. The list collects its triggers once, on creation, and later switches
 * their objects on or off from that stored set.
 */
#include "survival/camera/alley_trigger.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "survival/player/player_sur.h"

using namespace engine;

namespace {

constexpr float kOpenGroundPitch = 10;  ///< Degrees; below the flattest view, so it asks for that.

void RequestPitch(Ref<Collider> visitor, float degrees) {
  // Colliders without a PlayerSur pass through without effect.
  if (const auto player = visitor->GetComponent<PlayerSur>()) player->RequestPitch(degrees);
}

}  // namespace

ENGINE_REGISTER(L_巷间触发器);
ENGINE_REGISTER(L_巷间触发器列表);

void L_巷间触发器::Describe(Type<L_巷间触发器>& type) { type.Field("m_俯视角度", &L_巷间触发器::m_俯视角度); }

void L_巷间触发器::OnTriggerEnter(Ref<Collider> other) { RequestPitch(other, m_俯视角度); }

void L_巷间触发器::OnTriggerExit(Ref<Collider> other) { RequestPitch(other, kOpenGroundPitch); }

void L_巷间触发器列表::Describe(Type<L_巷间触发器列表>& type) {
  // Content names the trigger by its path below the list.
  type.Method(
      "f_屏蔽", +[](L_巷间触发器列表& list, std::string path) {
        list.f_屏蔽(list.Owner()->Find(path)->GetComponent<L_巷间触发器>());
      });
  type.Method("f_开放", &L_巷间触发器列表::f_开放);
}

void L_巷间触发器列表::OnCreated() { m_巷间触发器列表 = GetComponentsInChildren<L_巷间触发器>(); }

void L_巷间触发器列表::f_屏蔽(Ref<L_巷间触发器> kept) {
  // The kept trigger is also switched on if an earlier call had turned it off. A trigger from
  // outside the list leaves none active.
  for (const auto trigger : m_巷间触发器列表) trigger->Owner()->SetActive(trigger == kept);
}

void L_巷间触发器列表::f_开放() {
  for (const auto trigger : m_巷间触发器列表) trigger->Owner()->SetActive(true);
}
