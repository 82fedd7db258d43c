/*
 * Shows one scheduled event in the field-event window, keeps its countdown running and lets the
 * player choose it. The panel clones a hidden row and hands it an entry; the row appears only once
 * the gate is ready and the table knows the id. A click writes the row's index into the save, and
 * the panel then redraws the highlight from there.
 */
#include "scenes/events/field_event_lattice.h"

#include "data/save/field_event_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "scenes/events/field_events_asset.h"
#include "scenes/events/field_events_panel.h"
#include "scenes/events/gate.h"
#include "scenes/events/hours_and_minutes.h"

using namespace engine;

ENGINE_REGISTER(FieldEventLattice);

void FieldEventLattice::Describe(Type<FieldEventLattice>& type) {
  type.Field("title", &FieldEventLattice::title).Required();
  type.Field("icon", &FieldEventLattice::icon);
  type.Field("selectIcon", &FieldEventLattice::selectIcon).Required();
  type.Field("onSelect", &FieldEventLattice::onSelect).Required();
  type.Field("countTime", &FieldEventLattice::countTime).Required();
  type.Field("button", &FieldEventLattice::button).Required();
}

void FieldEventLattice::OnFirstFrame() {
  button->onClick.Add(this, &FieldEventLattice::f_选择);
  OffSelect = GetComponent<ui::Image>()->sprite;
}

void FieldEventLattice::f_刷新(std::shared_ptr<Thornvale::EventBaseData> entry) {
  const FieldEventsAsset::Row row = FieldEventsAsset::RowOf(*entry);
  if (!Gate::Instance || !Gate::Instance->m_初始化完成 || !row) return;
  Owner()->SetActive(true);
  eventBaseData = std::move(entry);
  title->text = row->m_标题;
}

void FieldEventLattice::OnPhysicsStep() {
  // HoursLeft looks the row up with `at`, which throws for an unknown id, so this test has to come
  // first.
  if (!eventBaseData || !FieldEventsAsset::RowOf(*eventBaseData)) return;
  countTime->text = HoursAndMinutes(FieldEventsAsset::HoursLeft(*eventBaseData)).ToString();
}

void FieldEventLattice::f_选择() {
  Thornvale::PlayerData::Get()->fieldEventData->select = EntryIndex();
  if (const auto panel = GetComponentInParent<FieldEventsPanel>()) panel->f_刷新点亮();
}
