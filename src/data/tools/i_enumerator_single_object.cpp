/*
 * Hands a routine to a new copy of the runner template, which then owns it in the caller's place.
 */
#include "data/tools/i_enumerator_single_object.h"

#include <utility>

#include "data/settings/asset_manager.h"
#include "engine/prelude.h"

using namespace engine;

ENGINE_REGISTER(IEnumeratorSingleObject);

void IEnumeratorSingleObject::Play(Routine routine) {
  Instantiate(AssetManager::Instance()->m_预制件列表.m_独立协程)->StartRoutine(std::move(routine));
}
