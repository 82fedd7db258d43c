/*
 * Runs the root of the interface: it decides which panels show, holds the selected cell in m_选择格子
 * and fades the whole canvas in. Each frame FollowPause matches the pause menu to the game's state
 * and FollowSelection opens or hides the item menu, while each physics step works out which
 * storage is open. The item menu reads m_选择格子 too and hides when it is empty. FadeIn and f_独显弹窗
 * both write to the canvas group, so a running fade is stopped before either takes over.
 */
#include "survival_ui/the_ui.h"

#include "data/save/player_data.h"
#include "data/settings/asset_data.h"
#include "data/settings/asset_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/ads/ad_network_script.h"
#include "frontend/ads/watch_ad_window.h"
#include "frontend/configuration/cdn.h"
#include "frontend/messages/message_log.h"
#include "frontend/services/game_instance_manager.h"
#include "frontend/shop/reward_panel.h"
#include "frontend/shop/rewards.h"
#include "frontend/shop/sell_store_panel.h"
#include "frontend/shop/shop_panels.h"
#include "frontend/shop/supply_shop_window.h"
#include "frontend/windows/group_window.h"
#include "frontend/windows/research_shop_window.h"
#include "frontend/windows/system_settings.h"
#include "frontend/windows/tutorial_window.h"
#include "scenes/events/field_events_panel.h"
#include "scenes/events/random_event_window.h"
#include "survival/camera/the_camera.h"
#include "survival/controls/player_controls.h"
#include "survival/game/the_audio.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "survival_ui/hud/black_panel.h"
#include "survival_ui/hud/player_ui.h"
#include "survival_ui/items/bag_panel.h"
#include "survival_ui/items/equip_panel.h"
#include "survival_ui/items/inventory_panel.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/items/storage_panel.h"
#include "survival_ui/menus/action_selector_ui.h"
#include "survival_ui/menus/game_over_panel.h"
#include "survival_ui/menus/pause_panel.h"
#include "survival_ui/menus/read_panel.h"
#include "world/effects/item_drag_fx.h"
#include "world/effects/item_selected_fx.h"
#include "world/objects/construction.h"
#include "world/stations/storage.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kFadeInPerFrame = 0.1f;  ///< Of the alpha that is still missing.
constexpr float kFadeInTolerance = 0.001f;
constexpr float kBehindPopupAlpha = 0.01f;
constexpr float kFadeOutSeconds = 1;

/// The entries of the quick-function dropdown.
enum QuickFunction { kNoFunction, kGroup, kTutorial, kSettings, kMessageLog, kRewards };

template <class Graphic>
void ApplyMaterial(const Component& root, Ref<Material> material) {
  // Without a material the graphics keep their own.
  if (!material) return;
  for (const Ref<Graphic> graphic : root.GetComponentsInChildren<Graphic>()) graphic->material = material;
}

// Null if there is no player, no clicked facility, or a facility without a Storage.
std::shared_ptr<InventoryData> ClickedFacilityInventory() {
  const Ref<PlayerCharacter> player = PlayerCharacter::Instance();
  const Ref<Storage> storage = player && player->m_点击设施 ? player->m_点击设施->GetComponent<Storage>() : nullptr;
  return storage ? PlayerData::Get()->inventories.Get(storage->GetUID()) : nullptr;
}

}  // namespace

ENGINE_REGISTER(TheUI);

void TheUI::Describe(Type<TheUI>& type) {
  type.Field("m_消息记录", &TheUI::m_消息记录);
  type.Field("m_新手教程", &TheUI::m_新手教程);
  type.Field("m_加群", &TheUI::m_加群);
  type.Field("m_研发商店", &TheUI::m_研发商店);
  type.Field("m_看广告窗口", &TheUI::m_看广告窗口);
  type.Field("m_补给商店", &TheUI::m_补给商店);
  type.Field("m_随机事件窗口", &TheUI::m_随机事件窗口);
  type.Field("fieldEventsPanel", &TheUI::fieldEventsPanel);
  type.Field("shopPanels", &TheUI::shopPanels);
  type.Field("sellStorePanel", &TheUI::sellStorePanel);
  type.Field("rewardPanel", &TheUI::rewardPanel);
  // Used without a null test in every physics step, as pause_panel is in every frame, so the scene
  // must supply it.
  type.Field("storagePanel", &TheUI::storagePanel).Required();
  type.Field("equipPanel", &TheUI::equipPanel).Required();
  type.Field("bagPanel", &TheUI::bagPanel).Required();
  type.Field("actionSelector", &TheUI::actionSelector).Required();
  type.Field("pause_panel", &TheUI::pause_panel).Required();
  type.Field("game_over_panel", &TheUI::game_over_panel).Required();
  type.Field("m_快捷功能", &TheUI::m_快捷功能);
  type.Field("ui_material", &TheUI::ui_material);
  type.Field("text_material", &TheUI::text_material);
  type.Field("ui_sound", &TheUI::ui_sound);
  type.Field("filter_red", &TheUI::filter_red);
  type.Field("filter_yellow", &TheUI::filter_yellow);
  type.Method("OnClickPause", &TheUI::OnClickPause);
  type.Method("f_快捷功能", &TheUI::f_快捷功能);
  type.Method("f_播放点击音", &TheUI::f_播放点击音);
  type.Method("f_视角旋转", &TheUI::f_视角旋转);
  type.Method("f_视角停止", &TheUI::f_视角停止);
  type.Method("f_视角缩放", &TheUI::f_视角缩放);
  type.Method("f_同步功能栏", &TheUI::f_同步功能栏);
}

