#pragma once

#include <string>

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

/// Takes the place of a rewarded-video service where the platform has none: a plain card covers the screen for a few
/// seconds, and can be closed early.
class VideoCard : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> card;  ///< Inactive until a video is shown.
  engine::Ref<engine::ui::Text> countdown;
  float seconds = 5;

  static void Describe(engine::Type<VideoCard>& type);

  void Click();
  /// Before the end, this forfeits the reward.
  void Close();

 private:
  class Service;

  void OnCreated() override;
  engine::Routine Play();

  std::string placement;  ///< Of the video that is loaded or playing.
  bool loaded = false;
  float time_scale_before = 1;
  engine::RoutineHandle playing;
};
