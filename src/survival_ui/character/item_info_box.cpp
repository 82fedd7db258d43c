/*
 * Rewrites the item info box from the selected cell, on physics steps and when the character sheet
 * sees a new selection. f_信息刷新 first decides whether to hide, keep or redraw the box, and a redraw
 * then passes the item and its stack to the Show methods. Fixed figures come from the item;
 * current rounds, durability and quantity come from the stack. ShowLine switches a line's object
 * along with its text, so lines of the previous item do not linger.
 */
#include "survival_ui/character/item_info_box.h"

#include "data/assets/bonus_effect_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/settings/asset_manager.h"
#include "data/tools/bug.h"
#include "data/tools/custom_tools.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "fps/core/items/item_info.h"
#include "survival_ui/crafting/craft_panel.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/the_ui.h"

using namespace engine;
using namespace Thornvale;

namespace {

constexpr Vec2 kNamePlateMargin{60, 10};  ///< Canvas units.
constexpr float kWornShare = 0.4f;        ///< Below this share of its durability, the figure turns red.

// The text is left alone when the line does not apply. The caller's value is worked out either
// way, so it must be computable for items of other kinds too.
template <class Value>
void ShowLine(Ref<ui::Text> line, bool applies, std::string_view label, const Value& value) {
  line->Owner()->SetActive(applies);
  if (applies) line->text = fmt::format("{}{}", label, value);
}

// Plain text at or above the share, and also when `full` is not positive, which avoids the
// division. With 10 left of 50 the share is 0.2, below 0.4, and the blend is 1 - 10 / (0.4 * 50) =
// 0.5; with 0 left it is 1.
std::string DurabilityText(float left, float full) {
  std::string text = ToFixed(left, 1);
  if (!(full > 0 && left / full < kWornShare)) return text;
  return AssetManager::f_颜色(text, CustomTools::比例颜色转化(kWhite, kRed, 1 - left / (kWornShare * full)));
}

}  // namespace

ENGINE_REGISTER(L_物品信息框);

void L_物品信息框::Describe(Type<L_物品信息框>& type) {
  type.Field("m_图标", &L_物品信息框::m_图标).Required();
  type.Field("m_背景", &L_物品信息框::m_背景).Required();
  type.Field("m_名称", &L_物品信息框::m_名称).Required();
  type.Field("m_价值", &L_物品信息框::m_价值).Required();
  type.Field("m_品阶", &L_物品信息框::m_品阶).Required();
  type.Field("m_耐久", &L_物品信息框::m_耐久).Required();
  type.Field("m_弹药", &L_物品信息框::m_弹药).Required();
  type.Field("m_弹药类型", &L_物品信息框::m_弹药类型).Required();
  type.Field("m_数量", &L_物品信息框::m_数量).Required();
  type.Field("m_穿戴", &L_物品信息框::m_穿戴).Required();
  type.Field("m_伤害", &L_物品信息框::m_伤害).Required();
  type.Field("m_穿透", &L_物品信息框::m_穿透).Required();
  type.Field("m_背包", &L_物品信息框::m_背包).Required();
  type.Field("m_装备效果列表", &L_物品信息框::m_装备效果列表).Required();
  type.Field("m_生命", &L_物品信息框::m_生命).Required();
  type.Field("m_精神", &L_物品信息框::m_精神).Required();
  type.Field("m_饱食", &L_物品信息框::m_饱食).Required();
  type.Field("m_水分", &L_物品信息框::m_水分).Required();
  type.Field("craftPanel", &L_物品信息框::craftPanel).Required();
}

void L_物品信息框::OnPhysicsStep() { f_信息刷新(); }

void L_物品信息框::f_信息刷新() {
  const Ref<Thornvale::ItemSlot> cell = TheUI::Get()->m_选择格子;
  if (!cell) {
    // This switches off the object that the box itself sits on. The character sheet calls this
    // method when the selection changes, which lets the box come back.
    Owner()->SetActive(false);
    return;
  }
  const Ref<ItemData> item = cell->GetItem();
  if (!item || craftPanel->Owner()->IsActiveSelf()) return;
  Owner()->SetActive(true);
  m_图标->sprite = item->icon;
  m_背景->sprite = item->getBG();

  const std::shared_ptr<InventoryItemData> stack = cell->GetInventoryItem();
  if (!stack) return;
  ShowName(*item);
  ShowAmmunition(*item, *stack);
  ShowFigures(*item, *stack);
  ShowBonuses(*item);
  ShowFoodValues(*item);
}

