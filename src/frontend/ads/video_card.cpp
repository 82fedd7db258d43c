/*
 * Plays the part of a rewarded-video service when none is installed yet. The nested Service takes
 * load and show requests and runs them as routines on the card, which holds the loaded and playing
 * state; results go back through the service's events. Each showing uses up the loaded video, so a
 * load must come before every show.
 */
#include "frontend/ads/video_card.h"

#include "engine/platform/rewarded_video.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"

using namespace engine;

/// The platform's view of the card.
class VideoCard::Service : public RewardedVideoService {
 public:
  explicit Service(Ref<VideoCard> owner) : card(owner) {}

  void SetDebugLogging(bool enabled) override { logs = enabled; }
  void Initialize(const std::string& application_id, const std::string& application_key) override {
    // Id and key must both be non-empty; otherwise each later load is answered with
    // "not_initialized".
    initialized = !application_id.empty() && !application_key.empty();
  }
  void Load(const std::string& placement, const std::map<std::string, std::string>&) override {
    card->StartRoutine(AnswerLoad(placement));
  }
  bool IsReady(const std::string& placement) const override { return card->loaded && card->placement == placement; }
  void Show(const std::string& placement) override {
    if (!IsReady(placement)) return on_play_failed.Invoke({placement, "not_loaded", "no video is loaded"});
    card->playing = card->StartRoutine(card->Play());
  }

 private:
  // The answer waits for a frame, so a caller of Load is not called back from inside its own call.
  Routine AnswerLoad(std::string placement) {
    co_await NextFrame();
    if (logs) Log::Info("loading a video for {}", placement);
    // The card's state is set before the events fire, so a listener that asks IsReady gets the new
    // answer.
    card->placement = placement;
    card->loaded = initialized;
    if (initialized) {
      on_loaded.Invoke({placement});
    } else {
      on_load_failed.Invoke({placement, "not_initialized", "the application id or key is missing"});
    }
  }

  Ref<VideoCard> card;
  bool initialized = false;
  bool logs = false;
};

ENGINE_REGISTER(VideoCard);

void VideoCard::Describe(Type<VideoCard>& type) {
  type.Field("card", &VideoCard::card).Required();
  type.Field("countdown", &VideoCard::countdown).Required();
  type.Field("seconds", &VideoCard::seconds);
  type.Method("Click", &VideoCard::Click);
  type.Method("Close", &VideoCard::Close);
}

void VideoCard::OnCreated() {
  if (!RewardedVideoService::Installed()) RewardedVideoService::Install(std::make_unique<Service>(this));
}

Routine VideoCard::Play() {
  RewardedVideoService& service = *RewardedVideoService::Installed();
  // The video is spent here, so another Show answers "not_loaded" until a new load succeeds.
  loaded = false;
  // A real video suspends the whole program.
  time_scale_before = Time::Scale();
  Time::SetScale(0);
  card->SetActive(true);
  service.on_started.Invoke({placement});

  // With 5 seconds the label counts 5, 4, 3, 2, 1; a setting of 2.5 is rounded up to three steps.
  for (int left = CeilToInt(seconds); left > 0; --left) {
    countdown->text = fmt::format("{} 秒后获得奖励", left);
    // The time scale is 0 by now, so the wait has to count real seconds.
    co_await RealSeconds(1);
  }
  service.on_ended.Invoke({placement});
  service.on_rewarded.Invoke({placement});
  Close();
}

void VideoCard::Click() { RewardedVideoService::Installed()->on_clicked.Invoke({placement}); }

// Serves both the early close and the normal end. Stopping the routine early means that on_ended
// and on_rewarded do not fire, while on_closed does in both cases, after the time scale is back.
void VideoCard::Close() {
  StopRoutine(playing);
  card->SetActive(false);
  Time::SetScale(time_scale_before);
  RewardedVideoService::Installed()->on_closed.Invoke({placement});
}
