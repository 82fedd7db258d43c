#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
struct RewardedVideoNotice;
}

/// Ties the game's offers to the rewarded-video service. It outlives scenes, and on a phone it keeps one video loaded
/// and reports the start of the program.
class AdNetworkScript : public engine::Component {
 public:
  engine::Event<> Ev_广告加载成功;  ///< A video has loaded.
  engine::Event<> Ev_广告加载失败;  ///< Loading failed.
  engine::Event<> Ev_广告开始播放;  ///< A video has started.
  engine::Event<> Ev_广告播放结束;  ///< It has played to its end.
  engine::Event<> Ev_广告播放失败;  ///< Playing failed.
  engine::Event<> Ev_广告激励下发;  ///< The reward is granted; the last offer listens.
  engine::Event<> Ev_用户点击关闭;  ///< The player has closed the video.

  static inline engine::Ref<AdNetworkScript> Instance;
  static inline bool isReady = false;  ///< The last load succeeded.

  static void Describe(engine::Type<AdNetworkScript>& type);

  /// Reward: offers `reward` for a video. Asking earns a golden corn and counts toward the day's cap, whatever follows.
  static void f_奖励(engine::Event<>::Listener reward, const std::string& prompt);
  void ShowRewardAD();
  void LoadRewardAD();
  /// Starts the service and reports the start of the program.
  void InitSDK();
  /// One GET whose answer is not looked at.
  static engine::Routine SendData(std::string url);

 private:
  using Notice = engine::RewardedVideoNotice;

  void OnFirstFrame() override;
  engine::Routine SetUp();

  void onAdLoad(const Notice& notice);
  void onAdLoadFail(const Notice& notice);
  void onAdVideoStartEvent(const Notice& notice);
  void onAdVideoEndEvent(const Notice& notice);
  void onAdVideoPlayFail(const Notice& notice);
  void onAdClick(const Notice& notice);
  void onReward(const Notice& notice);
  void onAdVideoClosedEvent(const Notice& notice);
};
