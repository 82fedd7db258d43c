#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace engine::ui {

class Button;
class Text;

/// One choice among several, made in a list that a click opens.
class Dropdown : public Control {
 public:
  Ref<Text> label;         ///< Shows the chosen option.
  Ref<SceneObject> popup;  ///< Active while the list is open.
  Ref<Button> row;         ///< Inactive, inside the popup: copied for each option, beside itself.
  bool is_menu = false;    ///< Its options are commands: picking the present one again raises `onChanged` too.
  Event<int> onChanged;    ///< Also when code changes it.

  static void Describe(Type<Dropdown>& type);

  int Value() const { return value_; }
  /// Clamps to the options.
  void SetValue(int index);

  const std::vector<std::string>& Options() const { return options_; }
  /// Keeps the value, as far as the new options reach, and notifies nobody.
  void SetOptions(std::vector<std::string> new_options);

  void Open();
  void Close();

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void OnPointerClick(const PointerEvent& event) override;

  int Clamped(int index) const;
  void AddRow(int index);
  void KeepListOnScreen();
  void ShowValue();

  std::vector<std::string> options_;
  int value_ = 0;
  std::vector<Ref<SceneObject>> rows_;
};

}  // namespace engine::ui
