#pragma once

#include "data/tools/component_single_get.h"

namespace engine::ui {
class Text;
}

/// The mission text in the top left corner of a combat scene. It starts empty.
class LeftTopInfo : public ComponentSingleGet<LeftTopInfo> {
 public:
  engine::Ref<engine::ui::Text> m_text;

  static void Describe(engine::Type<LeftTopInfo>& type);

 private:
  void OnCreated() override;
};
