/*
 * Edits one line of text held as UTF-8 in value_, with cursor_ counted in characters, not bytes. A
 * click starts the edit; from then on OnFrame applies the keys and afterwards checks whether the
 * edit should end. ApplyKeys works on a decoded copy and hands it to SetValue, which stores it,
 * redraws through ShowValue and reports a change.
 */
#include "engine/ui/text_input.h"

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"

namespace engine::ui {

ENGINE_REGISTER(TextInput);

namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretRoom = 4;  ///< Canvas units.

}  // namespace

void TextInput::Describe(Type<TextInput>& type) {
  type.Base<Control>();
  type.Field("value", &TextInput::value_);
  type.Field("max_length", &TextInput::max_length);
  type.Field("label", &TextInput::label).Required();
  type.Field("placeholder", &TextInput::placeholder);
  type.Field("caret", &TextInput::caret);
  type.Field("onChanged", &TextInput::onChanged);
  type.Field("onEndEdit", &TextInput::onEndEdit);
  type.Method("SetValue", &TextInput::SetValue);
}

void TextInput::SetValue(std::string new_value) {
  const std::u32string characters = DecodeUtf8(new_value).substr(0, max_length);
  // The cursor must be clamped before ShowValue, whose substr(cursor_) throws beyond the end.
  cursor_ = std::min(cursor_, characters.size());
  const std::string before = std::exchange(value_, EncodeUtf8(characters));
  // Runs even for an unchanged value: ApplyKeys comes through here on each frame of an edit, and
  // that is what blinks the caret and shows the composition.
  ShowValue();
  if (value_ != before) onChanged.Invoke(value_);
}

void TextInput::BeginEdit() {
  if (editing_) return;
  editing_ = true;
  cursor_ = DecodeUtf8(value_).size();
  Input::BeginTextEntry(label->GetRect()->ScreenArea().min);
}

void TextInput::EndEdit() {
  if (!editing_) return;
  StopEditing();
  onEndEdit.Invoke(value_);
}

// OnDisabled comes straight here, so it closes text entry without onEndEdit.
void TextInput::StopEditing() {
  if (std::exchange(editing_, false)) Input::EndTextEntry();
  ShowValue();
}

void TextInput::OnCreated() { ShowValue(); }

void TextInput::OnDisabled() {
  Control::OnDisabled();
  if (editing_) StopEditing();
}

void TextInput::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) BeginEdit();
}

void TextInput::OnFrame() {
  if (!editing_) return;
  ApplyKeys();
  if (WantsToEnd()) EndEdit();
}

bool TextInput::WantsToEnd() const {
  // A press inside the field keeps the edit open, even if Return goes down in the same frame.
  if (Input::KeyDown(Key::MouseLeft)) return !Rect::Of(*Owner())->ScreenArea().Contains(Input::MousePosition());
  return Input::Composition().empty() && (Input::KeyDown(Key::Return) || Input::KeyDown(Key::Escape));
}

void TextInput::ApplyKeys() {
  std::u32string characters = DecodeUtf8(value_);
  // While a composition is pending these keys leave the value and the cursor alone, just as
  // WantsToEnd then ignores Return and Escape.
  if (Input::Composition().empty()) {
    if (Input::KeyTyped(Key::Backspace) && cursor_ > 0) characters.erase(--cursor_, 1);
    if (Input::KeyTyped(Key::Delete)) characters.erase(cursor_, 1);
    if (Input::KeyTyped(Key::LeftArrow) && cursor_ > 0) --cursor_;
    if (Input::KeyTyped(Key::RightArrow) && cursor_ < characters.size()) ++cursor_;
    if (Input::KeyTyped(Key::Home)) cursor_ = 0;
    if (Input::KeyTyped(Key::End)) cursor_ = characters.size();
  }
  for (const char32_t typed : DecodeUtf8(Input::TypedText())) {
    // With "ac" and the cursor at 1, a typed b gives "abc" and moves the cursor to 2. Control
    // characters are dropped.
    if (typed >= ' ' && std::ssize(characters) < max_length) characters.insert(cursor_++, 1, typed);
  }
  SetValue(EncodeUtf8(characters));
}

void TextInput::ShowValue() {
  const std::u32string characters = DecodeUtf8(value_);
  // The composition is shown at the caret but is not part of value_.
  const std::string before_caret = EncodeUtf8(characters.substr(0, cursor_)) + (editing_ ? Input::Composition() : "");
  label->text = before_caret + EncodeUtf8(characters.substr(cursor_));
  if (placeholder) placeholder->SetActive(label->text.empty() && !editing_);

  const float caret_x = editing_ ? label->AdvanceOf(before_caret) : 0;
  const Ref<Rect> line = label->GetRect();
  const float room = Rect::Of(*line->Owner()->Parent())->Size().x - kCaretRoom;
  // In a parent 100 wide the room is 96: a caret at 120 slides the label to -24, and one at 50
  // leaves it at 0.
  line->SetAnchoredPosition({editing_ ? std::min(0.0F, room - caret_x) : 0, 0});
  if (!caret) return;
  caret->Owner()->SetActive(editing_ && Repeat(Time::Real(), kBlinkSeconds) < kBlinkSeconds / 2);
  caret->SetAnchoredPosition({caret_x, 0});
}

}  // namespace engine::ui
