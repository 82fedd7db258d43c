/*
 * Decides which holster slot the player holds. Digit keys, scrolling, pickups and respawning all
 * just write the container's `SelectedSlot`; its change listener, `TrySelectSlot`, turns the index
 * into a request to equip. That works only once `OnFirstFrame` has found the container and
 * attached the listeners, so the other paths check for the container or start from its events.
 * Digits and scrolling share one wait, `m_NextTimeCanSelect`, so either of them holds back the
 * other.
 */
#include "fps/equipment/equipment_selection.h"

#include <optional>

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "fps/core/items/inventory.h"
#include "fps/core/items/item_container.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kSettlingTime = 0.3F;  ///< Seconds after the first frame.

/// The first key of the keyboard that went down in this frame; digits come first.
std::optional<Key> PressedKey() {
  for (int digit = 0; digit <= 9; ++digit) {
    if (Input::KeyDown(DigitKey(digit))) return DigitKey(digit);
  }
  // Relies on the order of the `Key` enumerators: the scan runs from `A` up to, but not including,
  // `MouseLeft`, so mouse buttons don't count as keys.
  for (int code = static_cast<int>(Key::A); code < static_cast<int>(Key::MouseLeft); ++code) {
    if (Input::KeyDown(static_cast<Key>(code))) return static_cast<Key>(code);
  }
  return std::nullopt;
}

}  // namespace

ENGINE_REGISTER(EquipmentSelection);

void EquipmentSelection::Describe(Type<EquipmentSelection>& type) {
  type.Field("m_HolsterContainerName", &EquipmentSelection::m_HolsterContainerName);
  type.Field("m_FirstSelected", &EquipmentSelection::m_FirstSelected);
  type.Field("m_EnableScrolling", &EquipmentSelection::m_EnableScrolling);
  type.Field("m_InvertScrollDirection", &EquipmentSelection::m_InvertScrollDirection);
  type.Field("m_ScrollThreshold", &EquipmentSelection::m_ScrollThreshold);
  type.Field("m_ScrollPause", &EquipmentSelection::m_ScrollPause);
  type.Field("m_ScrollThroughEmptySlots", &EquipmentSelection::m_ScrollThroughEmptySlots);
  type.Field("m_SelectByDigits", &EquipmentSelection::m_SelectByDigits);
  type.Field("m_SelectThreshold", &EquipmentSelection::m_SelectThreshold);
}

void EquipmentSelection::OnFirstFrame() {
  m_HolsterContainer = Player()->Inventory()->GetContainerWithName(m_HolsterContainerName);
  Player()->DropItem.AddListener(this, &EquipmentSelection::OnPlayerDropItem);
  Player()->Respawn.AddListener(this, &EquipmentSelection::OnPlayerRespawn);
  if (m_HolsterContainer) WatchHolster();
  // Slots filled during this time are starting equipment, not pickups, and must not move the
  // selection.
  m_CanSelectTime = Time::Now() + kSettlingTime;
}

void EquipmentSelection::WatchHolster() {
  Items::ItemContainer& holster = *m_HolsterContainer;
  // The listener has to be attached before the first value is set below, or the starting slot
  // would be selected without being equipped.
  holster.SelectedSlot.AddChangeListener(this, &EquipmentSelection::TrySelectSlot);
  const auto held = Player()->EquippedItem.Get();
  // An item already in hand decides the slot. Otherwise the setting, counted from 1, becomes an
  // index: 1 gives slot 0.
  holster.SelectedSlot.SetAndForceUpdate(held ? holster.GetPositionOfItem(held) : m_FirstSelected - 1);

  // Wear on a weapon that is being put away must not select it again.
  for (const auto watched : holster.Slots()) {
    watched->Changed.AddListener(this, [this](Ref<Items::ItemSlot> slot, Items::SlotChangeType change) {
      if (change != Items::SlotChangeType::PropertyChanged) OnHolsterContainerUpdate(slot);
    });
  }
}

