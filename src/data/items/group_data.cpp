/*
 * Registers group assets with their id and icon, and shows the asset's name as the group's title.
 */
#include "data/items/group_data.h"

#include "engine/reflect/type.h"
#include "engine/ui/sprite.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(GroupData);

void GroupData::Describe(Type<GroupData>& type) {
  type.Field("group_id", &GroupData::group_id);
  type.Field("icon", &GroupData::icon);
}

std::string GroupData::title() const { return GetName(); }

}  // namespace Thornvale
