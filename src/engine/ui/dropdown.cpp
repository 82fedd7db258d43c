/*
 * Builds a list of options from copies of a template row and raises an event for the choice. An
 * accepted click opens the list; a click on a row closes it and sets the value, which Clamped
 * keeps within the options. The rows exist only while the list is open: opening, new options and
 * disabling all go through Close, which destroys them.
 */
#include "engine/ui/dropdown.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace engine::ui {

ENGINE_REGISTER(Dropdown);

namespace {

/// Above every window.
constexpr int kPopupOrder = 1000;

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Base<Control>();
  type.Field("options", &Dropdown::options_);
  type.Field("value", &Dropdown::value_);
  type.Field("label", &Dropdown::label);
  type.Field("popup", &Dropdown::popup).Required();
  type.Field("row", &Dropdown::row).Required();
  type.Field("is_menu", &Dropdown::is_menu);
  type.Field("onChanged", &Dropdown::onChanged);
  type.Method("SetValue", &Dropdown::SetValue);
  type.Method("Close", &Dropdown::Close);
}

// With no options the minimum is -1 and the maximum lifts it to 0, so the value can be 0 with
// nothing to index. ShowValue tests for that.
int Dropdown::Clamped(int index) const { return std::max(0, std::min(index, static_cast<int>(options_.size()) - 1)); }

void Dropdown::SetValue(int index) {
  if (Clamped(index) == value_) return;
  value_ = Clamped(index);
  ShowValue();
  onChanged.Invoke(value_);
}

void Dropdown::SetOptions(std::vector<std::string> new_options) {
  Close();
  options_ = std::move(new_options);
  value_ = Clamped(value_);
  ShowValue();
}

void Dropdown::Open() {
  Close();
  // Added only now, so that code which gathers a scene's canvases at its start does not find it.
  if (!popup->GetComponent<Canvas>()) popup->AddComponent<Canvas>()->order = kPopupOrder;
  popup->SetActive(true);
  for (int index = 0; index < static_cast<int>(options_.size()); ++index) AddRow(index);
  KeepListOnScreen();
}

void Dropdown::Close() {
  // The member is emptied before the loop, so a nested call finds no rows to destroy twice.
  for (const Ref<SceneObject>& shown : std::exchange(rows_, {})) {
    if (shown) shown->SetActive(false);
    Destroy(shown);
  }
  if (popup) popup->SetActive(false);
}

void Dropdown::AddRow(int index) {
  const Ref<Button> copy = Instantiate(row, row->Owner()->Parent());
  copy->GetComponentInChildren<Text>()->text = options_[index];
  if (index == value_) copy->normal_tint = copy->hover_tint;
  copy->onClick.Add(this, [this, index] {
    Close();
    // SetValue stays silent when the value is unchanged, so a menu raises the event itself.
    if (is_menu && index == value_) {
      onChanged.Invoke(index);
    } else {
      SetValue(index);
    }
  });
  copy->Owner()->SetActive(true);
  rows_.push_back(copy->Owner());
}

void Dropdown::KeepListOnScreen() {
  const Ref<Rect> list = Rect::Of(*row->Owner()->Parent());
  // Drops the shift left by the previous opening. The layout is rebuilt next, because the list's
  // size depends on the new rows.
  list->SetAnchoredPosition(Vec2(0));
  list->RebuildLayout();
  list->KeepOnScreen(list->ScreenArea());
}

void Dropdown::OnCreated() {
  value_ = Clamped(value_);
  ShowValue();
}

void Dropdown::OnDisabled() {
  Control::OnDisabled();
  Close();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) Open();
}

void Dropdown::ShowValue() {
  if (label) label->text = options_.empty() ? "" : options_[value_];
}

}  // namespace engine::ui
