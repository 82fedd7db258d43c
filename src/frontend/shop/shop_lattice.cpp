/*
 * Shows one shop offer and carries out its purchase. f_刷新 stores the item and quantity, fills the
 * labels and binds the button to Buy. Buy checks the gold, has Deliver hand over the goods, takes
 * the price, removes the offer from the save and asks the parent panel to refresh. Price, Deliver
 * and the message all read the stored item and quantity, so f_刷新 has to come first.
 */
#include "frontend/shop/shop_lattice.h"

#include "data/assets/bonus_effect_data.h"
#include "data/items/group_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "data/save/shop_data.h"
#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "data/tools/error_windows.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/messages/message.h"
#include "frontend/shop/shop_asset.h"
#include "frontend/shop/shop_panels.h"
#include "survival/player/player_sur.h"
#include "world/objects/item.h"

using namespace engine;
using namespace Thornvale;

namespace {

// Bonuses of the same type are added up, so 2 and 3 of one type give a single line with 5.
void AddBonusLines(std::vector<std::string>& lines, const std::vector<Ref<BonusEffectData>>& bonuses) {
  OrderedMap<BonusType, float> sums;
  for (const Ref<BonusEffectData> bonus : bonuses) sums[bonus->type] += bonus->value;
  for (const auto& [type, sum] : sums) lines.push_back(fmt::format("{}：{}", EnumName(type), ToText(sum)));
}

std::vector<std::string> StatLines(const ItemData& item) {
  const std::pair<const char*, int> stats[] = {{"攻击：", item.m_伤害}, {"攻击穿透：", item.m_伤害穿透},
                                               {"生命：", item.生命},   {"精神：", item.精神},
                                               {"饱食：", item.饱食},   {"水分：", item.水分}};
  std::vector<std::string> lines;
  for (const auto& [label, value] : stats) {
    // Stats of zero or less get no line. The bonus sums below have no such test.
    if (value > 0) lines.push_back(label + std::to_string(value));
  }
  AddBonusLines(lines, item.eat_bonus);
  AddBonusLines(lines, item.equip_bonus);
  if (item.type == ItemType::Equipment && item.durability > 0) lines.push_back("耐久：" + ToText(item.durability));
  return lines;
}

/// Replaces the copies of a line template by one for each text.
void ShowLines(Ref<ui::Text> line_template, const std::vector<std::string>& texts, Color color) {
  const Ref<SceneObject> list = line_template->Owner()->Parent();
  // The template goes inactive before the sweep for old lines, which itself makes no exception for
  // it. This is also why the copies must be switched on one by one.
  line_template->Owner()->SetActive(false);
  for (const Ref<ui::Text> old : list->GetComponentsInChildren<ui::Text>()) Destroy(old->Owner());
  for (const std::string& text : texts) {
    const Ref<ui::Text> line = Instantiate(line_template, list);
    line->Owner()->SetActive(true);
    line->text = text;
    line->color = color;
  }
}

}  // namespace

ENGINE_REGISTER(ShopLattice);

void ShopLattice::Describe(Type<ShopLattice>& type) {
  type.Field("m_名称", &ShopLattice::m_名称).Required();
  type.Field("icon", &ShopLattice::icon).Required();
  type.Field("iconBG", &ShopLattice::iconBG).Required();
  type.Field("m_类型预制件", &ShopLattice::m_类型预制件).Required();
  type.Field("m_属性预制件", &ShopLattice::m_属性预制件).Required();
  type.Field("m_售价按钮", &ShopLattice::m_售价按钮).Required();
}

void ShopLattice::f_刷新(Ref<ItemData> item, int quantity) {
  // Set before anything else because Price reads both.
  itemData = item;
  count = quantity;
  Owner()->SetActive(true);
  m_名称->text = fmt::format("{} X{}", item->titlePro(), count);
  icon->sprite = item->icon;
  iconBG->sprite = item->getBG();

  std::vector<std::string> types;
  for (const Ref<GroupData> group : item->groups) types.push_back(group->GetName());
  ShowLines(m_类型预制件, types, ShopAsset::Instance()->m_类型颜色);
  ShowLines(m_属性预制件, StatLines(*item), m_属性预制件->color);

  m_售价按钮->Owner()->Child(0)->GetComponent<ui::Text>()->text = std::to_string(Price());
  // A cell can be refreshed many times. Without this, listeners would pile up and one click would
  // buy more than once.
  m_售价按钮->onClick.RemoveAll();
  m_售价按钮->onClick.Add(this, &ShopLattice::Buy);
}

// The price is for the whole offer: a value of 30 and a count of 20 cost 600.
int ShopLattice::Price() const { return itemData->m_价值 * count; }

void ShopLattice::Buy() {
  AudioPlayObject::Play(AssetManager::m_音效().m_确定键, Position());
  const std::shared_ptr<PlayerData> save = PlayerData::Get();
  // Gold equal to the price is enough. On refusal the save and the offer stay as they are.
  if (save->m_金币 < Price()) return ErrorWindows::Log("金币不足！");

  Deliver();
  save->m_金币 -= Price();
  auto& offers = save->shop->m_物品列表;
  // Offers are matched by position: the cell at sibling index 1 stands for offer 0, and index 3
  // for offer 2. The cells must therefore keep the order of the list, with one other object before
  // them.
  offers.erase(offers.begin() + Owner()->SiblingIndex() - 1);
  // The offer is already gone from the list, but the cell still has its own item and count for the
  // text.
  Message::LogOfSystem(fmt::format("花费{0}<color=#{1}>金币</color>购买了{2}X{3}", Price(),
                                   AssetManager::f_颜色板().m_金币颜色.ToHex(), itemData->titlePro(), count));
  GetComponentInParent<ShopPanels>()->f_刷新();
}

void ShopLattice::Deliver() const {
  // Tries the main inventory, then the equipped backpack, which may be null. The first to report a
  // slot ends the search.
  for (const auto& inventory : {InventoryData::Get(InventoryType::Inventory, 0), PlayerSur::f_已装备背包空间数据()}) {
    if (inventory && inventory->AddItem(itemData->id, count) != InventoryData::kNoSlot) return;
  }
  // With no slot in either, the goods are created in the world at the player's position, so a
  // purchase goes through even with full bags.
  Item::Create(itemData, PlayerSur::Pos(), count);
}
