#pragma once

#include <string>

#include "fps/ui/user_interface_behaviour.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace Brackfell::Items {
class ItemContainer;
}

namespace Brackfell::UserInterface {

/// Counts the healing doses, and suggests one while health is low.
class UI_HealsInfo : public UserInterfaceBehaviour {
 public:
  engine::Ref<engine::ui::Text> m_HealsAmountText;
  std::string m_HealsContainerName = "Heals Pouch";
  float m_LowHealthThreshold = 0;
  engine::Ref<engine::ui::CanvasGroup> m_HealCanvas;  ///< The hint.

  static void Describe(engine::Type<UI_HealsInfo>& type);

  void OnPostAttachment() override;

 private:
  void OnContainerChanged();
  void OnEndHealing() { OnContainerChanged(); }
  void OnPlayerChangeHealth(float health);

  engine::Ref<Items::ItemContainer> m_HealsContainer;
};

}  // namespace Brackfell::UserInterface
