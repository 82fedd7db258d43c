/*
 * Works through a private copy of the search graph, one block and one point at a time, until
 * nothing is left and OnFinishSearch goes out. A point is walked to in two stages, first to its
 * approach position and then to the point itself, and other points that come into view on the way
 * are struck off too. What has been searched is told to friends, whose Consider() strikes it from
 * their own lists without passing it on, so reports do not go round in circles.
 */
#include "scenes/enemies/mind/ai_search.h"

#include <ranges>

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/mind/ai_util.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kSamePlaceDistance = 0.5F;
constexpr float kReachDistance = 1.1F;
constexpr float kGlanceSeconds = 0.25F;

}  // namespace

ENGINE_REGISTER(AISearch);

void AISearch::Describe(Type<AISearch>& type) {
  type.Field("VerifyHeight", &AISearch::VerifyHeight);
  type.Field("FieldOfView", &AISearch::FieldOfView);
  type.Field("WalkDistance", &AISearch::WalkDistance);
  type.Method("ToSearch", &AISearch::ToSearch);
  type.Method("ToSearchAt", &AISearch::ToSearchAt);
  type.Method("ToStopSearch", &AISearch::ToStopSearch);
  type.Method("ToClearSearchHistory", &AISearch::ToClearSearchHistory);
  type.Method("ToMarkPointInspected", &AISearch::ToMarkPointInspected);
  type.Method("SearchCheck", &AISearch::SearchCheck);
  type.Method("OnFoundFriend", &AISearch::OnFoundFriend);
  type.Method("OnLostFriend", &AISearch::OnLostFriend);
  type.Method("OnPositionUnreachable", &AISearch::OnPositionUnreachable);
}

void AISearch::ToSearch() {
  // Has to come before the graph is copied, since it empties the blocks; the other way round the
  // search would end at once.
  ToClearSearchHistory();
  _graph = GlobalSearchCache::Generated();
  _isSearching = true;
  _point.reset();
  _previousPointIndex = SearchPoint::kNone;
  _searchPosition = Position();
  _searchDirection = _blockDirection = std::nullopt;
}

void AISearch::ToSearchAt(const SearchPoint& point) {
  ToSearch();
  // It joins a block too, so that the search goes on round it.
  const int index = _graph.AddPoint(point);
  _graph.Assign(index);
  SetPoint(index);
  _blockDirection = _searchDirection;
}

void AISearch::ToClearSearchHistory() {
  // Consider() refuses reports from before this moment, so friends cannot bring old results into a
  // new search.
  _timeOfReset = Now();
  _investigated.clear();
  _graph.Blocks.clear();
  _block = {};
}

void AISearch::ToMarkPointInspected(Vec3 position) {
  if (!IsActiveAndEnabled()) return;
  const InvestigatedPoint point{position, Now()};
  // Consider() records the point itself when it strikes one off, so this adds it to the history
  // just once.
  if (!Consider(point)) Record(point);
  for (const Ref<AISearch> ally : _friends) {
    if (ally) ally->Consider(point);
  }
}

void AISearch::SearchCheck() {
  if (IsActiveAndEnabled()) Message("SearchResponse");
}

void AISearch::OnFoundFriend(Ref<Actor> ally) {
  const Ref<AISearch> other = ally->GetComponent<AISearch>();
  if (!other || !IsActiveAndEnabled() || std::ranges::count(_friends, other) > 0) return;
  for (const InvestigatedPoint& point : other->_investigated) Consider(point);
  _friends.push_back(other);
}

void AISearch::OnLostFriend(Ref<Actor> ally) { std::erase(_friends, ally->GetComponent<AISearch>()); }

void AISearch::OnPositionUnreachable(Vec3 position) {
  if (!_isSearching || !_point) return;
  // Either goal of the walk may be the one refused. The point is then ticked off as if searched,
  // which keeps the search from waiting at it; failures elsewhere are ignored.
  if (std::min(Distance(position, _point->ApproachPosition), Distance(position, _point->Position)) < kSamePlaceDistance)
    FinishPoint();
}

void AISearch::OnFrame() {
  GlobalSearchCache::Update();
  if (!_isSearching || !IsAlive()) return;
  if (!_point) {
    if (_block.Indices.empty() && _graph.Blocks.empty()) {
      _isSearching = false;
      return Message("OnFinishSearch");
    }
    if (_block.Indices.empty()) TakeNextBlock();
    TakeNextPoint();
    if (!_point) return;
  }

  if (_point && !_hasApproached && IsOnSeeingSide()) {
    _hasApproached = true;
    GoToPoint();
  }
  // Crossing WalkDistance on the way calls for new orders: with the default of 8, at 9 it runs
  // facing ahead, and at 7.9 it is told once to walk and aim at the point.
  if (_point && _wasRunning && !ShouldRun()) GoToPoint();
  GlanceAround();
  if (_point && CanVerify(*_point)) FinishPoint();
}

float AISearch::Weigh(Vec3 place, std::optional<Vec3> heading) const {
  // The lowest weight is taken. The factor runs from 1 to 2: a place 4 away straight along the
  // heading gives a dot product of -1 and weighs 8, one 4 away straight behind weighs 4. Before a
  // heading is known, the head's direction serves.
  const Vec3 back = _searchPosition - place;
  return Length(back) * (1.5F - 0.5F * Dot(Normalized(back), heading.value_or(_actor->HeadDirection())));
}

