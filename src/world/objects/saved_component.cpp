/*
 * Gives components their save keys from the sibling `UniqueID`. The sibling is looked up once in
 * `OnCreated`, so an override must call this one before it asks for a uid.
 */
#include "world/objects/saved_component.h"

#include "data/save/player_data.h"
#include "data/save/unique_id.h"
#include "engine/prelude.h"

using namespace engine;

namespace Thornvale {

void SavedComponent::OnCreated() { unique_id = GetComponent<UniqueID>(); }

std::string SavedComponent::GetUID() const { return unique_id ? unique_id->unique_id : ""; }

bool SavedComponent::HasUID() const { return unique_id && unique_id->HasUID(); }

std::string SavedComponent::GetSubUID(std::string_view tag) const {
  return HasUID() ? unique_id->GetSubUID(std::string(tag)) : "";
}

// After true the caller should stop setting up.
bool SavedComponent::DestroyIfRemoved() {
  if (!PlayerData::Get()->IsObjectRemoved(GetUID())) return false;
  Destroy(Owner());
  return true;
}

}  // namespace Thornvale
