#pragma once

#include <optional>
#include <vector>

#include "scenes/enemies/mind/ai_base.h"
#include "scenes/enemies/mind/search_graph.h"

namespace Mirelock {

/// A place that has been searched, and when.
struct InvestigatedPoint {
  engine::Vec3 Position;
  float Time = 0;
};

/// Goes from one hiding place to the next, ticks off all that it sees on the way, and shares that with its friends.
class AISearch : public AIBase {
 public:
  float VerifyHeight = 0.7F;  ///< This far above a point must be seen.
  float FieldOfView = 90;
  float WalkDistance = 8;  ///< Points further off are run to.

  static void Describe(engine::Type<AISearch>& type);

  void ToSearch();
  /// Begins with this point.
  void ToSearchAt(const SearchPoint& point);

 private:
  void OnFrame() override;

  void ToStopSearch() { _isSearching = false; }
  void ToClearSearchHistory();
  void ToMarkPointInspected(engine::Vec3 position);
  void SearchCheck();
  void OnFoundFriend(engine::Ref<Actor> ally);
  void OnLostFriend(engine::Ref<Actor> ally);
  void OnPositionUnreachable(engine::Vec3 position);

  /// The distance from where the search stands, weighted by the angle to `heading`.
  float Weigh(engine::Vec3 place, std::optional<engine::Vec3> heading) const;
  void TakeNextBlock();
  void TakeNextPoint();
  void SetPoint(int index);
  bool IsOnSeeingSide() const;
  bool ShouldRun() const;
  void GoToPoint();
  bool CanVerify(const SearchPoint& point) const;
  void GlanceAround();
  void GlanceOver(SearchBlock& block);
  void FinishPoint();
  void Record(const InvestigatedPoint& point);
  void RecordAndShare(engine::Vec3 position);
  /// Ticks off the own point at that place, and answers whether there was one.
  bool Consider(const InvestigatedPoint& point);

  SearchGraph _graph;  ///< An own copy, whose blocks are those still to search.
  SearchBlock _block;  ///< The one being searched.
  std::optional<SearchPoint> _point;
  int _previousPointIndex = SearchPoint::kNone;
  engine::Vec3 _searchPosition;
  std::optional<engine::Vec3> _searchDirection;
  std::optional<engine::Vec3> _blockDirection;
  std::vector<InvestigatedPoint> _investigated;
  std::vector<engine::Ref<AISearch>> _friends;
  float _timeOfReset = 0;
  float _checkWait = 0;
  bool _isSearching = false;
  bool _wasRunning = false;
  bool _hasApproached = false;
};

}  // namespace Mirelock
