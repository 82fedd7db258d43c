/*
 * Registers the player's attribute rules for loading by field name, then derives the display title
 * from the asset and the level bonus from its curve.
 */
#include "data/assets/attribute_data.h"

#include "engine/reflect/type.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(AttributeData);

void AttributeData::Describe(Type<AttributeData>& type) {
  type.Field("type", &AttributeData::type);
  type.Field("titleColor", &AttributeData::titleColor);
  type.Field("start_value", &AttributeData::start_value);
  type.Field("max_value", &AttributeData::max_value);
  type.Field("m_升级加成", &AttributeData::m_升级加成);
  type.Field("value_per_hour", &AttributeData::value_per_hour);
  type.Field("deplete_hp_loss", &AttributeData::deplete_hp_loss);
  type.Field("deplete_move_mult", &AttributeData::deplete_move_mult);
  type.Field("deplete_attack_mult", &AttributeData::deplete_attack_mult);
}

// The title is not a described field, so it is filled here and follows any renaming of the asset.
void AttributeData::OnLoaded() { title = GetName(); }

// Truncation goes towards zero: a curve value of 7.9 gives 7, and -7.9 gives -7.
float AttributeData::f_等级加成(int level) const { return std::trunc(m_升级加成.Evaluate(static_cast<float>(level))); }

}  // namespace Thornvale
