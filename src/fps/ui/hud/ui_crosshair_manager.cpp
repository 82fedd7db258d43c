/*
 * Steers the crosshair from the player's state. OnPostAttachment subscribes to use, aim, pause and
 * the held item; a change of item picks the current info, on which the rest depends. From then on,
 * every physics step pushes the spring by the player's stance and movement and sets the colour by
 * what is in view. Uses add a push of their own, and aiming or pausing fades the canvas.
 */
#include "fps/ui/hud/ui_crosshair_manager.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "fps/core/damage/hitbox.h"
#include "fps/core/entity/player.h"
#include "fps/core/interaction/interactive_object.h"
#include "fps/equipment/equipment_item.h"
#include "fps/equipment/equipment_item_info.h"
#include "fps/ui/hud/ui_crosshair.h"
#include "fps/ui/hud/ui_crosshair_info.h"

using namespace engine;

namespace Brackfell::UserInterface {

namespace {

// Compared with the squared speed, which saves a root: 0.2 stands for a speed of about 0.45.
constexpr float kMovingSpeedSquared = 0.2F;

}  // namespace

ENGINE_REGISTER(UI_CrosshairManager);

void UI_CrosshairManager::Describe(Type<UI_CrosshairManager>& type) {
  type.Field("m_Crosshair", &UI_CrosshairManager::m_Crosshair).Required();
  type.Field("m_CrosshairsInfo", &UI_CrosshairManager::m_CrosshairsInfo).Required();
  type.Field("m_Hitmarker", &UI_CrosshairManager::m_Hitmarker);
  type.Field("m_HitmarkerInfo", &UI_CrosshairManager::m_HitmarkerInfo);
}

void UI_CrosshairManager::OnPostAttachment() {
  // If the object is switched off at this point, nothing is subscribed and the crosshair gets no
  // info.
  if (!Owner()->IsActiveSelf()) return;
  if (m_Hitmarker) m_Hitmarker->EnableCrosshair(false);
  Brackfell::Player& player = *Player();
  player.UseItem.AddListener(this, &UI_CrosshairManager::ApplyUsePunch);
  player.Aim.AddStartListener(this, &UI_CrosshairManager::OnAimStart);
  player.Aim.AddStopListener(this, [this] { EnableCanvas(true); });
  player.Pause.AddStartListener(this, [this] { EnableCanvas(false); });
  player.Pause.AddStopListener(this, [this] { EnableCanvas(true); });
  player.ActiveEquipmentItem.AddChangeListener(this, &UI_CrosshairManager::OnChanged_HeldItem);
  OnChanged_HeldItem(player.ActiveEquipmentItem.Get());  // A player who starts bare-handed sees no change.
}

void UI_CrosshairManager::EnableCanvas(bool enable) { m_Crosshair->EnableCrosshair(enable); }

void UI_CrosshairManager::OnChanged_HeldItem(Ref<EquipmentItem> item) {
  // With bare hands, the look of the last item stays.
  if (!item) return;
  // An id out of range takes the nearest entry: with three infos, 7 becomes 2 and -1 becomes 0.
  // The list must hold at least one, or at() throws.
  const int id = ClampInt(item->EInfo()->General.CrosshairID, 0, static_cast<int>(m_CrosshairsInfo.size()) - 1);
  // Items that share a crosshair skip the redress. The first item always passes, because the id
  // starts at -1.
  if (id == m_Crosshair->CrosshairID()) return;
  m_CurrentCrosshairInfo = m_CrosshairsInfo.at(id);
  m_Crosshair->UpdateInfo(*m_CurrentCrosshairInfo, id);
}

void UI_CrosshairManager::OnAimStart() {
  if (!m_CurrentCrosshairInfo || !m_CurrentCrosshairInfo->GraphicsInfo.ShowWhenAiming) EnableCanvas(false);
}

void UI_CrosshairManager::ApplyUsePunch(bool /*continuously*/, int /*useIndex*/) {
  if (m_CurrentCrosshairInfo) m_Crosshair->AddSpringForce(m_CurrentCrosshairInfo->ScaleInfo.ItemUseScaleForce);
}

void UI_CrosshairManager::OnPhysicsStep() {
  // StateScale and UpdateColor use the info without a check of their own, so this guard covers
  // them too.
  if (!m_CurrentCrosshairInfo) return;
  const auto& scales = m_CurrentCrosshairInfo->ScaleInfo;
  float push = StateScale() * scales.ScaleMultiplier;
  // The factors stack: a player who aims in mid-air gets both.
  if (!Player()->IsGrounded.Get()) push *= scales.AirborneMultiplier;
  if (Player()->Aim.Active()) push *= scales.AimScaleMultiplier;
  m_Crosshair->AddSpringForce(Vec2(push));
  UpdateColor();
}

float UI_CrosshairManager::StateScale() const {
  const Brackfell::Player& player = *Player();
  const auto& scales = m_CurrentCrosshairInfo->ScaleInfo;
  const bool is_moving = LengthSquared(player.Velocity.Get()) > kMovingSpeedSquared;
  // The order decides when several states are active. Running counts only in motion, so a runner
  // who stands still falls through to the later cases.
  if (player.Run.Active() && is_moving) return scales.RunScale;
  if (player.Crouch.Active()) return scales.CrouchScale;
  if (player.Prone.Active()) return scales.ProneScale;
  return player.Walk.Active() && is_moving ? scales.WalkScale : scales.IdleScale;
}

void UI_CrosshairManager::UpdateColor() {
  const auto item = Player()->ActiveEquipmentItem.Get();
  // With no item to ask, the colour stays as it was.
  if (!item) return;
  const auto& look = m_CurrentCrosshairInfo->GraphicsInfo;
  const auto seen = Player()->RaycastInfo.Get();
  // The view may hold no hit, or a hit without a collider; both count as no entity.
  const bool is_on_entity = seen && seen->Collider && seen->Collider->GetComponent<Hitbox>();
  const Color usable = is_on_entity ? look.OnEntityColor : look.NormalColor;
  m_Crosshair->ChangeColor(item->CanBeUsed() ? usable : look.UnusableColor);
}

}  // namespace Brackfell::UserInterface
