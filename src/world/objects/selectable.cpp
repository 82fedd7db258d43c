/*
 * Lets the player hover, select and use an object, and switches its behaviour on and off as it
 * enters or leaves play. A use tries three things in order: merging the selected item into the
 * object, an automatic action, and a menu of the remaining actions. Two shared lists track the
 * instances: one holds each from creation to destruction, the other only those that are active at
 * the moment.
 */
#include "world/objects/selectable.h"

#include "data/actions/a_action.h"
#include "data/actions/m_action.h"
#include "data/items/group_data.h"
#include "data/items/item_data.h"
#include "data/settings/asset_data.h"
#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "survival/controls/player_controls.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "survival/player/player_sur.h"
#include "survival_ui/hud/player_ui.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/menus/action_selector.h"
#include "survival_ui/world/facility_buttons.h"
#include "world/creatures/character.h"
#include "world/effects/item_merge_fx.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

namespace {

/// The game's own behaviour, as opposed to colliders, renderers and the like.
bool IsScript(Ref<Component> component) { return !component->GetType().FullName().starts_with("engine."); }

template <class T>
void SetAllEnabled(const std::vector<Ref<T>>& components, bool enabled) {
  for (const Ref<T> component : components) {
    // The lists are gathered once in `OnCreated`, so empty references are skipped.
    if (component) component->SetEnabled(enabled);
  }
}

/// A hidden twin of the mesh, drawn only with the material.
Ref<SceneObject> CopyMesh(const MeshRenderer& original, Ref<Material> material) {
  const auto copy = SceneObject::Create("OutlineMesh");
  copy->SetActive(false);
  copy->SetLocalPose(original.Position(), original.Rotation(), original.Owner()->WorldScale());
  const auto renderer = copy->AddComponent<MeshRenderer>();
  renderer->model = original.model;
  // Each material slot of the original gets the outline material, so a mesh with three slots is
  // covered in all three.
  renderer->materials.assign(original.materials.size(), material);
  renderer->cast_shadows = false;
  renderer->receive_shadows = false;
  return copy;
}

}  // namespace

ENGINE_REGISTER(Selectable);

void Selectable::Describe(Type<Selectable>& type) {
  type.Field("m_设施操作列表", &Selectable::m_设施操作列表);
  type.Field("type", &Selectable::type);
  type.Field("use_range", &Selectable::use_range);
  type.Field("m_自定义设施", &Selectable::m_自定义设施);
  type.Field("onUse", &Selectable::onUse);
  type.Field("actions", &Selectable::actions);
  type.Field("groups", &Selectable::groups);
  type.Field("active_range", &Selectable::active_range);
  type.Field("always_run_scripts", &Selectable::always_run_scripts);
  type.Field("outline", &Selectable::outline);
  type.Field("generate_outline", &Selectable::generate_outline);
  type.Field("outline_material", &Selectable::outline_material);
  type.Field("dont_optimize", &Selectable::dont_optimize);
  type.Field("dont_destroy", &Selectable::dont_destroy);
  type.Method("f_进入自定义设施", &Selectable::f_进入自定义设施);
  type.Method("printP", &Selectable::printP);
}

void Selectable::OnCreated() {
  SavedComponent::OnCreated();
  destruct = GetComponent<Destructible>();
  character = GetComponent<Character>();
  colliders = GetComponentsInChildren<Collider>();
  animators = GetComponentsInChildren<Animator>();
  // This component is among the scripts as well.
  std::ranges::copy_if(GetComponents<Component>(), std::back_inserter(scripts), IsScript);
  // Groups change at run time in this copy, which leaves the configured `groups` as they were.
  active_groups = groups;
  selectable_list.Add(this);
  active_list.insert(this);
}

void Selectable::OnFirstFrame() {
  // Selecting an object without a `Construction` clears `m_点击设施`, so the player does not keep
  // pointing at the previous facility. This listener also means that `Select` goes through from
  // the first frame on.
  onSelect.Add(this, [this] {
    if (const auto player = PlayerCharacter::Instance()) player->m_点击设施 = GetComponent<Construction>();
  });
  PrepareOutline();
  if (!groups.empty() && (TheGame::IsMobile() || PlayerControls::IsAnyGamePad())) CreateMergeHint();
}

void Selectable::OnDestroyed() {
  selectable_list.Remove(this);
  active_list.erase(this);
}

// The order matters. A construction's own outline meshes are disabled before the generated copies
// are added under the same parent; the other way round, the copies would be disabled too. Hiding
// comes last, as generating may be what creates the outline.
void Selectable::PrepareOutline() {
  if (outline && GetComponent<Construction>()) {
    SetAllEnabled(outline->GetComponentsInChildren<MeshRenderer>(), false);
  }
  if (generate_outline && outline_material) GenerateOutline();
  SetShown(outline, false);
}

void Selectable::GenerateOutline() {
  for (const Ref<MeshRenderer> renderer : GetComponentsInChildren<MeshRenderer>()) {
    const Ref<SceneObject> copy = CopyMesh(*renderer, outline_material);
    copy->SetParent(outline ? outline : Owner());
    // Without a configured outline, the first copy takes that role and the later ones become its
    // children. Of three meshes, one copy hangs under the object and two under that copy.
    if (!outline) outline = copy;
  }
}

