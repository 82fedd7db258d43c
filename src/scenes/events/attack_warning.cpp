#include "scenes/events/attack_warning.h"

#include "data/save/field_event_data.h"
#include "data/save/player_data.h"
#include "data/settings/asset_manager.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "frontend/messages/message.h"
#include "scenes/combat/fps_scene.h"
#include "scenes/events/field_events_asset.h"
#include "scenes/events/hours_and_minutes.h"
#include "scenes/scene_load.h"
#include "survival/player/player_character.h"

using namespace engine;

namespace {

constexpr float kImminentHours = 3;
/// A sleeper is woken an hour before saving is refused, with time to save and make ready.
constexpr float kWakeHours = kImminentHours + 1;
constexpr float kMostHours = 9999999;
/// Said to a survivor whom the attack wakes.
constexpr char kWokenMessage[] = "怪物即将来袭，你从睡梦中惊醒。";

bool IsTableIndexed() {
  const auto& index = FieldEventsAsset::m_野外事件列表字典;
  return !index.empty() && index.size() == FieldEventsAsset::Instance()->m_野外事件列表.size();
}

}  // namespace

ENGINE_REGISTER(L_碉堡怪物来袭提示);

void L_碉堡怪物来袭提示::Describe(Type<L_碉堡怪物来袭提示>& type) {
  type.Field("m_text", &L_碉堡怪物来袭提示::m_text).Required();
}

void L_碉堡怪物来袭提示::OnCreated() {
  Instance = this;
  // Until the events are timed again, a warning left from the last visit, or from another save, must not refuse the
  // saves that this visit's first frames make, such as the shop's first list.
  m_怪物即将来袭 = false;
}

void L_碉堡怪物来袭提示::OnFirstFrame() {
  m_canvasGroup = GetComponent<ui::CanvasGroup>();
  After(0, [this] { fieldEventData = Thornvale::PlayerData::Get()->fieldEventData; });
}

const std::vector<L_碉堡怪物来袭提示::Entry>& L_碉堡怪物来袭提示::eventBaseDatas() const {
  return fieldEventData->eventDatas;
}

bool L_碉堡怪物来袭提示::HasAllEvents() const {
  return fieldEventData && std::ssize(eventBaseDatas()) == FieldEventsAsset::kScheduledCount;
}

void L_碉堡怪物来袭提示::OnPhysicsStep() {
  if (!fieldEventData || !IsTableIndexed()) return;
  TimeEvents();
  const bool all_timed = std::ssize(floEvent) == FieldEventsAsset::kScheduledCount;
  m_怪物即将来袭 = all_timed && floEvent.front().first < kImminentHours;
  const bool was_near = std::exchange(is_near, all_timed && floEvent.front().first < kWakeHours);
  if (is_near && !was_near) WakeTheSleepers();
  ShowCountdown();
  if (all_timed && floEvent.front().first <= 0) f_怪物来袭(floEvent.front().second);
}

void L_碉堡怪物来袭提示::OnFrame() {
  if (Input::KeyDown(Key::F2) && HasAllEvents()) f_怪物来袭(eventBaseDatas().front());
}

void L_碉堡怪物来袭提示::TimeEvents() {
  floEvent.clear();
  for (const Entry& entry : eventBaseDatas()) {
    if (FieldEventsAsset::RowOf(*entry))
      floEvent.emplace_back(std::min(FieldEventsAsset::HoursLeft(*entry), kMostHours), entry);
  }
  std::ranges::stable_sort(floEvent, [](const TimedEntry& a, const TimedEntry& b) { return flosSortStoB(b, a) > 0; });
}

void L_碉堡怪物来袭提示::WakeTheSleepers() {
  // Asleep, the last hours pass in seconds: the survivor would wake only in the fight, or too late to save.
  for (const Ref<Thornvale::PlayerCharacter> player : Thornvale::PlayerCharacter::GetAll()) {
    if (!player->IsSleeping()) continue;
    player->StopSleep();
    Message::LogOfSystem(kWokenMessage);
  }
}

void L_碉堡怪物来袭提示::ShowCountdown() {
  const HoursAndMinutes left(floEvent.empty() ? 0 : floEvent.front().first);
  const bool shown = left.hours > 0 || left.minutes > 0;
  m_canvasGroup->alpha = shown ? 1 : 0;
  if (shown) m_text->text = left.hours > 0 ? left.ToString() : fmt::format("{}m", left.minutes);
}

void L_碉堡怪物来袭提示::f_怪物来袭(const Entry& entry) {
  if (!HasAllEvents() || !FieldEventsAsset::RowOf(*entry)) return;
  fieldEventData->select = static_cast<int>(std::ranges::find(eventBaseDatas(), entry) - eventBaseDatas().begin());
  FPS_Scene::m_怪物袭击事件 = entry;
  SceneLoad::SceneLoading(AssetManager::Instance()->m_主要袭击场景, "整理武器装备，迎战来袭怪物",
                          SceneLoad::kUsualSeconds);
}
