#pragma once

#include <memory>

#include "frontend/configuration/bate_info.h"

/// Holds the configuration in force, from the moment the main menu takes it over until the program ends.
class CDN {
 public:
  static inline std::shared_ptr<BateInfo> bateInfo;

  /// Null until the menu has it. A developer who starts straight in another scene gets the build's own copy.
  static std::shared_ptr<BateInfo> bate();
  static bool isBateInfoRead() { return bateInfo != nullptr; }
  static void setBateInfo(std::shared_ptr<BateInfo> info) { bateInfo = std::move(info); }
  static std::shared_ptr<BateInfo> getBateInfo() { return bateInfo; }

  /// Called by the main menu: from now on only what it takes over counts.
  static void ExpectFromMenu() { started_in_menu = true; }

 private:
  static inline bool started_in_menu = false;
};