void Selectable::CreateMergeHint() {
  const Ref<AssetData> assets = AssetData::Get();
  if (!assets || !assets->item_merge_fx) return;
  if (!fx_parent) fx_parent = SceneObject::Create("FX");
  const auto hint = Instantiate(assets->item_merge_fx, Position(), assets->item_merge_fx->Rotation(), fx_parent);
  hint->GetComponent<ItemMergeFX>()->target = this;
}

void Selectable::Select() {
  // Without listeners there is no click sound either.
  if (!onSelect.HasListeners()) return;
  onSelect.Invoke();
  AudioPlayObject::Play(AssetManager::m_音效().m_点击物品框, PlayerSur::Pos());
}

void Selectable::Use(Ref<PlayerCharacter> user, Vec3 pos, bool _进入修改程序) {
  if (!IsEnabled()) return;
  // A custom facility offers its actions through its own buttons.
  if (!TryMergeSelectedItem(user) && (!m_自定义设施 || _进入修改程序)) {
    if (const Ref<AAction> action = FindAutoAction(user)) {
      action->DoAction(user, Ref(this));
    } else {
      OfferActions(user, pos);
    }
  }
  // Listeners are told after a merge, an action or a menu, and also when there was nothing to do.
  // A ladder relies on this, as it starts the climb from here.
  onUse.Invoke(user);
}

// Each step depends on the one before: no interface, no selected slot, an empty slot or an item
// without a fitting merge all end in false. The selection is cancelled only after a merge has been
// carried out.
bool Selectable::TryMergeSelectedItem(Ref<PlayerCharacter> user) {
  const Ref<PlayerUI> ui = PlayerUI::Get(user->player_id);
  const Ref<ItemSlot> slot = ui ? ui->GetSelectedSlot() : nullptr;
  const Ref<ItemData> item = slot ? slot->GetItem() : nullptr;
  const Ref<MAction> merge = item ? item->FindMergeAction(Ref(this)) : nullptr;
  if (!merge || !merge->CanDoAction(user, slot, Ref(this))) return false;
  merge->DoAction(user, slot, Ref(this));
  ui->CancelSelection();
  return true;
}

void Selectable::OfferActions(Ref<PlayerCharacter> user, Vec3 pos) {
  const auto is_on_offer = [&](Ref<SAction> action) {
    return !action->IsAuto() && action->CanDoAction(user, Ref(this));
  };
  // Keeps an empty menu from opening when no action is possible at present.
  if (std::ranges::none_of(actions, is_on_offer)) return;
  if (const auto menu = ActionSelector::Get(user->player_id)) menu->Show(user, this, pos);
}

// The order of `actions` decides: the first automatic one that can be done wins, and later ones
// are not tried.
Ref<AAction> Selectable::FindAutoAction(Ref<PlayerCharacter> user) {
  for (const Ref<SAction> action : actions) {
    const auto automatic = action.As<AAction>();
    if (automatic && automatic->CanDoAction(user, Ref(this))) return automatic;
  }
  return nullptr;
}

// Runs every action that can be done, not just the first. Each is tested right before its turn, so
// an earlier action can change whether a later one still runs.
void Selectable::f_进入自定义设施() {
  const Ref<PlayerCharacter> player = PlayerCharacter::Instance();
  for (const Ref<SAction> action : actions) {
    if (action->CanDoAction(player, Ref(this))) action->DoAction(player, Ref(this));
  }
}

// Listeners hear of it at once, even when `delay` keeps the object around for a while. With
// `dont_destroy` the object stays and only the event is sent.
void Selectable::Destroy(float delay) {
  if (!dont_destroy) engine::Destroy(Owner(), delay);
  onDestroy.Invoke();
}

void Selectable::SetHover(bool value) {
  is_hovered = value;
  SetShown(outline, value);
}

void Selectable::SetActive(bool visible, bool turn_off_gameobject) {
  // `dont_optimize` blocks only switching off; switching on still works. A repeated call with the
  // same value changes nothing.
  if (visible == is_active || (!visible && dont_optimize)) return;
  is_active = visible;
  is_hovered = false;
  SetEnabled(visible);
  if (visible) {
    active_list.insert(this);
  } else {
    active_list.erase(this);
  }

  // The object has by now left or joined the active list, and this component has been switched;
  // only its other scripts and its animators are left running.
  if (always_run_scripts) return;
  if (turn_off_gameobject) {
    Owner()->SetActive(visible);
  } else {
    // The object itself stays active in this mode, so its renderers and colliders remain as they
    // are while scripts and animators stop.
    SetAllEnabled(scripts, visible);
    SetAllEnabled(animators, visible);
  }
}

bool Selectable::HasGroup(Ref<GroupData> group) const {
  return std::ranges::find(active_groups, group) != active_groups.end();
}

// One group in common is enough, and an empty `wanted` never matches.
bool Selectable::HasGroup(const Groups& wanted) const {
  return std::ranges::find_first_of(active_groups, wanted) != active_groups.end();
}

// Adding a group twice keeps a single entry.
void Selectable::AddGroup(Ref<GroupData> group) {
  if (!HasGroup(group)) active_groups.push_back(group);
}

// Removes every entry of the group, including duplicates that came from the configured list.
void Selectable::RemoveGroup(Ref<GroupData> group) { std::erase(active_groups, group); }

// Nothing is put between the name and the text, so a separator has to be part of `str`.
void Selectable::printP(const std::string& str) const { Log::Info("{}{}", Owner()->GetName(), str); }

}  // namespace Thornvale
