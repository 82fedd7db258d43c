#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

namespace Thornvale {
struct EventBaseData;
}

/// One row of the field-event window: an event's title and its countdown.
class FieldEventLattice : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Image> selectIcon;  ///< Shows `onSelect` or `OffSelect`.
  engine::Ref<engine::ui::Sprite> onSelect;
  engine::Ref<engine::ui::Sprite> OffSelect;  ///< Taken from the row's own image.
  engine::Ref<engine::ui::Text> countTime;
  engine::Ref<engine::ui::Button> button;

  static void Describe(engine::Type<FieldEventLattice>& type);

  /// Refresh: shows the row for this entry, if the gate knows it.
  void f_刷新(std::shared_ptr<Thornvale::EventBaseData> entry);
  /// Select this row.
  void f_选择();
  /// The row's place among the entries; the template comes before the first.
  int EntryIndex() const { return Owner()->SiblingIndex() - 1; }

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  std::shared_ptr<Thornvale::EventBaseData> eventBaseData;
};
