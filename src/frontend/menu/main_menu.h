#pragma once

#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "frontend/configuration/configuration_bundle.h"

namespace engine::ui {
class Button;
class Canvas;
class Text;
}  // namespace engine::ui

/// The first screen. It stays disabled until the privacy consent is given, and its buttons stay dark until it has
/// taken over the remote configuration.
class MainMenu : public engine::Component {
 public:
  engine::Ref<engine::ui::Canvas> GMCAN;        ///< The hidden test console.
  engine::Color m_点亮;                         ///< Lit: the colour of a usable button's label.
  std::optional<ConfigurationBundle> ab;        ///< What was downloaded.
  engine::Ref<engine::ui::Button> m_开始游戏;   ///< Start game.
  engine::Ref<engine::ui::Button> m_新游戏;     ///< New game.
  engine::Ref<engine::SceneObject> m_加载动画;  ///< Loading animation.
  engine::Ref<engine::ui::Text> m_公告内容;     ///< Announcement text, inside a panel with a `CustomTrigger`.
  engine::Ref<engine::ui::Text> m_当前版本号;   ///< Version label.
  std::string str_公告内容;                     ///< The announcement.
  float m_加载时间 = 0;                         ///< Loading time: seconds since the menu was enabled.
  bool m_试图打开后台代码 = false;              ///< Trying to open the console: its hidden spot is held.
  float m_试图打开后台代码时间 = 0;             ///< Seconds that the spot has been held.

  static constexpr char bateName[] = "bate";  ///< The configuration's cache file.
  static inline bool m_网络加载完成 = false;  ///< Network loading done: the configuration was taken over in this run.
  static inline std::string GMCode;           ///< The code last typed into the console.

  static void Describe(engine::Type<MainMenu>& type);

  /// Start game: into the shelter if there is a save, else as `f_新游戏`.
  void f_开始游戏();
  /// New game: to the new-game screen.
  void f_新游戏();
  /// Enable the buttons.
  void f_启用按钮();
  /// Give every button the click sound.
  void f_赋值按钮点击音();
  /// Initialise the game: takes the configuration over and waits for it.
  void f_游戏初始化();
  /// Try to open the console: its hidden spot was pressed or released.
  void f_试图打开后台代码(bool bo);
  /// Takes the code typed into the console and closes it.
  void GM(const std::string& str);
  /// Show the announcement: soon after launch it takes the buttons' place.
  void f_显示公告(bool bo);
  /// Click sound.
  void f_点击音();
  /// Quit the game.
  void f_退出游戏();

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  /// Initialise the version information: from the cache, or else from the network.
  engine::Routine IE_初始化版本信息();
  engine::Routine FetchConfiguration(bool had_cache);
  /// Load: waits for the configuration and then opens the menu.
  engine::Routine IE_加载();
};
