#pragma once

#include <memory>
#include <string>

#include "data/tools/component_single_get.h"
#include "survival_ui/widgets.h"

namespace Thornvale {
class CraftPanel;
class PlayerCharacterData;
class PlayerData;
struct PlayerLevelData;
}  // namespace Thornvale

class L_物品信息框;

/// Character portrait: the level badge, and the table of attributes that it opens. It also wakes the item info box
/// below it when the selection changes.
class L_角色头像 : public ComponentSingleGet<L_角色头像> {
 public:
  engine::Ref<engine::ui::Text> level;
  engine::Ref<engine::ui::Text> contentInfo;
  engine::Ref<engine::ui::Text> m_name;
  engine::Ref<engine::ui::ScrollView> m_信息表;  ///< The table.
  engine::Ref<Thornvale::CraftPanel> craftPanel;

  static void Describe(engine::Type<L_角色头像>& type);

  /// Table: opens or closes it. It does not open while crafting is open.
  void f_信息表();
  /// Update the table, if it is open.
  void f_信息表更新();

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  const Thornvale::PlayerLevelData& LevelRecord() const;
  std::string StatusText();
  std::string AttributesText() const;

  std::shared_ptr<Thornvale::PlayerData> playerData;
  std::shared_ptr<Thornvale::PlayerCharacterData> characterData;
  engine::Ref<L_物品信息框> l_;
};
