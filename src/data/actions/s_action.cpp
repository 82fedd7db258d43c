/*
 * Tells kinds of action apart by runtime type, so a class counts as automatic or merging simply by
 * deriving from AAction or MAction.
 */
#include "data/actions/s_action.h"

#include "data/actions/a_action.h"
#include "data/actions/m_action.h"
#include "engine/reflect/type.h"

using namespace engine;

namespace Thornvale {

void SAction::Describe(Type<SAction>& type) { type.Field("title", &SAction::title); }

bool SAction::IsAuto() const { return dynamic_cast<const AAction*>(this) != nullptr; }

bool SAction::IsMerge() const { return dynamic_cast<const MAction*>(this) != nullptr; }

}  // namespace Thornvale
