/*
 * Runs the first screen: it obtains the configuration, unlocks the buttons and leads into the
 * saved game or the new-game scene. Two routines start together: one fills CDN::bateInfo from the
 * cache or the network, and the other watches that value and opens the menu once it is set. A
 * static flag lets a later visit in the same run skip the loading.
 */
#include "frontend/menu/main_menu.h"

#include "data/components/custom_trigger.h"
#include "data/save/player_data.h"
#include "data/save/save_tool.h"
#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "data/tools/bug.h"
#include "engine/platform/http_request.h"
#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "frontend/configuration/cdn.h"
#include "frontend/windows/system_settings.h"
#include "scenes/scene_load.h"

using namespace engine;
using Thornvale::PlayerData;
using Thornvale::SaveTool;

namespace {

constexpr float kFetchTimeoutSeconds = 20;
// One second longer than the request may take, so the request can run out before the waiting
// routine reports a failure.
constexpr float kGiveUpSeconds = 21;
constexpr float kConsoleHoldSeconds = 5;
constexpr float kAnnouncementFirstSeconds = 20;

}  // namespace

ENGINE_REGISTER(MainMenu);

void MainMenu::Describe(Type<MainMenu>& type) {
  type.Field("GMCAN", &MainMenu::GMCAN).Required();
  type.Field("m_点亮", &MainMenu::m_点亮);
  type.Field("m_开始游戏", &MainMenu::m_开始游戏).Required();
  type.Field("m_新游戏", &MainMenu::m_新游戏).Required();
  type.Field("m_加载动画", &MainMenu::m_加载动画).Required();
  type.Field("m_公告内容", &MainMenu::m_公告内容).Required();
  type.Field("m_当前版本号", &MainMenu::m_当前版本号).Required();
  type.Field("str_公告内容", &MainMenu::str_公告内容);
  type.Method("f_游戏初始化", &MainMenu::f_游戏初始化);
  type.Method("f_试图打开后台代码", &MainMenu::f_试图打开后台代码);
  type.Method("GM", &MainMenu::GM);
  type.Method("f_显示公告", &MainMenu::f_显示公告);
  type.Method("f_点击音", &MainMenu::f_点击音);
  type.Method("f_退出游戏", &MainMenu::f_退出游戏);
}

void MainMenu::OnFirstFrame() {
  m_开始游戏->onClick.Add(this, &MainMenu::f_开始游戏);
  m_新游戏->onClick.Add(this, &MainMenu::f_新游戏);
  m_当前版本号->text = "Bate " + Platform::Application().version;
  m_公告内容->text = str_公告内容;
  if (m_网络加载完成) {
    Log::Info("return");
    f_启用按钮();
    return;
  }

  L_系统设置::RememberNativeResolution();
  m_开始游戏->interactable = false;
  m_新游戏->interactable = false;
  if (Platform::Kind() == PlatformKind::Android) AssetManager::Instance()->m_控制系统 = ControlPystem::Android;
  f_游戏初始化();
}

void MainMenu::OnPhysicsStep() {
  m_加载时间 += Time::Delta();
  if (GMCAN->Owner()->IsActiveSelf()) return;
  // Letting go resets the count, so two holds of 3 seconds do not open the console; one hold must
  // last more than 5.
  m_试图打开后台代码时间 = m_试图打开后台代码 ? m_试图打开后台代码时间 + Time::Delta() : 0;
  if (m_试图打开后台代码时间 > kConsoleHoldSeconds) {
    GMCAN->Owner()->SetActive(true);
    m_试图打开后台代码时间 = 0;
    m_试图打开后台代码 = false;
  }
}

void MainMenu::f_游戏初始化() {
  // This comes before the routines so that bate() stops falling back to the build's own copy.
  // Otherwise a failed fetch would end with that copy being saved as the cache.
  CDN::ExpectFromMenu();
  StartRoutine(IE_初始化版本信息());
  StartRoutine(IE_加载());
}

