#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/instances.h"
#include "world/objects/saved_component.h"

namespace engine {
class Animator;
class Collider;
class Material;
}  // namespace engine

class L_设施操作按钮;

namespace Thornvale {

class AAction;
class Character;
class Destructible;
class GroupData;
class PlayerCharacter;
class SAction;

/// How an object is pointed at and approached.
enum class SelectableType {
  Interact = 0,          ///< Used at its position.
  InteractBound = 5,     ///< Used at the nearest point of its colliders.
  InteractSurface = 10,  ///< Used where it was clicked, like a pond.
  CantInteract = 20,     ///< Can be clicked, but not used.
  CantSelect = 30,
};
ENGINE_ENUM(SelectableType, Interact, InteractBound, InteractSurface, CantInteract, CantSelect);

/// Makes a world object something that the player can point at, walk up to and use.
class Selectable : public SavedComponent {
 public:
  using Groups = std::vector<engine::Ref<GroupData>>;

  engine::Ref<L_设施操作按钮> m_设施操作列表;  ///< The facility buttons that belong to it.
  SelectableType type = SelectableType::Interact;
  float use_range = 2;        ///< Metres, on top of the user's own reach.
  bool m_自定义设施 = false;  ///< Custom facility: its actions run from its enter button, not from a tap.
  std::vector<engine::Ref<SAction>> actions;
  Groups groups;                    ///< Read once, at creation; afterwards see `AddGroup`.
  float active_range = 40;          ///< Metres from the view beyond which it is culled.
  bool always_run_scripts = false;  ///< Culling leaves its behaviour running.
  engine::Ref<engine::SceneObject> outline;
  bool generate_outline = false;
  engine::Ref<engine::Material> outline_material;
  bool dont_optimize = false;  ///< Never culled.
  bool dont_destroy = false;   ///< `Destroy` only raises `onDestroy`.

  engine::Event<> onSelect;
  engine::Event<engine::Ref<PlayerCharacter>> onUse;
  engine::Event<> onDestroy;

  engine::Ref<Destructible> destruct;  ///< The sibling, if there is one.
  engine::Ref<Character> character;    ///< The sibling, if there is one.

  static void Describe(engine::Type<Selectable>& type);

  void Select();
  /// Runs the selected item's merge action, else the automatic action, else offers the actions in a menu at `pos`;
  /// then raises `onUse`. `_进入修改程序` (enter the facility) lets a custom facility run its automatic action.
  void Use(engine::Ref<PlayerCharacter> user, engine::Vec3 pos, bool _进入修改程序 = false);
  /// Enter the custom facility: runs every action that the player can do.
  void f_进入自定义设施();
  /// Takes the object out of the world after `delay` seconds; `onDestroy` is raised at once.
  void Destroy(float delay = 0);
  engine::Ref<AAction> FindAutoAction(engine::Ref<PlayerCharacter> user);

  void SetHover(bool value);
  bool IsHovered() const { return is_hovered; }

  /// Distance culling: switches the whole object, or only its behaviour and animation.
  void SetActive(bool visible, bool turn_off_gameobject = false);
  bool IsActive() const { return is_active && IsEnabled(); }
  bool AreScriptsActive() const { return is_active || always_run_scripts; }
  bool CanBeClicked() const { return IsActive() && type != SelectableType::CantSelect; }
  bool CanBeInteracted() const { return CanBeClicked() && type != SelectableType::CantInteract; }
  bool CanAutoInteract() const { return CanBeInteracted() && (onUse.HasListeners() || !actions.empty()); }

  bool HasGroup(engine::Ref<GroupData> group) const;
  /// Whether it has any one of the groups.
  bool HasGroup(const Groups& wanted) const;
  void AddGroup(engine::Ref<GroupData> group);
  void RemoveGroup(engine::Ref<GroupData> group);

  engine::Ref<engine::SceneObject> GetTransform() const { return Owner(); }
  engine::Vec3 GetPosition() const { return Position(); }
  /// Of its position and the boxes round its colliders.
  engine::Vec3 GetClosestPoint(engine::Vec3 pos) const;
  /// The point from which the range of a user at `pos` is measured.
  engine::Vec3 GetClosestInteractPoint(engine::Vec3 pos) const;
  /// The point that a user at `pos` walks up to after a click.
  engine::Vec3 GetClosestInteractPoint(engine::Vec3 pos, engine::Vec3 click_pos) const;
  float GetUseRange(engine::Ref<PlayerCharacter> user) const;
  bool IsInUseRange(engine::Ref<PlayerCharacter> user) const;
  /// Measured from the point that the camera follows.
  bool IsNearCamera(float distance) const;

  /// Writes the object's name and `str` to the developer log.
  void printP(const std::string& str) const;

  static const std::vector<engine::Ref<Selectable>>& GetAll() { return selectable_list.All(); }
  /// Those that are not culled. All queries below search only these, and only strictly within `range`.
  static const std::unordered_set<engine::Ref<Selectable>>& GetAllActive() { return active_list; }
  static engine::Ref<Selectable> GetByUID(const std::string& uid);
  static engine::Ref<Selectable> GetNearest(engine::Vec3 pos, float range);
  static engine::Ref<Selectable> GetNearestHover(engine::Vec3 pos, float range);
  static engine::Ref<Selectable> GetNearestAutoInteract(engine::Vec3 pos, float range);
  static engine::Ref<Selectable> GetNearestGroup(engine::Ref<GroupData> group, engine::Vec3 pos, float range);
  static engine::Ref<Selectable> GetNearestGroup(const Groups& wanted, engine::Vec3 pos, float range);
  /// Of the objects under the pointer, the one nearest to the camera.
  static engine::Ref<Selectable> GetNearestRaycast(float range);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  bool TryMergeSelectedItem(engine::Ref<PlayerCharacter> user);
  void OfferActions(engine::Ref<PlayerCharacter> user, engine::Vec3 pos);
  void PrepareOutline();
  void GenerateOutline();
  void CreateMergeHint();
  /// How far `pos` is from the interact point; a surface counts as `surface_handicap` metres farther.
  float InteractDistance(engine::Vec3 pos, float surface_handicap) const;

  std::vector<engine::Ref<engine::Collider>> colliders;
  std::vector<engine::Ref<engine::Component>> scripts;
  std::vector<engine::Ref<engine::Animator>> animators;
  Groups active_groups;
  bool is_hovered = false;
  bool is_active = true;

  static inline engine::Instances<Selectable> selectable_list;
  static inline std::unordered_set<engine::Ref<Selectable>> active_list;
  static inline engine::Ref<engine::SceneObject> fx_parent;
};

}  // namespace Thornvale
