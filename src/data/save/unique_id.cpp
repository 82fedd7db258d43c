/*
 * Gives world objects a text key, finds them by it, and files their extra values in `PlayerData`
 * under keys made from it. The static `dict_id` leads from a uid to its component: creation and
 * `SetUID` enter it, destruction takes it out. Each component also caches its sub-uids in
 * `sub_dict`. Both depend on the current uid, so a live object should change its uid through
 * `SetUID`, which keeps them in step.
 */
#include "data/save/unique_id.h"

#include <unordered_set>
#include <utility>

#include "data/assets/construction_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/item.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr std::string_view kUidCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr float kLaunchSeconds = 0.1f;  // Objects that are there this early were placed by hand.

/// A ghost gets its uid only when it is built.
bool IsGhost(const Component& object) {
  const Ref<Buildable> buildable = object.GetComponent<Buildable>();
  return buildable && buildable->IsBuilding();
}

}  // namespace

ENGINE_REGISTER(UniqueID);

void UniqueID::Describe(Type<UniqueID>& type) {
  type.Field("unique_id", &UniqueID::unique_id);
  type.Method("Hide", &UniqueID::Hide);
  type.Method("Show", &UniqueID::Show);
}

std::string UniqueID::GenerateUniqueID(const std::string& name, int min_length, int max_length) {
  if (!name.empty() && ItemData::Get(name)) {
    // The count is used first and raised afterwards: a stored 4 gives the name with "_4" and
    // leaves 5 for the next call.
    const int count = PlayerData::Get()->m_物品创建记录[name]++;
    return fmt::format("{}_{}", name, count);
  }
  return Random::Text(kUidCharacters, Random::Range(min_length, max_length));
}

bool UniqueID::HasID(const std::string& uid) { return GetByID(uid) != nullptr; }

Ref<SceneObject> UniqueID::GetByID(const std::string& uid) {
  const auto found = dict_id.find(uid);
  // An entry whose reference has become empty counts as not found, so `HasID` is false for it too.
  return found != dict_id.end() && found->second ? found->second->Owner() : nullptr;
}

void UniqueID::ClearAll(const std::vector<Ref<UniqueID>>& objs) {
  for (const Ref<UniqueID> object : objs) object->unique_id.clear();
}

// Works in two passes, so that all uids worth keeping are known before the first draw. With "a",
// "a" and an empty uid, the first object keeps "a", the second is cleared, and then the second and
// third get new ones.
void UniqueID::GenerateAll(const std::vector<Ref<UniqueID>>& objs) {
  std::unordered_set<std::string> used;
  for (const Ref<UniqueID> object : objs) {
    if (object->HasUID() && !used.insert(object->unique_id).second) object->unique_id.clear();
  }
  for (const Ref<UniqueID> object : objs) {
    if (object->HasUID()) continue;
    // Called without a name, so the uid is random and no item count in the save is raised.
    std::string drawn = GenerateUniqueID();
    while (!used.insert(drawn).second) drawn = GenerateUniqueID();
    object->unique_id = object->uid_prefix() + drawn;
  }
}

void UniqueID::OnCreated() { Register(); }

void UniqueID::OnFirstFrame() {
  if (HasUID()) {
    // Brings back what an earlier `Hide` left in the save.
    if (PlayerData::Get()->IsObjectHidden(unique_id)) Owner()->SetActive(false);
  } else if (Time::Now() < kLaunchSeconds && !IsGhost(*this)) {
    Log::Warning("UID is empty on {}. Make sure to generate UIDs with Thornvale->Generate UID", Owner()->GetName());
  }
}

void UniqueID::OnDestroyed() { Unregister(); }

void UniqueID::Register() {
  // The latest object to register under a uid replaces the earlier entry. Objects without a uid
  // are not entered.
  if (HasUID()) dict_id[unique_id] = this;
}

void UniqueID::Unregister() {
  // The object that replaces this one may have taken the uid over already.
  if (GetByID(unique_id) == Owner()) dict_id.erase(unique_id);
}

// The order matters: `Unregister` looks up the old uid, so it must run before the assignment, and
// `Register` after it. The cached sub-uids begin with the old uid and are dropped; values already
// saved under them are not moved.
void UniqueID::SetUID(std::string uid) {
  Unregister();
  unique_id = std::move(uid);
  Register();
  sub_dict.clear();
}

void UniqueID::GenerateUID() { SetUID(NewPrefixedUID()); }

void UniqueID::GenerateUIDEditor() { unique_id = NewPrefixedUID(); }

// The present uid serves as the name, so an object whose uid is an item id gets a counted one.
// With uid "axe", a data row named "axe" and a count of 3, the result is "axe_axe_3".
std::string UniqueID::NewPrefixedUID() const { return uid_prefix() + GenerateUniqueID(unique_id); }

std::string UniqueID::uid_prefix() const {
  // An item without data falls through to the construction test.
  if (const auto item = GetComponent<Item>(); item && item->data) return item->data->GetName() + "_";
  if (const auto built = GetComponent<Construction>(); built && built->data) return built->data->GetName() + "_";
  return "";
}

std::string UniqueID::GetSubUID(const std::string& tag) {
  if (const auto cached = sub_dict.find(tag); cached != sub_dict.end()) return cached->second;
  // The empty answer is not cached, so the same tag gives a proper key once the object has a uid.
  // Uid "u1" and tag "hp" give "u1_hp".
  if (!HasUID()) return "";
  return sub_dict[tag] = unique_id + "_" + tag;
}

void UniqueID::RemoveAllSubUIDs() {
  // Covers the tags asked for on this component since the cache was last cleared. Reading a value
  // counts as asking, since the getters go through `GetSubUID` as well.
  for (const auto& [tag, sub_uid] : sub_dict) PlayerData::Get()->RemoveAllCustom(sub_uid);
  sub_dict.clear();
}

// The int, float and string accessors build their key alike, so one tag means the same sub-uid for
// all three.
void UniqueID::SetCustomInt(const std::string& tag, int value) {
  PlayerData::Get()->SetCustomInt(GetSubUID(tag), value);
}

void UniqueID::SetCustomFloat(const std::string& tag, float value) {
  PlayerData::Get()->SetCustomFloat(GetSubUID(tag), value);
}

void UniqueID::SetCustomString(const std::string& tag, const std::string& value) {
  PlayerData::Get()->SetCustomString(GetSubUID(tag), value);
}

int UniqueID::GetCustomInt(const std::string& tag) { return PlayerData::Get()->GetCustomInt(GetSubUID(tag)); }

float UniqueID::GetCustomFloat(const std::string& tag) { return PlayerData::Get()->GetCustomFloat(GetSubUID(tag)); }

std::string UniqueID::GetCustomString(const std::string& tag) {
  return PlayerData::Get()->GetCustomString(GetSubUID(tag));
}

bool UniqueID::HasCustomInt(const std::string& tag) { return PlayerData::Get()->HasCustomInt(GetSubUID(tag)); }

bool UniqueID::HasCustomFloat(const std::string& tag) { return PlayerData::Get()->HasCustomFloat(GetSubUID(tag)); }

bool UniqueID::HasCustomString(const std::string& tag) { return PlayerData::Get()->HasCustomString(GetSubUID(tag)); }

void UniqueID::Hide() {
  PlayerData::Get()->HideObject(unique_id);
  Owner()->SetActive(false);
}

void UniqueID::Show() {
  PlayerData::Get()->ShowObject(unique_id);
  Owner()->SetActive(true);
}

}  // namespace Thornvale
