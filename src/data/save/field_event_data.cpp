/*
 * Registers the fields of the field-event records with the reflection system, each under its
 * member name, so the names here and in the structs have to be kept in step.
 */
#include "data/save/field_event_data.h"

#include "engine/reflect/type.h"

using namespace engine;

namespace Thornvale {

void EventBaseData::Describe(Type<EventBaseData>& type) {
  type.Field("id", &EventBaseData::id);
  type.Field("creationTime", &EventBaseData::creationTime);
}

void FieldEventData::Describe(Type<FieldEventData>& type) {
  type.Field("select", &FieldEventData::select);
  type.Field("eventDatas", &FieldEventData::eventDatas);
  type.Field("record", &FieldEventData::record);
  type.Field("m_全局刷新", &FieldEventData::m_全局刷新);
  type.Field("m_指数刷新", &FieldEventData::m_指数刷新);
  type.Field("m_封顶刷新", &FieldEventData::m_封顶刷新);
}

}  // namespace Thornvale
