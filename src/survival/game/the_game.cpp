/*
 * Runs a play session: it loads the save, rebuilds the scene from it, moves the clock and switches
 * scenes. The save must be loaded in `OnCreated`, because `OnFirstFrame` builds the scene from it.
 * After that, each unpaused frame advances the time and hands the elapsed game hours to the ageing
 * code. Scene changes, saving and loading all meet in two fields of the save, `current_scene` and
 * `current_entry_index`, which tell `RebuildScene` whether and where to place the players.
 */
#include "survival/game/the_game.h"

#include "data/save/player_data.h"
#include "data/save/save_tool.h"
#include "data/settings/asset_data.h"
#include "data/settings/asset_manager.h"
#include "data/settings/game_data.h"
#include "engine/prelude.h"
#include "engine/storage/preferences.h"
#include "frontend/messages/message.h"
#include "survival/game/aging.h"
#include "survival/game/scene_nav.h"
#include "survival/game/scene_rebuild.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character.h"
#include "survival_ui/hud/black_panel.h"
#include "survival_ui/the_ui.h"
#include "world/zones/weather_system.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kSecondsPerHour = 3600;
constexpr float kDawnHour = 6;
constexpr float kDuskHour = 18;
constexpr float kGameOverDelaySeconds = 2;
constexpr float kFadeOutSeconds = 1;
constexpr float kSavedMessageSeconds = 3;
constexpr float kJustStartedSeconds = 0.01F;  ///< A play time at which a game no longer counts as new.
constexpr char kMusicChannel[] = "music";

/// Leaves the panel alone when something else holds it, as the world generator does.
void FadeInFromBlack() {
  const auto black = BlackPanel::Get();
  if (!black || black->IsVisible()) return;
  // Black goes up at once so that the fade starts from a full cover and the scene does not flash
  // first.
  black->Show(/*instant=*/true);
  black->Hide();
}

void KeepMusicPlaying() {
  const auto audio = TheAudio::Get();
  if (!audio || audio->IsMusicPlaying(kMusicChannel)) return;
  // Played without looping, so that when a track ends the next unpaused frame picks another from
  // the playlist. The pick is random and may repeat the last one.
  audio->PlayMusic(kMusicChannel, Random::Pick(AssetData::Get()->music_playlist), TheAudio::kMusicVolume,
                   /*loop=*/false);
}

}  // namespace

ENGINE_REGISTER(TheGame);

void TheGame::Describe(Type<TheGame>& type) {
  type.Field("beforeSave", &TheGame::beforeSave);
  type.Field("onPause", &TheGame::onPause);
  type.Field("onStartNewGame", &TheGame::onStartNewGame);
  type.Field("onNewDay", &TheGame::onNewDay);
}

Ref<TheGame> TheGame::Find() {
  // Lets callers that run before `OnCreated` find the game by searching the scene.
  if (!_instance) _instance = Scene::Find<TheGame>();
  return _instance;
}

void TheGame::OnCreated() {
  _instance = this;
  PlayerData::LoadLast();
}

void TheGame::OnFirstFrame() {
  const auto save = PlayerData::Get();
  // Comes before the new game event, so its listeners find the players and saved objects in place.
  RebuildScene(*save);
  FadeInFromBlack();
  if (!save->IsNewGame()) return;
  save->play_time = kJustStartedSeconds;
  onStartNewGame.Invoke();
}

void TheGame::OnFrame() {
  // A pause stops everything below, including the count towards game over and the choice of the
  // next track.
  if (IsPaused()) return;
  WatchForDeath();
  const float game_hours = AdvanceClock();
  KeepMusicPlaying();
  UpdateDurability(*PlayerData::Get(), game_hours);
}

void TheGame::WatchForDeath() {
  const auto player = PlayerCharacter::GetFirst();
  if (!player || !player->IsDead()) return;
  death_timer += Time::Delta();
  if (death_timer <= kGameOverDelaySeconds) return;
  // Disabling the component ends the frame updates, so the game over panel is asked for once and
  // the clock stands still behind it.
  SetEnabled(false);
  if (const auto ui = TheUI::Get()) ui->ShowGameOver();
}

float TheGame::AdvanceClock() {
  game_speed = speed_multiplier * GameData::Get()->game_time_mult;
  // Game hours per real second: a combined speed of 60 gives 60 / 3600, or about 0.0167, so one
  // game hour takes a real minute.
  game_speed_per_sec = game_speed / kSecondsPerHour;
  const float game_hours = game_speed_per_sec * Time::Delta();

  const auto save = PlayerData::Get();
  save->day_time += game_hours;
  if (save->day_time >= PlayerData::kHoursPerDay) {
    // The clock and the day change before the event, so listeners already read the new day at hour
    // 0.
    save->day_time = 0;
    ++save->day;
    onNewDay.Invoke();
  }
  // Counts real seconds, whatever the game speed.
  save->play_time += Time::Delta();
  return game_hours;
}

