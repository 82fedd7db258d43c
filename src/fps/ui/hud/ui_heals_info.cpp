/*
 * Sums the stacks in one named container into a dose count, and sets the alpha of a hint canvas
 * from the player's health. Listeners added in OnPostAttachment drive both parts; it also runs
 * both handlers once, so the display does not wait for a first change.
 */
#include "fps/ui/hud/ui_heals_info.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "fps/core/entity/player.h"
#include "fps/core/items/inventory.h"

using namespace engine;

namespace Brackfell::UserInterface {

ENGINE_REGISTER(UI_HealsInfo);

void UI_HealsInfo::Describe(Type<UI_HealsInfo>& type) {
  type.Field("m_HealsAmountText", &UI_HealsInfo::m_HealsAmountText).Required();
  type.Field("m_HealCanvas", &UI_HealsInfo::m_HealCanvas).Required();
  type.Field("m_HealsContainerName", &UI_HealsInfo::m_HealsContainerName);
  type.Field("m_LowHealthThreshold", &UI_HealsInfo::m_LowHealthThreshold);
}

void UI_HealsInfo::OnPostAttachment() {
  m_HealsContainer = PlayerStorage()->GetContainerWithName(m_HealsContainerName);
  OnContainerChanged();
  if (m_HealsContainer)
    m_HealsContainer->Changed.AddListener(this, [this](Ref<Items::ItemSlot>) { OnContainerChanged(); });
  Player()->Healing.AddStopListener(this, &UI_HealsInfo::OnEndHealing);
  Player()->Health.AddChangeListener(this, &UI_HealsInfo::OnPlayerChangeHealth);
  OnPlayerChangeHealth(Player()->Health.Get());
}

void UI_HealsInfo::OnContainerChanged() {
  if (!m_HealsContainer) return;
  int doses = 0;
  for (const auto slot : m_HealsContainer->Slots()) {
    // Stacks count, not slots: two slots holding 3 and 2 give 5 doses.
    if (slot->HasItem()) doses += slot->Item()->CurrentStackSize();
  }
  m_HealsAmountText->text = fmt::format("x {0}", doses);
}

void UI_HealsInfo::OnPlayerChangeHealth(float health) {
  // Zero health is kept out of the low range: with a threshold of 30, the hint shows at 20 but not
  // at 0.
  if (health != 0 && health < m_LowHealthThreshold) {
    m_HealCanvas->alpha = 1;
  } else if (health == 0 || m_HealCanvas->Owner()->IsActiveSelf()) {
    m_HealCanvas->alpha = 0;
  }
}

}  // namespace Brackfell::UserInterface
