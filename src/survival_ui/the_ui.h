#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/tools/component_single_get.h"
#include "engine/math/color.h"
#include "engine/ui/interface.h"
#include "survival_ui/widgets.h"

namespace engine {
class AudioClip;
class AudioSource;
class Material;
}  // namespace engine

class FieldEventsPanel;
class L_加群;
class L_新手教程;
class L_消息记录;
class L_看广告窗口;
class L_研发商店窗口;
class L_补给商店窗口;
class L_随机事件窗口;
class RewardPanel;
class SellStorePanel;
class ShopPanels;

namespace Thornvale {

class ActionSelectorUI;
class BagPanel;
class EquipPanel;
class GameOverPanel;
class InventoryData;
class ItemSlot;
class PausePanel;
class StoragePanel;

/// The root of the survival interface: it knows the windows, follows the pause, and tells the game what the interface
/// is doing.
class TheUI : public ComponentSingleGet<TheUI> {
 public:
  // What the interface is doing. Whoever sets a flag clears it when disabled, so none outlives its scene.
  static inline bool m_禁用设施操作 = false;  ///< Facility buttons are suppressed.
  static inline bool m_禁止移动 = false;      ///< Movement is forbidden.
  static inline bool m_拖拽 = false;          ///< A slot is being dragged, or was dropped this frame.
  static inline bool m_出售 = false;          ///< The sell box is open.
  static inline bool m_打开储存 = false;      ///< A storage is open.
  static inline bool m_打开装备背包 = false;  ///< The equipment or the crafting panel is open.
  static inline bool m_打开工造栏 = false;    ///< The crafting bar is open.
  static inline bool m_打开奖励栏 = false;    ///< The rewards box is open.
  /// Open storage space: the inventory of the storage that is open, or else of the clicked facility.
  static inline std::shared_ptr<InventoryData> m_打开储存空间;

  // Windows that are opened by activating their objects.
  engine::Ref<L_消息记录> m_消息记录;          ///< Message log.
  engine::Ref<L_看广告窗口> m_看广告窗口;      ///< Watch an advertisement.
  engine::Ref<L_新手教程> m_新手教程;          ///< Tutorial.
  engine::Ref<L_加群> m_加群;                  ///< Join the players' group.
  engine::Ref<L_补给商店窗口> m_补给商店;      ///< Supply shop.
  engine::Ref<L_研发商店窗口> m_研发商店;      ///< Research shop.
  engine::Ref<L_随机事件窗口> m_随机事件窗口;  ///< Random events.
  engine::Ref<FieldEventsPanel> fieldEventsPanel;
  engine::Ref<ShopPanels> shopPanels;

  engine::Ref<SellStorePanel> sellStorePanel;
  engine::Ref<RewardPanel> rewardPanel;
  engine::Ref<StoragePanel> storagePanel;
  engine::Ref<EquipPanel> equipPanel;
  engine::Ref<BagPanel> bagPanel;
  engine::Ref<ActionSelectorUI> actionSelector;
  engine::Ref<PausePanel> pause_panel;
  engine::Ref<GameOverPanel> game_over_panel;
  engine::Ref<engine::ui::Dropdown> m_快捷功能;  ///< Quick functions.

  engine::Ref<engine::Material> ui_material;    ///< If set, every active image gets it.
  engine::Ref<engine::Material> text_material;  ///< If set, every active text gets it.
  engine::Ref<engine::AudioClip> ui_sound;      ///< Of the pause button.
  engine::Color filter_red;                     ///< Over food that is nearly spoilt, and costs that are lacking.
  engine::Color filter_yellow;                  ///< Over food that is going off.

  engine::Ref<ItemSlot> m_选择格子;  ///< Selected cell: the one that is drawn as selected, in any panel.

  static void Describe(engine::Type<TheUI>& type);
  /// Empty in a scene without the survival interface.
  static engine::Ref<TheUI> Get() { return _instance; }

  void OnClickPause();
  void ShowGameOver();
  /// Fades to black and then calls `action`, whatever windows close in between.
  void AfterFadeOut(std::function<void()> action);

  /// A storage, a reading panel or a full-screen menu.
  bool IsBlockingPanelOpened() const;
  /// The pause or the game-over panel.
  bool IsFullPanelOpened() const;
  bool IsMenuOpened() const { return IsFullPanelOpened(); }

  /// Quick function: opens the window of that entry of the dropdown.
  void f_快捷功能(int q);
  /// Play the click sound.
  void f_播放点击音();
  /// Rotate the view at this rate, until `f_视角停止`.
  void f_视角旋转(float flo);
  /// Stop rotating the view.
  void f_视角停止();
  /// Zoom the view to this value.
  void f_视角缩放(float flo);
  /// Block the character's movement, or allow it again.
  void f_屏蔽角色移动(bool bo);
  /// Show a popup alone: hides the rest of the interface and stops time, or undoes that.
  void f_独显弹窗(bool bo);
  /// Opening control gap: the interface fades in, and takes no input until it is there.
  void f_开局操控真空区();
  /// Synchronise the function bar: forgets the selected cell if its panel has been switched off.
  void f_同步功能栏();

  engine::Vec2 ScreenPointToCanvasPos(engine::Vec2 pos) const;
  engine::Vec2 ScreenPointToCanvasPos(engine::Vec2 pos, engine::Ref<engine::ui::Rect> localRect) const;
  engine::Vec2 WorldToScreenPos(engine::Vec3 world) const;
  engine::Vec2 WorldToCanvasPos(engine::Vec3 world) const;
  engine::Vec2 GetCanvasSize() const;

  static std::vector<engine::ui::Hit> RaycastAllUI(engine::Vec2 mouse_pos);
  /// The nearest element under the screen point, if any.
  static engine::Ref<engine::SceneObject> RaycastUI(engine::Vec2 mouse_pos);
  static bool IsMouseOverUI(engine::Vec2 mouse_pos);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  engine::Routine FadeIn();
  void CreateItemMarkers();
  void FollowPause();
  void FollowSelection();
  void OpenTutorial();

  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::ui::CanvasGroup> group;
  engine::Ref<engine::ui::Rect> rect;
  engine::Ref<engine::AudioSource> audio;
  engine::RoutineHandle fade_in;

  static inline engine::Ref<TheUI> _instance;
};

}  // namespace Thornvale