void TheGame::Pause() {
  paused_by_player = true;
  onPause.Invoke(IsPaused());
}

void TheGame::Unpause() {
  // Clears this flag alone and sends what `IsPaused()` then says, not a plain false, because
  // scripts keep a flag of their own.
  paused_by_player = false;
  onPause.Invoke(IsPaused());
}

void TheGame::PauseScripts() {
  paused_by_script = true;
  onPause.Invoke(IsPaused());
}

void TheGame::UnpauseScripts() {
  paused_by_script = false;
  onPause.Invoke(IsPaused());
}

float TheGame::GetTimestamp() const { return PlayerData::Get()->GetTotalTime(); }

bool TheGame::IsNight() {
  const float hour = PlayerData::Get()->day_time;
  // Night runs across midnight, hence "or": 5.9 and 18.0 are night, 6.0 is day.
  return hour < kDawnHour || hour >= kDuskHour;
}

bool TheGame::IsWeather(WeatherEffect effect) const {
  const auto weather = WeatherSystem::Get();
  return weather && weather->HasWeatherEffect(effect);
}

void TheGame::TransitionToScene(const std::string& scene, int entry_index) {
  if (scene_transition) return;
  if (!SceneNav::DoSceneExist(scene)) {
    Log::Info("Scene don't exist: {}", scene);
    return;
  }
  // Set after the check, so a wrong name does not block a later transition. From here on further
  // requests are ignored during the fade.
  scene_transition = true;
  StartRoutine(FadeToScene(scene, entry_index));
}

// Takes the name by value: the routine goes on after its caller has returned, when a reference
// could dangle.
Routine TheGame::FadeToScene(std::string scene, int entry_index) {
  if (const auto black = BlackPanel::Get()) black->Show();
  co_await Seconds(kFadeOutSeconds);
  GoToScene(scene, entry_index);
}

void TheGame::GoToScene(std::string scene, int entry_index) {
  if (scene.empty()) return;
  const auto save = PlayerData::Get();
  // Must be written before the load: the next scene places its players only if this name matches
  // its own, and reads the way in from the index.
  save->current_scene = scene;
  save->current_entry_index = entry_index;
  beforeChangeScene.Invoke(scene);
  SceneNav::GoTo(scene);
}

bool TheGame::Save() {
  if (!Save(PlayerData::Get()->filename)) return false;
  Message::LogOfSystem("<color=#5DC4FF>成功保存游戏。</color>", kSavedMessageSeconds);
  return true;
}

bool TheGame::Save(std::string filename) {
  if (!SaveTool::IsValidFilename(filename)) return false;
  for (const Ref<PlayerCharacter> player : PlayerCharacter::GetAll()) {
    RecordPose(player);
    Preferences::SetFloat("Player_eulerAngles_Y", player->Owner()->EulerAngles().y);
  }
  const auto save = PlayerData::Get();
  save->current_scene = SceneNav::GetCurrentScene();
  // Loading this save then puts the players where they stood, not at the entrance they last used.
  save->current_entry_index = kAtSavedPosition;
  // Last step before writing, so whatever listeners add to the save is still included.
  beforeSave.Invoke(filename);
  return PlayerData::Save(filename, save);
}

bool TheGame::Load() { return Load(PlayerData::GetLastSave()); }

bool TheGame::Load(std::string filename) {
  // A bad name returns before the unload, so the current game stays as it was. The name is a copy,
  // and remains valid after the save it may have come from is dropped.
  if (!SaveTool::IsValidFilename(filename)) return false;
  PlayerData::Unload();
  const auto save = PlayerData::AutoLoad(filename);
  afterLoad.Invoke();
  // A game that has not begun names no scene.
  const bool has_scene = SceneNav::DoSceneExist(save->current_scene);
  SceneNav::GoTo(has_scene ? save->current_scene : std::string(AssetManager::Instance()->m_主要生存场景));
  return true;
}

// Reuses the name of the last save and starts again in the current scene.
bool TheGame::NewGame() { return NewGame(PlayerData::GetLastSave(), SceneNav::GetCurrentScene()); }

bool TheGame::NewGame(std::string filename, std::string scene) {
  if (!SaveTool::IsValidFilename(filename)) return false;
  PlayerData::NewGame(filename);
  // Listeners run while the new save exists but its scene is not yet requested, so they can still
  // prepare its data.
  afterNewGame.Invoke();
  SceneNav::GoTo(scene);
  return true;
}

void TheGame::DeleteGame(const std::string& filename) { PlayerData::Delete(filename); }

}  // namespace Thornvale
