/*
 * Plays the way into the game: consent, announcement, menu, new game and load, then the same way
 * with the configuration server or the save file failing. Each Play is one run of the game, and a
 * Start value carries what is stored beforehand and what is adjusted in its settings. Runs inside
 * one test build on what earlier ones stored, such as a save or a cached configuration, so their
 * order matters. Outcomes are read mostly from the texts on the screen.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "data/settings/asset_manager.h"
#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "engine/storage/preferences.h"
#include "support/failing_disk.h"
#include "support/fixture.h"
#include "support/journey.h"
#include "support/loopback_server.h"
#include "survival/player/player_character.h"

namespace {

using namespace engine;
using namespace support;
using Thornvale::PlayerData;

// The announcement's text is what the tests wait for: seeing it shows that this configuration, and
// not a built-in one, is in use.
constexpr char kServedConfiguration[] =
    "{class: GameInfoAsset, bateInfo: {m_开屏公告: 来自服务器的公告, m_测试模式: true}}";

// Stores the consent beforehand, so that these runs reach the announcement without the click that
// FirstRun makes.
void GiveConsent() { Preferences::SetInt("隐私", 1); }

void DismissAnnouncement(Driver& game) {
  game.WaitForText("公告");
  game.Click("知道了");
}

/// Waits with the game's clock no faster than the real one, as it must while the network is at work.
void WaitInRealTimeFor(Driver& game, std::string_view text) {
  // Each check sleeps for one frame of real time. Without that, simulated frames could use up the
  // limit of 25 before a reply had crossed the socket.
  StepUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrameTime));
        return game.Sees(text);
      },
      25);
}

Start WithConfigurationAt(std::string url, VersionEnum build = VersionEnum::发布) {
  // The address is moved into the closure, because the adjustment is called later, after this
  // function's own argument is gone.
  return {.save = GiveConsent, .adjust = [url = std::move(url), build] {
            AssetManager::Instance()->m_云端资源地址 = url;
            AssetManager::Instance()->m_包体 = build;
          }};
}

void SaveFromPausePanel(Driver& game) {
  game.Press(Key::Escape);
  game.Click("保存游戏");
}

TEST(Journey, FirstRun) {
  Play({}, [](Driver& game) {
    game.Picture("consent");
    // Consent has not been given yet, so the press must lead nowhere: the scene stays the menu and
    // no announcement appears.
    game.Click(game.PointOf("开始游戏"));
    StepSeconds(1);
    EXPECT_EQ(Scene::CurrentName(), "主菜单");
    EXPECT_FALSE(game.Sees("公告"));

    game.Click("我已阅读并同意隐私协议");
    game.WaitForText("欢迎来到荆棘谷");
    EXPECT_FALSE(game.Sees("开始游戏"));
    game.Picture("announcement");
    // The texts are copied while the announcement is up, since the notice is compared with the
    // player's items long after it has been dismissed.
    const std::vector<std::string> shown = game.Texts();
    const std::string notice = *std::ranges::find_if(
        shown, [](const std::string& text) { return text.find("欢迎来到") != std::string::npos; });
    DismissAnnouncement(game);
    game.Picture("menu");
    EXPECT_TRUE(game.Sees("Bate 1.0"));

    game.Click("开始游戏");
    game.WaitForText("创建新存档");
    game.WaitForScene("新游戏");
    // Dragging to the right-hand end gives 80%, which must reach the new save as 0.8 and still be
    // there in the second run.
    game.Drag(Target::Named("Reduction"), Target::Named("Reduction", {1, 0.5F}));
    EXPECT_TRUE(game.Sees("角色免伤：80%"));
    game.Picture("new_game");

    game.Click("创建");
    game.WaitForScene("避难所");
    game.WaitForText("1000");
    EXPECT_THAT(game.Texts(), testing::Contains("20"));
    EXPECT_FLOAT_EQ(PlayerData::Get()->m_角色免伤, 0.8F);
    // The notice sends a new player to the bar for their first steps, by the name that the bar gives the item.
    bool names_a_carried_item = false;
    for (const auto& [slot, entry] : Thornvale::PlayerCharacter::GetFirst()->InventoryData()->items) {
      names_a_carried_item |= entry && notice.find(entry->GetItem()->title()) != std::string::npos;
    }
    EXPECT_TRUE(names_a_carried_item) << notice;
    StepSeconds(2);
    game.Picture("shelter");
    SaveFromPausePanel(game);
    game.WaitForText("成功保存游戏。");
  });
  // Nothing is prepared for this run. It goes straight to the announcement and offers loading, so
  // both the consent and the save must come from the first.
  Play({}, [](Driver& game) {
    DismissAnnouncement(game);
    game.Click("开始游戏");
    game.WaitForText("加载");
    game.WaitForScene("避难所");
    EXPECT_FLOAT_EQ(PlayerData::Get()->m_角色免伤, 0.8F);
  });
}

TEST(Journey, RemoteConfiguration) {
  const LoopbackServer server;
  // With network_takes_time the real-time wait does the work and the plain wait after it passes at
  // once; without it the plain wait stands alone.
  const auto expect_error_scene = [](const Start& start, std::string_view text, bool network_takes_time = true) {
    Play(start, [=](Driver& game) {
      if (network_takes_time) WaitInRealTimeFor(game, text);
      game.WaitForText(text, 25);
      EXPECT_EQ(Scene::CurrentName(), "BUG");
      game.Picture("error");
    });
  };

  expect_error_scene(WithConfigurationAt(LoopbackServer::RefusingUrl()), "网络资源加载失败！");
  server.Stall();
  expect_error_scene(WithConfigurationAt(server.Url()), "网络资源加载失败！");
  server.Reply(404, "<html>Not found</html>");
  expect_error_scene(WithConfigurationAt(server.Url()), "网络资源加载失败,检查是否为最新版本！", false);

  server.Reply(200, kServedConfiguration);
  for (int run = 0; run < 2; ++run) {
    Play(WithConfigurationAt(server.Url("/configuration")),
         [](Driver& game) { WaitInRealTimeFor(game, "来自服务器的公告"); });
  }
  // Only the two runs just above ask for this path, so requests from the failing runs do not add
  // to the count.
  EXPECT_EQ(std::ranges::count(server.Requests(), "/configuration"), 1) << "the second run reads the cache";

  server.Reply(500, "<html>Down</html>");
  expect_error_scene(WithConfigurationAt(server.Url(), VersionEnum::测试), "请确认安装包是最新版本！");
}

TEST(Journey, TestConsole) {
  const LoopbackServer server;
  server.Reply(200, kServedConfiguration);
  Play(WithConfigurationAt(server.Url()), [](Driver& game) {
    WaitInRealTimeFor(game, "来自服务器的公告");
    DismissAnnouncement(game);
    // The two lengths close in on the hold that is needed: 4.8 must not open the console, 5.2
    // must.
    game.LongPress(Target::Named("ConsoleSpot"), 4.8F);
    EXPECT_FALSE(game.Sees("测试码"));

    // The wrong code goes first, to show the mode still off before the right one turns it on. The
    // six backspaces clear the six zeros left from the first round.
    for (const bool right : {false, true}) {
      game.LongPress(Target::Named("ConsoleSpot"), 5.2F);
      game.Click(Target::Named("Console"));
      for (int i = 0; i < 6; ++i) game.Press(Key::Backspace);
      game.Type(right ? AssetManager::Instance()->m_测试码 : "000000");
      game.Press(Key::Return);
      EXPECT_EQ(AssetManager::m_无敌无限资源_模式(), right);
    }
  });
}

TEST(Journey, DamagedSave) {
  const auto write_truncated_save = [&] {
    GiveConsent();
    // Any amount other than a new game's 1000 will do: it shows below that nothing of the damaged
    // file was taken over.
    PlayerData::Get()->m_金币 = 77;
    ASSERT_TRUE(PlayerData::Get()->Save());
    const std::filesystem::path file = Platform::DataFolder() / "player.survival";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  };
  Play({.scene = "避难所", .save = write_truncated_save}, [&](Driver& game) {
    const std::filesystem::path file = Platform::DataFolder() / "player.survival";
    // Measured before the game saves again. The .old file must have this size afterwards, which
    // shows that the damaged save was set aside and not lost.
    const auto damaged_size = std::filesystem::file_size(file);
    game.WaitForText("加载数据时出错");
    game.Picture("unreadable");
    game.Click("知道了");
    EXPECT_EQ(PlayerData::Get()->m_金币, 1000);
    StepSeconds(2);
    SaveFromPausePanel(game);
    game.WaitForText("成功保存游戏。");
    EXPECT_EQ(std::filesystem::file_size(Platform::DataFolder() / "player.survival.old"), damaged_size);
  });
  Play({.scene = "避难所"}, [](Driver& game) {
    StepSeconds(2);
    // This amount must never reach the disk. The next run expects the 1000 from the last good
    // save.
    PlayerData::Get()->m_金币 = 5;
    const FailingDisk disk(1);
    SaveFromPausePanel(game);
    game.WaitForText("数据存档错误！");
    EXPECT_FALSE(game.Sees("成功保存游戏。"));
  });
  Play({.scene = "避难所"}, [](Driver& game) {
    Step(5);
    EXPECT_FALSE(game.Sees("加载数据时出错"));
    // A new game also starts with 1000, so the amount alone would not prove that the save was
    // loaded.
    EXPECT_FALSE(PlayerData::Get()->IsNewGame());
    EXPECT_EQ(PlayerData::Get()->m_金币, 1000);
  });
}

}  // namespace
