#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace engine {

/// What a rewarded-video service says with each callback.
struct RewardedVideoNotice {
  std::string placement;
  std::string error_code;  ///< Failures only.
  std::string error_message;
  std::map<std::string, std::string> details;  ///< The service's own record of the video.
};

/// A service that plays a video in return for a reward. Callbacks come on the main thread.
///
/// A video watched to its end gives started, ended, rewarded, closed; one closed early gives started, closed.
class RewardedVideoService {
 public:
  using Callback = Event<const RewardedVideoNotice&>;

  Callback on_loaded;
  Callback on_load_failed;
  Callback on_started;
  Callback on_ended;
  Callback on_play_failed;
  Callback on_clicked;
  Callback on_rewarded;
  Callback on_closed;

  virtual ~RewardedVideoService() = default;

  virtual void SetDebugLogging(bool enabled) = 0;
  virtual void Initialize(const std::string& application_id, const std::string& application_key) = 0;
  /// Answers later, with loaded or load failed.
  virtual void Load(const std::string& placement, const std::map<std::string, std::string>& extra_parameters) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  /// Uses up the loaded video. Without one, answers with play failed.
  virtual void Show(const std::string& placement) = 0;

  /// The platform's service; null where none was installed.
  static RewardedVideoService* Installed();
  static void Install(std::unique_ptr<RewardedVideoService> service);
};

}  // namespace engine