void TheUI::OnCreated() {
  _instance = this;
  SellStorePanel::Instance = sellStorePanel;
  canvas = GetComponent<ui::Canvas>();
  group = GetComponent<ui::CanvasGroup>();
  rect = ui::Rect::Of(*Owner());
  ApplyMaterial<ui::Image>(*this, ui_material);
  ApplyMaterial<ui::Text>(*this, text_material);
  // Comes last because FadeIn writes to group, which has to be set by then.
  f_开局操控真空区();
}

void TheUI::OnFirstFrame() {
  // Created only if there is none yet, so a second interface does not add another.
  if (!AdNetworkScript::Instance) Instantiate(AssetManager::Instance()->m_预制件列表.m_广告组件预制);
  audio = GetComponent<AudioSource>();
  canvas->camera = TheCamera::GetCamera();
  CreateItemMarkers();
  if (!GetComponentInChildren<PlayerUI>()) Log::Error("The interface has no PlayerUI below its root");
}

void TheUI::CreateItemMarkers() {
  const Ref<AssetData> assets = AssetData::Get();
  // Mobile gets no selection marker, but it does get the drag marker below. Neither is made twice.
  if (!TheGame::IsMobile() && !ItemSelectedFX::Get() && assets->item_select_fx) {
    Instantiate(assets->item_select_fx, Position(), kIdentity);
  }
  if (!ItemDragFX::Get() && assets->item_drag_fx) Instantiate(assets->item_drag_fx, Position(), kIdentity);
}

void TheUI::OnPhysicsStep() {
  // A visible storage panel takes precedence over the facility that the player clicked. With
  // neither, the result is null.
  m_打开储存空间 = storagePanel->IsVisible() ? storagePanel->GetInventory() : ClickedFacilityInventory();
}

void TheUI::OnFrame() {
  FollowPause();
  FollowSelection();
}

void TheUI::FollowPause() {
  const Ref<TheGame> game = TheGame::Get();
  // Set before the keys are read, so a press handled below changes the panel's visibility in the
  // next frame.
  pause_panel->SetVisible(game->IsPausedByPlayer());
  for (const Ref<PlayerControls> controls : PlayerControls::GetAll()) {
    // The state is read afresh for each player, so two presses in one frame cancel each other.
    if (controls->IsPressPause()) game->IsPausedByPlayer() ? game->Unpause() : game->Pause();
  }
  if (game->IsPausedByPlayer()) {
    // Skipped once the panel has the focus, so Focus is not repeated every frame of the pause.
    if (!pause_panel->focused && PlayerControls::IsAnyGamePad()) pause_panel->Focus();
  } else if (pause_panel->focused) {
    // Reached only while the pause menu holds the focus, so the focus of other panels survives.
    UISlotPanel::UnfocusAll();
  }
}

void TheUI::FollowSelection() {
  if (!m_选择格子) {
    actionSelector->Hide(false);
    return;
  }
  const Ref<UISlotPanel> panel = m_选择格子->GetParent();
  const bool is_carried = panel.As<InventoryPanel>() || panel.As<BagPanel>();
  // Cells outside the inventory and the bag open no menu. The test of the active flag keeps Show
  // from being called again every frame.
  if (is_carried && !actionSelector->Owner()->IsActiveSelf()) actionSelector->Show(m_选择格子);
}

