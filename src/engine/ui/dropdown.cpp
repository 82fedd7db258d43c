#include "engine/ui/dropdown.h"

#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine::ui {

ENGINE_REGISTER(Dropdown);

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Base<Control>();
  type.Field("options", &Dropdown::options);
  type.Field("value", &Dropdown::value);
  type.Field("label", &Dropdown::label);
  type.Field("popup", &Dropdown::popup).Required();
  type.Field("row", &Dropdown::row).Required();
  type.Field("onChanged", &Dropdown::onChanged);
  type.Method("SetValue", &Dropdown::SetValue);
  type.Method("Close", &Dropdown::Close);
}

int Dropdown::Clamped(int index) const { return std::max(0, std::min(index, static_cast<int>(options.size()) - 1)); }

void Dropdown::SetValue(int index) {
  if (Clamped(index) == value) return;
  value = Clamped(index);
  ShowValue();
  onChanged.Invoke(value);
}

void Dropdown::SetOptions(std::vector<std::string> new_options) {
  Close();
  options = std::move(new_options);
  value = Clamped(value);
  ShowValue();
}

void Dropdown::Open() {
  Close();
  popup->SetActive(true);
  for (int index = 0; index < static_cast<int>(options.size()); ++index) AddRow(index);
  KeepListOnScreen();
}

void Dropdown::Close() {
  for (const Ref<SceneObject>& shown : std::exchange(rows, {})) {
    if (shown) shown->SetActive(false);
    Destroy(shown);
  }
  if (popup) popup->SetActive(false);
}

void Dropdown::AddRow(int index) {
  const Ref<Button> copy = Instantiate(row, row->Owner()->Parent());
  copy->GetComponentInChildren<Text>()->text = options[index];
  if (index == value) copy->normal_tint = copy->hover_tint;
  copy->onClick.Add(this, [this, index] {
    Close();
    SetValue(index);
  });
  copy->Owner()->SetActive(true);
  rows.push_back(copy->Owner());
}

void Dropdown::KeepListOnScreen() {
  const Ref<Rect> list = Rect::Of(*row->Owner()->Parent());
  list->SetAnchoredPosition(Vec2(0));
  list->RebuildLayout();
  const Area bounds = list->ScreenArea();
  const Vec2 push = glm::max(-bounds.min, 0.0F) - glm::max(bounds.max - Screen::Size(), 0.0F);
  list->SetAnchoredPosition(list->ScreenToLocal(push) - list->ScreenToLocal(Vec2(0)));
}

void Dropdown::OnCreated() {
  value = Clamped(value);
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
  if (label) label->text = options.empty() ? "" : options[value];
}

}  // namespace engine::ui
