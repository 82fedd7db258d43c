/*
 * Sets the object's activity on the first frame from the save or a default; later changes go
 * through unique_id.
 */
#include "world/effects/hide_show_object.h"

#include "data/save/player_data.h"
#include "data/save/unique_id.h"
#include "engine/prelude.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kLaunchSeconds = 0.1F;

}  // namespace

ENGINE_REGISTER(HideShowObject);

void HideShowObject::Describe(Type<HideShowObject>& type) {
  type.Field("visible_at_start", &HideShowObject::visible_at_start);
  type.Method("Show", &HideShowObject::Show);
  type.Method("Hide", &HideShowObject::Hide);
}

void HideShowObject::Show() { unique_id->Show(); }

void HideShowObject::Hide() { unique_id->Hide(); }

void HideShowObject::OnFirstFrame() {
  const auto save = PlayerData::Get();
  const bool is_recorded = HasUID() && save->HasHiddenState(GetUID());
  // A recorded state outranks visible_at_start, so an object hidden in the save stays hidden
  // though its default is visible.
  Owner()->SetActive(is_recorded ? !save->IsObjectHidden(GetUID()) : visible_at_start);
  // Reported only in the first 0.1 seconds of the clock; objects that start later without a UID
  // stay silent.
  if (!HasUID() && Time::Now() < kLaunchSeconds) {
    Log::Error("UID is empty on {}. It is required for HideShowObject", Owner()->GetName());
  }
}

}  // namespace Thornvale
