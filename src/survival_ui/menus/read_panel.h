/*
 * Declares a panel for notes and pictures that registers itself by id, so that other code can
 * reach it without holding a reference.
 */
#pragma once

#include <map>
#include <string>

#include "survival_ui/kit/ui_panel.h"

namespace Thornvale {

/// Shows a note or a picture.
class ReadPanel : public UIPanel {
 public:
  static constexpr int kTextPanel = 0;
  static constexpr int kPicturePanel = 1;

  // Must be set before OnCreated, which files the panel under it.
  int panel_id = kTextPanel;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> desc;    ///< Optional.
  engine::Ref<engine::ui::Image> image;  ///< Optional.

  static void Describe(engine::Type<ReadPanel>& type);
  static engine::Ref<ReadPanel> Get(int id = kTextPanel);
  static bool IsAnyVisible();

  void ShowPanel(const std::string& heading, const std::string& text);
  void ShowPanel(const std::string& heading, engine::Ref<engine::ui::Sprite> sprite);
  void ClickOK();

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void ShowPage(const std::string& heading, const std::string& text, engine::Ref<engine::ui::Sprite> sprite);

  // Holds living panels only, which is why IsAnyVisible can use each entry without a null test.
  static inline std::map<int, engine::Ref<ReadPanel>> panel_list;
};

}  // namespace Thornvale
