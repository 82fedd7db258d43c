#pragma once

#include <string>

/// A line of text about a piece of equipment.
struct EquipInfo {
  std::string info;
};

/// The range that an authoring tool offers for a number.
struct MinMaxAttribute {
  float MinLimit = 0;
  float MaxLimit = 1;
  bool DrawRangeValue = false;
};