void TheUI::OnClickPause() {
  const Ref<TheGame> game = TheGame::Get();
  game->IsPaused() ? game->Unpause() : game->Pause();
  TheAudio::SFX("UI", ui_sound);
}

void TheUI::ShowGameOver() {
  // Selections are dropped first, which also lets FollowSelection hide the item menu.
  for (const Ref<PlayerUI> hud : PlayerUI::GetAll()) hud->CancelSelection();
  game_over_panel->Show(false);
}

void TheUI::AfterFadeOut(std::function<void()> action) {
  BlackPanel::Get()->Show(false);
  // The action runs a second after this call returns, so it must not capture references to the
  // caller's locals.
  After(kFadeOutSeconds, std::move(action));
}

bool TheUI::IsBlockingPanelOpened() const {
  // Wider than IsFullPanelOpened: an open storage or note blocks as well, though it is no
  // full-screen menu.
  return StoragePanel::IsAnyVisible() || ReadPanel::IsAnyVisible() || IsFullPanelOpened();
}

bool TheUI::IsFullPanelOpened() const { return pause_panel->IsVisible() || game_over_panel->IsVisible(); }

void TheUI::f_快捷功能(int q) {
  // The number is the position in the dropdown, from 0 for no function to 5 for the rewards. Any
  // other number does nothing.
  switch (q) {
    case kGroup: m_加群->Owner()->SetActive(true); break;
    case kTutorial: OpenTutorial(); break;
    case kSettings: L_系统设置::Instance->Owner()->SetActive(true); break;
    case kMessageLog: m_消息记录->Owner()->SetActive(true); break;
    case kRewards: Rewards::Instance->openRewardsPanle(); break;
    default: break;
  }
}

void TheUI::OpenTutorial() {
  const std::shared_ptr<BateInfo> configuration = CDN::bate();
  // The tutorial opens only once a configuration is there and its m_教程 is not empty; the dropdown
  // is reset either way.
  if (configuration && !configuration->m_教程.empty()) m_新手教程->Owner()->SetActive(true);
  After(0, [this] { m_快捷功能->SetValue(kNoFunction); });
}

void TheUI::f_播放点击音() {
  // The source is fetched in OnFirstFrame, so clicks before that, or without an AudioSource, stay
  // silent.
  if (!audio) return;
  audio->clip = AssetManager::m_音效().m_点击物品框;
  audio->Play();
}

void TheUI::f_视角旋转(float flo) { PlayerControls::Get(0)->m_旋转控制 = flo; }

void TheUI::f_视角停止() { f_视角旋转(0); }

void TheUI::f_视角缩放(float flo) { TheCamera::Get()->SetZoom(flo); }

void TheUI::f_屏蔽角色移动(bool bo) { L_游戏实例管理器::f_禁止角色移动(bo); }

void TheUI::f_独显弹窗(bool bo) {
  StopRoutine(fade_in);  // It would bring the interface back behind the popup.
  // Alpha, pointer and time scale change together. A call with true needs a later one with false,
  // or the interface stays almost invisible and time stands still. The call with false writes 1
  // and does not bring back earlier values.
  group->alpha = bo ? kBehindPopupAlpha : 1;
  group->blocks_pointer = !bo;
  Time::SetScale(bo ? 0 : 1);
}

void TheUI::f_开局操控真空区() {
  // Ends an earlier fade, so that two routines do not write to the same alpha.
  StopRoutine(fade_in);
  fade_in = StartRoutine(FadeIn());
}

Routine TheUI::FadeIn() {
  group->alpha = 0;
  do {
    group->blocks_pointer = false;  // Every frame, because the settings window lifts it as it first hides.
    // Takes a tenth of the rest each time: 0.1, 0.19, 0.271 and so on. The rest falls below the
    // tolerance after 66 frames, so the length of the fade depends on the frame rate.
    group->alpha = Lerp(group->alpha, 1, kFadeInPerFrame);
    co_await NextFrame();
  } while (1 - group->alpha >= kFadeInTolerance);
  // The steps only come near 1, so the last bit is set outright.
  group->alpha = 1;
  group->blocks_pointer = true;
}

void TheUI::f_同步功能栏() {
  const Ref<ItemSlotPanel> panel = m_选择格子 ? m_选择格子->GetComponentInParent<ItemSlotPanel>() : nullptr;
  // A selection in a panel that has been switched off is dropped, and FollowSelection then hides
  // the item menu.
  if (panel && !panel->Owner()->IsActiveSelf()) m_选择格子 = nullptr;
}

}  // namespace Thornvale
