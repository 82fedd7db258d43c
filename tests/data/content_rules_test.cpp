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

  EXPECT_THAT(
      support::ErrorsOf(&CheckContentRules),
      testing::UnorderedElementsAre(HasSubstr("叠甲: inventory_max must be 1"), HasSubstr("怪枪: the item database"),
                                    HasSubstr("包中包: a backpack is no ingredient"),
                                    HasSubstr("plants/木材.yaml:1:1: 木材: another item")));
}

}  // namespace
