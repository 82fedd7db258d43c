#pragma once

#include <string>

#include "data/assets/weather_data.h"
#include "engine/scene/component.h"

namespace Thornvale {

/// Runs a survival scene: rebuilds it from the save, keeps the clock, pauses, and saves, loads and changes scenes.
class TheGame : public engine::Component {
 public:
  engine::Event<const std::string&> beforeSave;  ///< With the save's name.
  engine::Event<bool> onPause;                   ///< With whether the game is now paused.
  engine::Event<> onStartNewGame;
  engine::Event<> onNewDay;

  static inline engine::Event<> afterLoad;
  static inline engine::Event<> afterNewGame;
  static inline engine::Event<const std::string&> beforeChangeScene;  ///< With the scene's name.

  static void Describe(engine::Type<TheGame>& type);

  static engine::Ref<TheGame> Get() { return _instance; }
  /// As `Get`, but works before the component has been created.
  static engine::Ref<TheGame> Find();

  /// Whether the touch interface is in use. It is on every device, since a mouse can work it too.
  static bool IsMobile() { return is_mobile; }
  /// Lets tests reach what only the desktop interface shows.
  static void SetMobile(bool mobile) { is_mobile = mobile; }

  // The player and scripts pause independently; the game runs when neither does.

  void Pause();
  void Unpause();
  void PauseScripts();
  void UnpauseScripts();
  bool IsPaused() const { return paused_by_player || paused_by_script; }
  bool IsPausedByPlayer() const { return paused_by_player; }
  bool IsPausedByScript() const { return paused_by_script; }

  void SetGameSpeedMultiplier(float multiplier) { speed_multiplier = multiplier; }
  /// Game hours per real hour.
  float GetGameTimeSpeed() const { return game_speed; }
  /// Game hours per real second.
  float GetGameTimeSpeedPerSec() const { return game_speed_per_sec; }
  /// Game hours since the game began.
  float GetTimestamp() const;
  /// From 18:00 until 6:00.
  static bool IsNight();
  bool IsWeather(WeatherEffect effect) const;

  /// Fades to black and then goes to the scene. Only the first of several calls counts.
  void TransitionToScene(const std::string& scene, int entry_index);
  /// `entry_index` is as `PlayerData::current_entry_index`.
  static void GoToScene(std::string scene, int entry_index = 0);

  /// Saves under the game's own name and tells the player. False if nothing was written.
  bool Save();
  bool Save(std::string filename);
  /// Loading and starting anew answer false, and change nothing, for an invalid name.
  static bool Load();
  static bool Load(std::string filename);
  /// Restarts the present scene with a fresh record.
  static bool NewGame();
  static bool NewGame(std::string filename, std::string scene);
  static void DeleteGame(const std::string& filename);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void WatchForDeath();
  /// Answers the game hours that have passed.
  float AdvanceClock();
  engine::Routine FadeToScene(std::string scene, int entry_index);

  bool paused_by_player = false;
  bool paused_by_script = false;
  float death_timer = 0;  ///< Seconds.
  float speed_multiplier = 1;
  bool scene_transition = false;
  float game_speed = 1;
  float game_speed_per_sec = 0.002F;

  static inline engine::Ref<TheGame> _instance;
  static inline bool is_mobile = true;
};

}  // namespace Thornvale
