#pragma once

#include <optional>
#include <vector>

#include "scenes/enemies/mind/ai_base.h"
#include "scenes/enemies/mind/cover_cache.h"

namespace Mirelock {

/// Picks a cover that suits the brain's order, reserves a place there, gets the body into it, and reports when it no
/// longer serves.
class AICover : public AIBase {
 public:
  enum class TakeMode { none = 0, takeCover = 1, takeCoverAgainst = 2, takeDefense = 3, switchCover = 4 };

  float MaxLowCoverThreatAngle = 60;  ///< Between a cover's facing and the way to any enemy.
  float MaxTallCoverThreatAngle = 40;
  float MaxDefenseAngle = 85;
  float MinDefenselessDistance = 30;  ///< Enemies within this range of a place count.
  float MaxCoverDistance = 30;
  float MinSwitchDistance = 6;
  float AvoidDistance = 6;  ///< Enemies stay this far from the place, and from the way to it.

  static void Describe(engine::Type<AICover>& type);

 private:
  void OnFrame() override;

  void ToTakeCover();
  void ToTakeCoverAgainst(engine::Vec3 threat) { SearchAround(threat, true, TakeMode::takeCoverAgainst); }
  void ToTakeDefenseCover(engine::Vec3 position) { SearchAround(position, false, TakeMode::takeDefense); }
  void ToSwitchCover() { StartSearch(TakeMode::switchCover); }
  void ToRunToCovers() { _isRunning = true; }
  void ToWalkToCovers() { _isRunning = false; }
  void ToLeaveCover();
  void ToStopMoving();
  void OnHoldPosition();
  void OnThreatPosition(engine::Vec3 position);
  void OnMaxCoverPivotDistance(float distance) { _maxPivotDistance = distance; }
  void OnNoMaxCoverPivotDistance() { _maxPivotDistance = engine::kInfinity; }
  void OnPositionUnreachable(engine::Vec3 position);

  void SearchAround(engine::Vec3 pivot, bool isThreat, TakeMode mode);
  void StartSearch(TakeMode mode);
  void FinishSearch();
  bool Suits(const CoverItem& item, TakeMode mode);
  bool IsValid(const CoverItem& item);
  bool IsSafeFromEnemies(const CoverItem& item);
  bool ServesPivot(const CoverItem& item) const;
  bool HasSafePath(engine::Vec3 position, bool avoidPivot) const;
  void Take(const CoverItem& item);
  void UpdateRegistration();
  void GetIntoCover();
  void KeepToCorner();
  void NoticeArrival();
  bool IsTargetOrNeighbour(engine::Ref<Cover> cover) const;

  CoverItem _target;  ///< Its cover is empty while none is chosen.
  engine::Ref<Cover> _registeredCover;
  engine::Ref<Cover> _unreachableCover;
  CoverCache _covers;
  TakeMode _mode = TakeMode::none;
  int _modeWait = 0;
  engine::Vec3 _pivotPosition;  ///< The threat, or the place to defend.
  float _maxPivotDistance = engine::kInfinity;
  std::optional<std::vector<engine::Ref<Actor>>> _cachedEnemies;  ///< For this frame.
  bool _hasPivot = false;
  bool _isPivotThreat = false;
  bool _isRunning = true;
  bool _takeAnyCover = false;
  bool _hasAskedToStopMoving = false;
  bool _hasTakenTheRightCover = false;
};

}  // namespace Mirelock