Routine MainMenu::IE_初始化版本信息() {
  // The file can exist and still yield no record, so its presence is noted separately; it decides
  // whether FetchConfiguration logs its hint about an outdated package.
  const bool had_cache = SaveTool::DoesFileExist(bateName);
  const std::shared_ptr<BateInfo> cached = SaveTool::LoadFile<BateInfo>(bateName);
  // A test build goes to the network each time; other builds do so only when the cache yields
  // nothing.
  if (cached && AssetManager::Instance()->m_包体 != VersionEnum::测试) {
    CDN::bateInfo = cached;
  } else {
    co_await FetchConfiguration(had_cache);
  }
  // After a failed fetch this is null, and the cache file is left as it was.
  if (CDN::bate()) SaveTool::SaveFile(bateName, *CDN::bate());
}

Routine MainMenu::FetchConfiguration(bool had_cache) {
  HttpRequest request(ConfigurationBundle::UrlOf(AssetManager::Instance()->m_云端资源地址), kFetchTimeoutSeconds);
  while (!request.Poll()) co_await NextFrame();
  if (!request.Completed()) {
    BUG::Log("网络资源加载失败！");
    co_return;
  }

  ab = ConfigurationBundle::Open(request.Body());
  if (!ab) {
    if (had_cache) BUG::Log("请确认安装包是最新版本！");
  } else if (std::shared_ptr<BateInfo> fetched = ab->LoadConfiguration()) {
    CDN::bateInfo = std::move(fetched);
  }
}

Routine MainMenu::IE_加载() {
  // Waits on the value that the other routine sets, so the buttons stay locked until there is a
  // configuration.
  while (!CDN::bateInfo) {
    co_await NextFrame();
    if (m_加载时间 > kGiveUpSeconds) BUG::Log("网络资源加载失败,检查是否为最新版本！");
  }
  str_公告内容 = CDN::bate()->m_开屏公告;
  m_公告内容->GetComponentInParent<CustomTrigger>()->Owner()->SetActive(true);
  m_公告内容->text = str_公告内容;
  f_启用按钮();
  // The flag is static and outlives the scene, so the next menu goes straight to enabling its
  // buttons.
  m_网络加载完成 = true;
}

void MainMenu::f_启用按钮() {
  for (const Ref<ui::Button> button : {m_开始游戏, m_新游戏}) {
    button->interactable = true;
    // The first child of each button must carry the label's Text.
    button->Owner()->Child(0)->GetComponent<ui::Text>()->color = m_点亮;
  }
  m_加载动画->SetActive(false);
}

void MainMenu::f_开始游戏() {
  if (PlayerData::isData()) {
    SceneLoad::SceneLoading(AssetManager::Instance()->m_主要生存场景, "加载", SceneLoad::kUsualSeconds);
  } else {
    f_新游戏();
  }
}

void MainMenu::f_新游戏() {
  SceneLoad::SceneLoading(AssetManager::Instance()->m_创建新游戏场景, "创建新存档", SceneLoad::kUsualSeconds);
}

void MainMenu::f_试图打开后台代码(bool bo) { m_试图打开后台代码 = bo; }

void MainMenu::GM(const std::string& str) {
  GMCode = str;
  GMCAN->Owner()->SetActive(false);
}

void MainMenu::f_显示公告(bool bo) {
  // Opened 10 seconds after launch, the announcement hides both buttons; opened after 30 seconds,
  // it leaves them visible. Closing it shows them at any time.
  const bool makes_room = bo && Time::Real() < kAnnouncementFirstSeconds;
  m_开始游戏->Owner()->SetActive(!makes_room);
  m_新游戏->Owner()->SetActive(!makes_room);
}

// L_隐私协议 calls this on its creation, just after disabling the menu, so it must not depend on
// anything that OnFirstFrame sets up. Inactive buttons are included so that those in hidden panels
// click too.
void MainMenu::f_赋值按钮点击音() {
  for (const Ref<ui::Button> button : GetComponentsInChildren<ui::Button>(Inactive::kInclude)) {
    button->onClick.Add(this, &MainMenu::f_点击音);
  }
}

void MainMenu::f_点击音() { AudioPlayObject::Play(AssetManager::m_音效().m_确定键, Position()); }

void MainMenu::f_退出游戏() { Platform::Quit(); }
