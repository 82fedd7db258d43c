#pragma once

#include <vector>

#include "fps/ui/user_interface_behaviour.h"

namespace Brackfell {
class EquipmentItem;
}

namespace Brackfell::UserInterface {

class UI_Crosshair;
class UI_CrosshairInfo;

/// Gives the crosshair the held item's look, and widens it with the player's movement and with every use.
///
/// Keep it active: automatic fire needs somebody to listen to `UseItem`.
class UI_CrosshairManager : public UserInterfaceBehaviour {
 public:
  engine::Ref<UI_Crosshair> m_Crosshair;
  std::vector<engine::Ref<UI_CrosshairInfo>> m_CrosshairsInfo;  ///< By crosshair id.
  engine::Ref<UI_Crosshair> m_Hitmarker;                        ///< Only ever hidden.
  engine::Ref<UI_CrosshairInfo> m_HitmarkerInfo;

  static void Describe(engine::Type<UI_CrosshairManager>& type);

  void OnPostAttachment() override;
  void EnableCanvas(bool enable);

 private:
  void OnPhysicsStep() override;

  void OnChanged_HeldItem(engine::Ref<EquipmentItem> item);
  void OnAimStart();
  void ApplyUsePunch(bool continuously, int useIndex);
  float StateScale() const;
  void UpdateColor();

  engine::Ref<UI_CrosshairInfo> m_CurrentCrosshairInfo;
};

}  // namespace Brackfell::UserInterface