void EquipmentSelection::TrySelectSlot(int index) {
  if (!m_HolsterContainer) return;
  // With four slots, an index of 9 gives slot 3 and -1 gives slot 0. `SelectedSlot` itself keeps
  // the unclamped number.
  const auto slot = m_HolsterContainer->Slot(ClampInt(index, 0, m_HolsterContainer->Count() - 1));
  // An empty slot asks for null, which empties the hand. The `false` lets the old item be put away
  // in its own time.
  Player()->EquipItem.Try(slot ? slot->Item() : nullptr, false);
}

void EquipmentSelection::OnPlayerRespawn() {
  // Forced, because the selection may already stand on this slot while death has emptied the hand.
  if (m_HolsterContainer) m_HolsterContainer->SelectedSlot.SetAndForceUpdate(m_FirstSelected - 1);
}

void EquipmentSelection::OnPlayerDropItem(std::shared_ptr<Items::Item> /*item*/) {
  Player()->EquipItem.Try(nullptr, true);
}

void EquipmentSelection::OnHolsterContainerUpdate(Ref<Items::ItemSlot> slot) {
  // A slot that has just been emptied is ignored too, so only an arriving or changed item moves
  // the selection.
  if (Time::Now() <= m_CanSelectTime || !slot->HasItem()) return;
  m_HolsterContainer->SelectedSlot.SetAndForceUpdate(m_HolsterContainer->GetPositionOfItem(slot->Item()));
}

void EquipmentSelection::OnFrame() {
  // During a heal the dose is in hand, and selecting another slot would replace it and so break
  // off the heal.
  if (!m_HolsterContainer || Player()->Healing.Active() || Player()->Health.Is(0)) return;
  if (m_SelectByDigits) SelectByDigit();
  if (m_EnableScrolling && !Player()->Pause.Active()) SelectByScrolling();
}

void EquipmentSelection::SelectByDigit() {
  const std::optional<Key> key = PressedKey();
  if (!key || m_NextTimeCanSelect >= Time::Now()) return;
  if (*key >= Key::Digit0 && *key <= Key::Digit9) {
    m_HolsterContainer->SelectedSlot.Set(static_cast<int>(*key) - static_cast<int>(Key::Digit1));
  }
  // Stands outside the digit test: a letter selects nothing, yet it starts the wait as well.
  m_NextTimeCanSelect = Time::Now() + m_SelectThreshold;
}

void EquipmentSelection::SelectByScrolling() {
  const float scrolled = Player()->ScrollValue.Get() * (m_InvertScrollDirection ? 1.0F : -1.0F);
  // The clamp lets the comparison below test for exact equality. With a threshold of 0.3 and the
  // default direction, two frames of 0.2 sum to -0.2 and then -0.4, which is clamped to -0.3 and
  // makes one step back.
  m_CurScrollValue = Clamp(m_CurScrollValue + scrolled, -m_ScrollThreshold, m_ScrollThreshold);
  if (m_CurScrollValue != m_ScrollThreshold * Sign(scrolled) || m_NextTimeCanSelect >= Time::Now()) return;
  m_CurScrollValue = 0;
  Scroll(scrolled < 0 ? -1 : 1);
  m_NextTimeCanSelect = Time::Now() + m_ScrollPause;
}

void EquipmentSelection::Scroll(int step) {
  const int count = m_HolsterContainer->Count();
  for (int tried = 0; tried < count; ++tried) {
    // Adding `count` keeps the remainder from going negative: with four slots, a step of -1 from 0
    // gives 3. After `count` tries the index is back where it began, so a holster of empty slots
    // leaves it unchanged, and with no slots the loop never divides by zero.
    m_CurrentScrollIndex = (m_CurrentScrollIndex + step + count) % count;
    if (m_ScrollThroughEmptySlots || m_HolsterContainer->Slot(m_CurrentScrollIndex)->HasItem()) {
      m_HolsterContainer->SelectedSlot.Set(m_CurrentScrollIndex);
      return;
    }
  }
}

}  // namespace Brackfell
