#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Thornvale {
class PlayerData;
}

namespace engine::ui {
class Text;
}

/// Top status bar: shows the two currencies.
class L_上状态栏 : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_汽水;  ///< Soda: shows the golden corn.
  engine::Ref<engine::ui::Text> m_瓶盖;  ///< Bottle caps: shows the gold.

  static void Describe(engine::Type<L_上状态栏>& type);

 private:
  void OnPhysicsStep() override;

  std::shared_ptr<Thornvale::PlayerData> playerData;
};
