/*
 * Describes the fields shared by rows with an id and by counted rows.
 */
#include "data/assets/s_data.h"

#include "engine/reflect/type.h"

using namespace engine;

namespace Thornvale {

void IdData::Describe(Type<IdData>& type) { type.Field("id", &IdData::id); }

void IdData::OnLoaded() {
  // An authored id is kept, so such an asset can be renamed without changing its key.
  if (id.empty()) id = GetName();
}

void SDataCount::Describe(Type<SDataCount>& type) {
  type.Field("itemData", &SDataCount::itemData).Required();
  type.Field("count", &SDataCount::count);
}

}  // namespace Thornvale
