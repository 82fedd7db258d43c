/*
 * Chooses between two prompts, a generic text and an item swap, each time the player's raycast
 * result or equipped item changes. OnPlayerRaycastChanged is the centre: it detaches from the
 * former object, decides through IsSwappable, sets both animators and then listens to the new
 * object. While a swap is offered, the object's progress drives the fill of the swap icon.
 */
#include "fps/ui/hud/ui_player_interaction.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fps/core/entity/player.h"
#include "fps/core/interaction/item_pickup.h"
#include "fps/core/items/inventory.h"
#include "fps/core/items/item_info.h"

using namespace engine;

namespace Brackfell::UserInterface {

namespace {

constexpr float kTapSeconds = 0.1F;  ///< A shorter press shows no progress.
// A hold of this length fills the icon.
constexpr float kSwapSeconds = 0.5F;

}  // namespace

ENGINE_REGISTER(UI_PlayerInteraction);

void UI_PlayerInteraction::Describe(Type<UI_PlayerInteraction>& type) {
  type.Field("m_GenericInteractionAnimator", &UI_PlayerInteraction::m_GenericInteractionAnimator).Required();
  type.Field("m_GenericText", &UI_PlayerInteraction::m_GenericText).Required();
  type.Field("m_EquipmentInteractionAnimator", &UI_PlayerInteraction::m_EquipmentInteractionAnimator).Required();
  type.Field("m_SwapIcon", &UI_PlayerInteraction::m_SwapIcon).Required();
  type.Field("m_EquippedItemImg", &UI_PlayerInteraction::m_EquippedItemImg).Required();
  type.Field("m_GroundItemImg", &UI_PlayerInteraction::m_GroundItemImg).Required();
  type.Field("m_HolsterContainerName", &UI_PlayerInteraction::m_HolsterContainerName);
}

void UI_PlayerInteraction::OnPostAttachment() {
  Player()->RaycastInfo.AddChangeListener(this, &UI_PlayerInteraction::OnPlayerRaycastChanged);
  // The equipped item decides whether a pickup can be swapped, so the present raycast result is
  // judged again when it changes.
  Player()->EquippedItem.AddChangeListener(
      this, [this](const std::shared_ptr<Items::Item>&) { OnPlayerRaycastChanged(Player()->RaycastInfo.Get()); });
  m_HolsterContainer = PlayerStorage()->GetContainerWithName(m_HolsterContainerName);
}

void UI_PlayerInteraction::OnPlayerRaycastChanged(std::shared_ptr<RaycastInfo> raycastData) {
  // The listeners sit on the object itself, so they must come off before m_RaycastData is
  // replaced. When only the equipped item changed, the same object is detached and attached again,
  // and does not gather a second listener.
  if (const auto previous = m_RaycastData ? m_RaycastData->InteractiveObject : nullptr) {
    previous->InteractionText.RemoveChangeListener(this);
    previous->InteractionProgress.RemoveChangeListener(this);
  }
  m_RaycastData = std::move(raycastData);

  const auto object = m_RaycastData && m_RaycastData->IsInteractive ? m_RaycastData->InteractiveObject : nullptr;
  const auto pickup = Ref<ItemPickup>::Checked(object);
  m_SwapUIEnabled = pickup && IsSwappable(*pickup);
  m_EquipmentInteractionAnimator->SetBool(animHash_Show, m_SwapUIEnabled);
  // At most one prompt shows: a swap hides the generic one, and no object hides both.
  m_GenericInteractionAnimator->SetBool(animHash_Show, object && !m_SwapUIEnabled);
  if (m_SwapUIEnabled) {
    PrepareSwap(*pickup);
  } else if (object) {
    m_GenericText->text = object->InteractionText.Get();
    object->InteractionText.AddChangeListener(this, [this](const std::string& text) { m_GenericText->text = text; });
  }
}

// Holds the preconditions of PrepareSwap, which reads the icons of both items without testing them
// again. If one of these is missing, the pickup gets the generic prompt.
bool UI_PlayerInteraction::IsSwappable(const ItemPickup& pickup) const {
  const auto item = pickup.ItemInstance();
  return item && Player()->EquippedItem.Get() && m_HolsterContainer && m_HolsterContainer->AllowsItem(item);
}

void UI_PlayerInteraction::PrepareSwap(ItemPickup& pickup) {
  pickup.InteractionProgress.AddChangeListener(this, &UI_PlayerInteraction::ShowProgress);
  // Clears the fill that an earlier hold may have left.
  ShowProgress(0);
  m_EquippedItemImg->sprite = Player()->EquippedItem.Get()->Info()->Icon();
  m_GroundItemImg->sprite = pickup.ItemInstance()->Info()->Icon();
}

void UI_PlayerInteraction::ShowProgress(float seconds) {
  // 0.05 seconds gives 0, 0.25 gives half, and 0.5 or more a full icon.
  m_SwapIcon->fill_amount = seconds < kTapSeconds ? 0 : Clamp01(seconds / kSwapSeconds);
}

}  // namespace Brackfell::UserInterface
