/*
 * Finds lures by position and removes them through their Selectable.
 */
#include "world/defences/lure.h"

#include "engine/prelude.h"
#include "world/objects/selectable.h"

namespace Thornvale {

using namespace engine;

ENGINE_REGISTER(Lure);

namespace {

constexpr float kSearchRange = 999;  // metres

}  // namespace

void Lure::Describe(Type<Lure>& type) {
  type.Field("range", &Lure::range);
  type.Method("Kill", &Lure::Kill);
}

// Each lure is judged by its own range: one 12 metres off with range 10 is passed over for one 15
// metres off with range 20.
Ref<Lure> Lure::GetNearestInRange(Vec3 pos) {
  return lure_list.Nearest(pos, kSearchRange,
                           [pos](Ref<Lure> lure) { return Distance(lure->Position(), pos) < lure->range; });
}

void Lure::Kill() { GetComponent<Selectable>()->Destroy(); }

}  // namespace Thornvale
