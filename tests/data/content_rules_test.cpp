/*
 * Writes content rows that break a rule, or come close to it, and runs CheckContentRules over
 * them. The match is unordered but exact, so a missing error fails the test and so does an extra
 * one.
 */
#include "data/content_rules.h"

#include "support/fixture.h"

namespace {

using support::WriteContent;
using testing::HasSubstr;

TEST(ContentRules, RowsThatWouldLoseItemsAreReportedWithTheirFiles) {
  WriteContent("resources/items/叠甲.yaml", "{class: ItemData, type: Equipment, inventory_max: 5}");
  WriteContent("resources/items/怪枪.yaml", "{class: ItemData, inventory_max: 1, m_定义类型: {m_FPS: true}}");
  WriteContent("resources/items/包中包.yaml", "{class: ItemData, craft_items: [[items/小背包, 1]]}");
  WriteContent("resources/plants/木材.yaml", "{class: PlantData}");
  // Nine stacks of wood and the extra reward fill the box; one more round does not fit. The last row reuses an id.
  WriteContent("field_events/table.yaml", R"(
{extends: _sources, m_野外事件列表: [
  [满箱, "一波哥布林 来袭！", 5, [1, 1, 1, 1, 1, 1, 1], [[enemies/哥布林, 1, 1]], [[items/木材, 400], [items/木材, 50]], items/步枪],
  [溢出, "一波哥布林 来袭！", 5, [1, 1, 1, 1, 1, 1, 1], [[enemies/哥布林, 1, 1]], [[items/木材, 450], [items/手枪弹, 1]], items/步枪],
  [满箱, "一波哥布林 来袭！", 5, [1, 1, 1, 1, 1, 1, 1], [[enemies/哥布林, 1, 1]], [[items/木材, 1]], ~]]})");

  // The row 溢出 needs nine slots for 450 wood, one for its round and one for the rifle, 11 in all.
  // The first 满箱 row takes exactly 10 and must draw no error for its size; only its id, used again
  // by the last row, is reported.
  EXPECT_THAT(
      support::ErrorsOf(&CheckContentRules),
      testing::UnorderedElementsAre(HasSubstr("叠甲: inventory_max must be 1"), HasSubstr("怪枪: the item database"),
                                    HasSubstr("包中包: a backpack is no ingredient"),
                                    HasSubstr("plants/木材.yaml:1:1: 木材: another item"),
                                    HasSubstr("rewards of 溢出 take 11 slots, and the rewards box has 10"),
                                    HasSubstr("another field event has the id 满箱")));
}

}  // namespace