void L_物品信息框::ShowName(const ItemData& item) {
  const Ref<ui::Image> plate = m_名称->Owner()->Child(0)->GetComponent<ui::Image>();
  const Ref<ui::Text> name = m_名称->Owner()->Child(1)->GetComponent<ui::Text>();
  name->text = item.titlePro();
  plate->color = AssetManager::GetTier(item.level).m_颜色;
  // The layout is rebuilt first so that the size read next belongs to the new text. A text of 100
  // by 20 gives a plate of 160 by 30.
  m_名称->RebuildLayout();
  plate->GetRect()->SetSize(name->GetRect()->Size() + kNamePlateMargin);
}

void L_物品信息框::ShowAmmunition(const ItemData& item, const InventoryItemData& stack) {
  const bool is_gun = item.m_定义类型.m_FPS && item.weapon_type == WeaponType::远程武器;
  ShowLine(m_弹药, is_gun, "弹药：", fmt::format("{}/{}", stack.m_弹药, item.m_弹药));
  m_弹药类型->Owner()->SetActive(is_gun);
  // Other items stop here, before the lookups that log an error when gun data is lacking.
  if (!is_gun) return;
  const auto info = item.GetItemInfo();
  if (!info) return BUG::Log(item.GetName() + " 数据错误!  ");
  const auto ammunition = info->f_子弹对象();
  if (!ammunition) return BUG::Log("弹药 " + item.GetName() + " 数据错误!  ");
  m_弹药类型->text = "(" + ammunition->Name() + ")";
}

void L_物品信息框::ShowFigures(const ItemData& item, const InventoryItemData& stack) {
  m_价值->Owner()->Child(0)->GetComponent<ui::Text>()->text = std::to_string(item.m_价值);
  ShowLine(m_品阶, true, "品阶：", item.level);
  ShowLine(m_耐久, item.durability_type != DurabilityType::None, "耐久：",
           DurabilityText(stack.durability, item.durability));
  ShowLine(m_数量, item.type != ItemType::Basic && item.inventory_max > 1, "数量：", stack.quantity);
  ShowLine(m_穿戴, item.equip_slot != EquipSlot::None, "穿戴：", EnumName(item.equip_slot));
  ShowLine(m_伤害, item.m_伤害 > 0, "攻击：", item.m_伤害);
  ShowLine(m_穿透, item.m_伤害穿透 > 0, "穿透：", item.m_伤害穿透);
  ShowLine(m_背包, item.bag_size > 0, "空间：", item.bag_size);
}

/// The rows are kept and rewritten, since this runs every physics step.
void L_物品信息框::ShowBonuses(const ItemData& item) {
  // Bonuses of one type are added up: 5 and 3 of the same type make one row with 8.
  OrderedMap<BonusType, float> sums;
  for (const Ref<BonusEffectData> bonus : item.equip_bonus) sums[bonus->type] += bonus->value;
  m_装备效果列表->Owner()->SetActive(!sums.empty());

  // Inactive rows are included so that rows switched off earlier are used again instead of copied
  // anew. The list must hold at least one text, as the first serves as the pattern.
  std::vector<Ref<ui::Text>> rows = m_装备效果列表->GetComponentsInChildren<ui::Text>(Inactive::kInclude);
  const Ref<ui::Text> original = rows.front();
  // Row 0 is the pattern and is not written. With 4 texts and 2 bonuses, rows 1 and 2 are filled
  // and row 3 is switched off below.
  size_t next = 1;
  for (const auto& [bonus, sum] : sums) {
    // The copy goes under the pattern's parent, where the search of the next step finds it.
    if (next == rows.size()) rows.push_back(Instantiate(original, original->Owner()->Parent()));
    ShowLine(rows[next++], true, fmt::format("{}：", EnumName(bonus)), ToText(sum));
  }
  for (; next < rows.size(); ++next) rows[next]->Owner()->SetActive(false);
}

// The test is against 0 rather than for a positive value, so food that takes something away shows
// its negative figure.
void L_物品信息框::ShowFoodValues(const ItemData& item) {
  ShowLine(m_生命, item.生命 != 0, "<color=#C52C52>生命:</color>", item.生命);
  ShowLine(m_精神, item.精神 != 0, "<color=#57A600>精神:</color>", item.精神);
  ShowLine(m_饱食, item.饱食 != 0, "<color=#EFB862>饱食:</color>", item.饱食);
  ShowLine(m_水分, item.水分 != 0, "<color=#3AABD2>水分:</color>", item.水分);
}
