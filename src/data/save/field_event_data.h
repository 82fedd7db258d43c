#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/describable.h"

namespace Thornvale {

/// One scheduled field event.
struct EventBaseData {
  std::string id;          ///< Its row in the field-event table.
  float creationTime = 0;  ///< Total game hours when it was scheduled.

  static void Describe(engine::Type<EventBaseData>& type);
};

/// The field events of a save.
struct FieldEventData {
  int select = 0;  ///< Index of the event that was chosen last.
  std::vector<std::shared_ptr<EventBaseData>> eventDatas;
  std::vector<std::string> record;  ///< Only keeps its place in the file format.
  int m_全局刷新 = 0;               ///< Draws that the gate made from all rows.
  int m_指数刷新 = 0;               ///< Draws from the hard rows.
  int m_封顶刷新 = 0;               ///< Draws from the rows below the level cap.

  static void Describe(engine::Type<FieldEventData>& type);
};

}  // namespace Thornvale
