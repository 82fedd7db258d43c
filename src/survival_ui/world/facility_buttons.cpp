/*
 * Runs the buttons and the caption that belong to the facility the player has clicked.
 * OnPhysicsStep decides from the player and the flags of TheUI whether the group is visible, and
 * refreshes its contents only then; OnLateFrame moves it to the facility's place on the canvas.
 * The clicked facility is kept by PlayerCharacter and read anew in every step and click, so it can
 * change or be gone between two of them.
 */
#include "survival_ui/world/facility_buttons.h"

#include <optional>
#include <string>

#include "data/actions/s_action.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "frontend/shop/player_shop.h"
#include "frontend/shop/re_player_shop.h"
#include "frontend/shop/shop_panels.h"
#include "frontend/shop/supply_shop_window.h"
#include "scenes/events/field_events_panel.h"
#include "scenes/events/gate.h"
#include "scenes/events/random_event_window.h"
#include "survival/camera/the_camera.h"
#include "survival/player/player_character.h"
#include "survival_ui/the_ui.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/stations/firepit.h"
#include "world/stations/furnace.h"

using namespace engine;
using namespace Thornvale;

namespace {

constexpr char kDemolitionTool[] = "工造锤";

bool IsAWindowInTheWay() {
  return TheUI::m_出售 || TheUI::m_打开储存 || TheUI::m_打开装备背包 || TheUI::m_打开工造栏 || TheUI::m_禁用设施操作;
}

// Only the equipment is looked at; a tool that lies in the bag does not count.
bool HoldsDemolitionTool() {
  return InventoryData::GetEquip(InventoryType::Equipment, 0)
      ->IsItemIn(kDemolitionTool, static_cast<int>(EquipSlot::道具));
}

// No value means that the label is switched off, an empty string that it stays on without words.
// Fuel is cut to whole numbers, so 7.9 reads as 7. A furnace that is empty or has finished gives
// the empty string; with a duration of 10 and a timer at 7.5 it shows 2.50 left.
std::optional<std::string> CaptionOf(const Construction& facility) {
  if (const Ref<Firepit> fire = facility.GetComponent<Firepit>()) {
    return fmt::format("燃料：{}/{}", TruncateToInt(fire->fuel), ToText(fire->max_fuel));
  }
  const Ref<Furnace> furnace = facility.GetComponent<Furnace>();
  if (!furnace) return std::nullopt;
  if (furnace->timer >= furnace->duration || !furnace->HasItem()) return "";
  return fmt::format("预计产出：{}X{}[{}]", furnace->current_itemGet()->GetName(), furnace->current_quantity,
                     ToFixed(furnace->duration - furnace->timer, 2));
}

}  // namespace

ENGINE_REGISTER(L_设施操作按钮);

void L_设施操作按钮::Describe(Type<L_设施操作按钮>& type) {
  type.Field("canvasGroup", &L_设施操作按钮::canvasGroup).Required();
  type.Field("m_销毁按钮", &L_设施操作按钮::m_销毁按钮).Required();
  type.Field("m_买", &L_设施操作按钮::m_买).Required();
  type.Field("m_卖", &L_设施操作按钮::m_卖).Required();
  type.Field("m_进入按钮", &L_设施操作按钮::m_进入按钮).Required();
  type.Field("m_怪物袭击", &L_设施操作按钮::m_怪物袭击).Required();
  type.Field("m_随机事件", &L_设施操作按钮::m_随机事件).Required();
  type.Field("m_上标信息", &L_设施操作按钮::m_上标信息).Required();
}

// Empty without a player as well, so a caller that has got a facility may use the player without
// another test.
Ref<Construction> L_设施操作按钮::construction() {
  const Ref<PlayerCharacter> player = PlayerCharacter::Instance();
  return player ? player->m_点击设施 : nullptr;
}

Vec3 L_设施操作按钮::f_设施按钮位置(Vec3 target) {
  return PlayerCharacter::Instance()->Position() + (TheCamera::Get()->Position() - target) / 2.0f;
}

