/*
 * Runs rewarded video ads: it starts the installed service, keeps an ad loading and passes the
 * service's callbacks on as events. SetUp initialises the service, subscribes to it and asks for
 * the first ad; each close asks for the next. A caller registers its reward through f_奖励, and
 * onReward later invokes it.
 */
#include "frontend/ads/ad_network_script.h"

#include "data/save/player_data.h"
#include "data/tools/custom_tools.h"
#include "engine/platform/http_request.h"
#include "engine/platform/platform.h"
#include "engine/platform/rewarded_video.h"
#include "engine/prelude.h"
#include "frontend/ads/ad_settings.h"
#include "frontend/ads/watch_ad_window.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace {

constexpr float kServiceWarmUpSeconds = 1;

// Call only when a service is installed, since the pointer is dereferenced unchecked. SetUp is
// started only after that test, and ShowRewardAD makes it first.
RewardedVideoService& Service() { return *RewardedVideoService::Installed(); }

const std::string& PlacementId() { return AdSettings::Instance()->REWARD_VIDEO_AD_PLACEMENT_ID; }

// The values are escaped because they go into a query string; the endpoint is the start of the URL
// and stays as it is.
std::string StartUpPing(const std::string& endpoint) {
  const ApplicationIdentity& application = Platform::Application();
  return fmt::format("{}/logstores/dau/track?APIVersion=0.6.0&account_id={}&package_name={}&app_name={}&event=start",
                     endpoint, EscapeFormValue(Platform::DeviceIdentifier()), EscapeFormValue(application.identifier),
                     EscapeFormValue(application.product_name));
}

void Trace(std::string_view callback, const RewardedVideoNotice& notice) {
  Log::Info("{} {} {} {} {}", callback, notice.placement, notice.error_code, notice.error_message,
            CustomTools::类转字符(notice.details));
}

}  // namespace

ENGINE_REGISTER(AdNetworkScript);

void AdNetworkScript::Describe(Type<AdNetworkScript>& type) {
  type.Field("Ev_广告加载成功", &AdNetworkScript::Ev_广告加载成功);
  type.Field("Ev_广告加载失败", &AdNetworkScript::Ev_广告加载失败);
  type.Field("Ev_广告开始播放", &AdNetworkScript::Ev_广告开始播放);
  type.Field("Ev_广告播放结束", &AdNetworkScript::Ev_广告播放结束);
  type.Field("Ev_广告播放失败", &AdNetworkScript::Ev_广告播放失败);
  type.Field("Ev_广告激励下发", &AdNetworkScript::Ev_广告激励下发);
  type.Field("Ev_用户点击关闭", &AdNetworkScript::Ev_用户点击关闭);
}

void AdNetworkScript::OnFirstFrame() {
  if (!Instance) {
    // The first instance takes this place and outlives scene loads; later ones leave it alone.
    Instance = this;
    Scene::KeepAcrossLoads(Owner());
  }
  if (Platform::Kind() == PlatformKind::Android && RewardedVideoService::Installed()) StartRoutine(SetUp());
}

Routine AdNetworkScript::SetUp() {
  co_await NextFrame();
  InitSDK();
  co_await Seconds(kServiceWarmUpSeconds);

  RewardedVideoService& service = Service();
  // The listeners are added before LoadRewardAD, so that the first load's result reaches them.
  service.on_loaded.Add(this, &AdNetworkScript::onAdLoad);
  service.on_load_failed.Add(this, &AdNetworkScript::onAdLoadFail);
  service.on_started.Add(this, &AdNetworkScript::onAdVideoStartEvent);
  service.on_ended.Add(this, &AdNetworkScript::onAdVideoEndEvent);
  service.on_play_failed.Add(this, &AdNetworkScript::onAdVideoPlayFail);
  service.on_clicked.Add(this, &AdNetworkScript::onAdClick);
  service.on_rewarded.Add(this, &AdNetworkScript::onReward);
  service.on_closed.Add(this, &AdNetworkScript::onAdVideoClosedEvent);
  LoadRewardAD();
}

void AdNetworkScript::InitSDK() {
  const Ref<AdSettings> settings = AdSettings::Instance();
  Service().SetDebugLogging(false);
  Service().Initialize(settings->AD_APP_ID, settings->AD_APP_KEY);
  if (!settings->log_endpoint.empty()) StartRoutine(SendData(StartUpPing(settings->log_endpoint)));
}

// Takes the URL by value: the routine lives on across frames, and a reference to the caller's
// temporary would dangle after the first wait.
Routine AdNetworkScript::SendData(std::string url) {
  HttpRequest request(url);
  while (!request.Poll()) co_await NextFrame();
}

void AdNetworkScript::LoadRewardAD() { Service().Load(PlacementId(), {}); }

// Asks the service itself rather than isReady. When no ad is ready, the request is only logged,
// not queued.
void AdNetworkScript::ShowRewardAD() {
  Log::Info("ShowReward");
  if (RewardedVideoService::Installed() && Service().IsReady(PlacementId())) {
    Service().Show(PlacementId());
  } else {
    Log::Info("ad not ready, check your log");
  }
}

void AdNetworkScript::f_奖励(Event<>::Listener reward, const std::string& prompt) {
  const auto save = Thornvale::PlayerData::Get();
  ++save->m_金玉米;
  save->f_当日广告播放量增加(1);
  Thornvale::TheUI::Get()->m_看广告窗口->f_打开广告窗口(prompt);
  // Earlier listeners go first, so an ad pays out only the latest request; otherwise two requests
  // would both be paid by one ad. Instance must already be set, which OnFirstFrame does.
  Instance->Ev_广告激励下发.RemoveAll();
  Instance->Ev_广告激励下发.Add(std::move(reward));
}

void AdNetworkScript::onAdLoad(const Notice& notice) {
  Trace("onAdLoad", notice);
  isReady = true;
  Ev_广告加载成功.Invoke();
}

void AdNetworkScript::onAdLoadFail(const Notice& notice) {
  Trace("onAdLoadFail", notice);
  isReady = false;
  Ev_广告加载失败.Invoke();
}

void AdNetworkScript::onAdVideoStartEvent(const Notice& notice) {
  Trace("onAdVideoStartEvent", notice);
  Ev_广告开始播放.Invoke();
}

void AdNetworkScript::onAdVideoEndEvent(const Notice& notice) {
  Trace("onAdVideoEndEvent", notice);
  Ev_广告播放结束.Invoke();
}

void AdNetworkScript::onAdVideoPlayFail(const Notice& notice) {
  Trace("onAdVideoPlayFail", notice);
  Ev_广告播放失败.Invoke();
}

// A click is only logged and raises no event.
void AdNetworkScript::onAdClick(const Notice& notice) { Trace("onAdClick", notice); }

void AdNetworkScript::onReward(const Notice& notice) {
  Trace("onReward", notice);
  // Runs the listener that f_奖励 stored last.
  Ev_广告激励下发.Invoke();
}

void AdNetworkScript::onAdVideoClosedEvent(const Notice& notice) {
  Trace("onAdVideoClosedEvent", notice);
  Ev_用户点击关闭.Invoke();
  // An ad is loaded for the next showing once the close listeners have run.
  LoadRewardAD();
}
