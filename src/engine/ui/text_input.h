#pragma once

#include <string>

#include "engine/ui/control.h"

namespace engine::ui {

class Rect;
class Text;

/// One line that the player types after clicking it.
class TextInput : public Control {
 public:
  Ref<Text> label;               ///< Shows the value. It slides inside its parent to keep the caret in view.
  Ref<SceneObject> placeholder;  ///< Active while there is nothing to show.
  Ref<Rect> caret;               ///< A child of the label, anchored at its left.
  int max_length = 64;           ///< Characters.
  Event<std::string> onChanged;  ///< Also when code changes it.
  Event<std::string> onEndEdit;  ///< After Return, Escape or a press elsewhere.

  static void Describe(Type<TextInput>& type);

  const std::string& Value() const { return value_; }
  void SetValue(std::string new_value);

  bool IsEditing() const { return editing_; }
  void BeginEdit();
  void EndEdit();

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnPointerClick(const PointerEvent& event) override;

  bool WantsToEnd() const;
  void ApplyKeys();
  void StopEditing();
  void ShowValue();

  std::string value_;
  bool editing_ = false;
  size_t cursor_ = 0;  ///< Characters before the caret.
};

}  // namespace engine::ui
