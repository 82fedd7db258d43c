#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace Brackfell {

class FPArmsHandler;

/// Gives the arms the sleeves that the survivor wears.
class ChangeArmsSkin : public engine::Component {
 public:
  bool m_EnableChangeArms = false;  ///< For developers: the key tries the next pair.
  engine::Key m_ChangeArmsKey = engine::Key::P;

  static void Describe(engine::Type<ChangeArmsSkin>& type);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  int m_SelectedArmsIndex = -1;
  engine::Ref<FPArmsHandler> m_FPArmsHandler;
};

}  // namespace Brackfell
