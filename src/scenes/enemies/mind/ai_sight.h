#pragma once

#include <unordered_set>
#include <vector>

#include "scenes/enemies/mind/ai_base.h"

namespace Mirelock {

/// Looks about ten times a second, and reports who has come into view, gone out of it, or died in it.
class AISight : public AIBase {
 public:
  float Distance = 25;
  float ObstacleIgnoreDistance = 1;
  float FieldOfView = 160;
  float UpdateDelay = 0.1F;  ///< Mean seconds between looks.

  static void Describe(engine::Type<AISight>& type);

  bool CheckVisibility(const Actor& actor) const;
  /// Reports the actor as gone at once if it is no longer seen.
  void DoubleCheck(engine::Ref<Actor> actor);
  /// Whether it is darkness or grass, rather than distance, that hides the actor.
  bool IsInDarkness(const Actor& actor) const;

 private:
  void OnFrame() override;
  void Look();
  void DropTheDead();
  void NoticeDead(engine::Ref<Actor> actor);

  std::vector<engine::Ref<Actor>> _visible;
  std::unordered_set<engine::Ref<Actor>> _seenDeadHash;
  float _wait = 0;
};

}  // namespace Mirelock