void L_设施操作按钮::OnFirstFrame() {
  m_进入按钮->onClick.Add(this, &L_设施操作按钮::EnterFacility);
  m_销毁按钮->onClick.Add(this, &L_设施操作按钮::DestroyFacility);
  // TheUI is looked up at the click, not when the handler is added.
  m_买->onClick.Add([] { TheUI::Get()->shopPanels->Owner()->SetActive(true); });
  m_卖->onClick.Add([] { PlayerShop::Instance()->openSellPanle(); });
  m_怪物袭击->onClick.Add([] { TheUI::Get()->fieldEventsPanel->Owner()->SetActive(true); });
  m_随机事件->onClick.Add([] { TheUI::Get()->m_随机事件窗口->Owner()->SetActive(true); });
}

void L_设施操作按钮::OnPhysicsStep() {
  const Ref<Construction> facility = construction();
  // The facility is tested first, because only then is there sure to be a player to ask about
  // sleep.
  const bool shown = facility && !PlayerCharacter::Instance()->is_sleep && !IsAWindowInTheWay();
  canvasGroup->alpha = shown ? 1 : 0;
  // An alpha of 0 only makes the group invisible; without this its buttons would still catch
  // clicks.
  canvasGroup->blocks_pointer = shown;
  if (!shown) return;
  ShowButtons(*facility);
  ShowCaption(*facility);
}

/// The group is part of the screen's canvas, so that its buttons are as large at any zoom; the camera has to have moved
/// before its place there is known.
void L_设施操作按钮::OnLateFrame() {
  const Ref<Construction> facility = construction();
  if (!facility) return;
  // The offset is added in the world, before the projection, so its length on the screen changes
  // with the camera's distance.
  const Vec3 anchor = facility->Position() + facility->m_设施操作图标偏移;
  ui::Rect::Of(*Owner())->SetAnchoredPosition(TheUI::Get()->WorldToCanvasPos(anchor));
}

void L_设施操作按钮::ShowButtons(const Construction& facility) {
  m_销毁按钮->Owner()->SetActive(facility.GetDestructible() && HoldsDemolitionTool());
  // Either reason is enough, as EnterFacility handles both: it runs the actions and opens the
  // supply shop.
  m_进入按钮->Owner()->SetActive(!facility.GetSelectable()->actions.empty() || facility.GetComponent<RePlayerShop>());
  for (const Ref<ui::Button> button : {m_买, m_卖})
    button->Owner()->SetActive(facility.GetComponent<PlayerShop>() != nullptr);
  for (const Ref<ui::Button> button : {m_怪物袭击, m_随机事件})
    button->Owner()->SetActive(facility.GetComponent<Gate>() != nullptr);
}

void L_设施操作按钮::ShowCaption(const Construction& facility) {
  const std::optional<std::string> caption = CaptionOf(facility);
  m_上标信息->Owner()->SetActive(caption.has_value());
  // While the label is off, its old text simply stays in it.
  if (caption) m_上标信息->text = *caption;
}

void L_设施操作按钮::EnterFacility() {
  const Ref<Construction> facility = construction();
  if (!facility) return;
  const Ref<Selectable> select = facility->GetSelectable();
  // All actions run, in their listed order, with the player as the one who acts.
  for (const Ref<SAction> action : select->actions) action->DoAction(PlayerCharacter::Instance(), select);
  // An action may have destroyed the facility, so the reference is tested again before its
  // components are read.
  if (!facility) return;
  // A Gate comes first: a facility that is also a RePlayerShop would not open the supply shop.
  if (const Ref<Gate> gate = facility->GetComponent<Gate>()) {
    gate->f_野外事件();
  } else if (facility->GetComponent<RePlayerShop>()) {
    TheUI::Get()->m_补给商店->Owner()->SetActive(true);
  }
}

void L_设施操作按钮::DestroyFacility() {
  const Ref<Construction> facility = construction();
  // The facility may have gone since the button was shown, or may have no Destructible; the click
  // then does nothing.
  if (facility && facility->GetDestructible()) facility->GetDestructible()->Kill();
}