void AISearch::TakeNextBlock() {
  // There must be a block left here, which OnFrame() makes sure of.
  const auto next = std::ranges::min_element(
      _graph.Blocks, {}, [this](const SearchBlock& block) { return Weigh(block.Center, _blockDirection); });
  _block = std::move(*next);
  _graph.Blocks.erase(next);
  _blockDirection = Normalized(_block.Center - _searchPosition);
}

void AISearch::TakeNextPoint() {
  if (_block.Indices.empty()) return;
  // A neighbour along a chain of covers comes before all others; of two, the one that was added first.
  const auto best = std::ranges::min_element(_block.Indices, {}, [this](int index) {
    const SearchPoint& point = _graph.Points[index];
    const bool is_next = _previousPointIndex != SearchPoint::kNone &&
                         (point.Left == _previousPointIndex || point.Right == _previousPointIndex);
    return std::pair(!is_next, is_next ? 0 : Weigh(point.Position, _searchDirection));
  });
  // Copied out because erasing invalidates the iterator.
  const int index = *best;
  _block.Indices.erase(best);
  SetPoint(index);
}

void AISearch::SetPoint(int index) {
  _point = _graph.Points[index];
  _previousPointIndex = index;
  // The next choice is weighed from this point, even if it gets verified from afar.
  _searchPosition = _point->Position;
  _searchDirection = Normalized(_point->Position - Position());
  _hasApproached = IsOnSeeingSide();
  GoToPoint();
}

// True on the side the normal points to: with a normal of (0, 0, 1) and the searcher 3 along it,
// the dot product is -3.
bool AISearch::IsOnSeeingSide() const {
  // One who has got to the approach position must go on from there, whichever side that turns out to be.
  return Dot(_point->Normal, _point->Position - Position()) <= 0 ||
         DistanceTo(_point->ApproachPosition) < kSamePlaceDistance;
}

bool AISearch::ShouldRun() const { return DistanceTo(_point->Position) > WalkDistance; }

void AISearch::GoToPoint() {
  const SearchPoint point = *_point;
  const Vec3 goal = _hasApproached ? point.Position : point.ApproachPosition;
  _wasRunning = ShouldRun();
  if (_wasRunning) {
    Message("ToFaceWalkDirection");
    Message("ToRunTo", goal);
  } else {
    Message("ToSlowlyAimAt", point.Position);
    Message("ToTurnAt", point.Position);
    Message("ToWalkTo", goal);
  }
}

bool AISearch::CanVerify(const SearchPoint& point) const {
  const Vec3 spot = point.Position + kUp * VerifyHeight;
  const float distance = DistanceTo(spot);
  const float limit = std::min(SearchPoint::VerifyDistance, point.Visibility);
  // The distance is to the raised spot. For a point level with the searcher's position, 0.8 away
  // and with a VerifyHeight of 0.7, it is about 1.06: near enough for one that must be reached,
  // yet still in need of a clear view.
  if (distance >= limit || (point.RequiresReaching && distance >= kReachDistance)) return false;
  return distance < 1 || AIUtil::IsInSight(*_actor, spot, limit, FieldOfView);
}

void AISearch::GlanceAround() {
  _checkWait -= Time::Delta();
  if (_checkWait > 0) return;
  _checkWait = kGlanceSeconds;
  GlanceOver(_block);
  for (SearchBlock& block : std::views::reverse(_graph.Blocks)) GlanceOver(block);
  std::erase_if(_graph.Blocks, [](const SearchBlock& block) { return block.Indices.empty(); });
}

void AISearch::GlanceOver(SearchBlock& block) {
  // Backwards, so that an erased index does not shift those still to be looked at.
  for (size_t i = block.Indices.size(); i-- > 0;) {
    const SearchPoint& point = _graph.Points[block.Indices[i]];
    if (!CanVerify(point)) continue;
    RecordAndShare(point.Position);
    block.Indices.erase(block.Indices.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// The point is cleared before the news goes out, so handlers already find it gone.
void AISearch::FinishPoint() { RecordAndShare(std::exchange(_point, std::nullopt)->Position); }

void AISearch::Record(const InvestigatedPoint& point) {
  _investigated.push_back(point);
  Message("OnPointInvestigated", point.Position);
}

void AISearch::RecordAndShare(Vec3 position) {
  const InvestigatedPoint point{position, Now()};
  Record(point);
  for (const Ref<AISearch> ally : _friends) {
    if (ally) ally->Consider(point);
  }
}

bool AISearch::Consider(const InvestigatedPoint& point) {
  if (point.Time < _timeOfReset) return false;
  const auto is_there = [&](Vec3 place) { return Distance(place, point.Position) < kSamePlaceDistance; };
  const auto strike_from = [&](SearchBlock& block) {
    const auto found =
        std::ranges::find_if(block.Indices, [&](int index) { return is_there(_graph.Points[index].Position); });
    if (found == block.Indices.end()) return false;
    block.Indices.erase(found);
    return true;
  };
  // One match is struck off at most: the current point comes first, then the current block, then
  // the others, where any_of stops at the first success.
  if (_point && is_there(_point->Position)) {
    _point.reset();
  } else if (!strike_from(_block) && !std::ranges::any_of(_graph.Blocks, strike_from)) {
    return false;
  }
  std::erase_if(_graph.Blocks, [](const SearchBlock& block) { return block.Indices.empty(); });
  Record({point.Position, Now()});
  return true;
}

}  // namespace Mirelock
