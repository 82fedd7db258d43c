/*
 * Collects the places where somebody could hide, sorts them into blocks and keeps one finished
 * graph for the searchers. A build gathers the points of covers and zones in a single update; from
 * then on each update lets one block swallow its later neighbours. Only when that is done does the
 * result replace the published graph, so readers never meet a half-merged one. The state lives in
 * one static object that is emptied when a scene unloads. Blocks refer to points by index, as do
 * neighbouring points to each other, so the order of the points must not change.
 */
#include "scenes/enemies/mind/search_graph.h"

#include <unordered_set>

#include "engine/navigation/navigation.h"
#include "engine/prelude.h"
#include "scenes/enemies/cover/cover.h"
#include "scenes/enemies/mind/ai_util.h"
#include "scenes/enemies/util.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float CoverOffset = 2;
constexpr float BlockThreshold = 3;
constexpr float BlockCenterThreshold = 6;
constexpr float kBehindCover = 0.25F;
constexpr float kMeshReach = 0.2F;
constexpr float kRebuildSeconds = 300;

/// What is known of the loaded scene.
struct SharedSearch {
  SearchGraph published;
  std::optional<SearchGraph> building;
  size_t next_block = 0;
  // Minus infinity makes the first update in a scene find the waiting time exceeded, so it builds
  // at once.
  float started_at = -kInfinity;
  int64_t updated_in_frame = -1;
};

SharedSearch& Shared() {
  static SharedSearch shared = [] {
    // Runs only when the static is first used, so the handler is added once, however many scenes
    // follow.
    Scene::Unloaded().Add([] { Shared() = {}; });
    return SharedSearch();
  }();
  return shared;
}

/// Where along a cover of this length its points lie.
std::vector<float> SharesAlong(float length) {
  // A length of 5 gives six points 1 apart, a length of 3 four points, and 2 or less just the two
  // ends.
  if (length > 4) return {0, 0.2F, 0.4F, 0.6F, 0.8F, 1};
  if (length > 2) return {0, 0.33F, 0.66F, 1};
  return {0, 1};
}

Vec3 EndOf(const Cover& cover, int side) { return cover.Corner(side, cover.Bottom()) - cover.Forward() * kBehindCover; }

/// Where a searcher who comes from the wrong side goes first, for the half of the cover on that side.
Vec3 ApproachTo(const Cover& cover, int side) {
  if (cover.LeftAdjacent() && cover.RightAdjacent()) return EndOf(cover, side);
  // A side with a neighbour offers no way round, so the route turns to the other end.
  const int open_side = cover.Adjacent(side) ? -side : side;
  const Vec3 end = EndOf(cover, open_side);
  const Vec3 beyond = end + cover.Along(open_side) * CoverOffset;
  return AIUtil::IsNavigationBlocked(end, beyond) ? end : beyond;
}

/// `previous` is the chain's last point so far.
void AddCover(SearchGraph& graph, const Cover& cover, int& previous) {
  const Vec3 left = EndOf(cover, kLeftSide);
  const Vec3 right = EndOf(cover, kRightSide);
  for (const float share : SharesAlong(Distance(left, right))) {
    const std::optional<Vec3> place = Navigation::NearestPoint(Lerp(left, right, share), kMeshReach);
    // A place too far from the navigation mesh is left out; `previous` stays as it was, so the
    // chain links across the gap.
    if (!place) continue;
    SearchPoint point(*place, -cover.Forward(), true);
    point.ApproachPosition = ApproachTo(cover, share < 0.5F ? kLeftSide : kRightSide);
    point.Left = previous;
    const int index = graph.AddPoint(point);
    graph.Assign(index);
    // The link back is made by index, since adding a point can move the whole vector.
    if (previous != SearchPoint::kNone) graph.Points[previous].Right = index;
    previous = index;
  }
}

void AddCovers(SearchGraph& graph) {
  std::unordered_set<Ref<Cover>> used;
  for (Ref<Cover> cover : Scene::FindAll<Cover>()) {
    // Either walk ends where it has been before, since covers may form a ring.
    std::unordered_set<Ref<Cover>> passed{cover};
    // Finds the left end of the chain first, so that the points are linked from left to right. In
    // a ring where A, B and C follow each other to the right, starting at A leads to C and then B,
    // and stops there because A was passed.
    while (cover->LeftAdjacent() && !used.contains(cover->LeftAdjacent()) &&
           passed.insert(cover->LeftAdjacent()).second) {
      cover = cover->LeftAdjacent();
    }
    int previous = SearchPoint::kNone;
    // `used` spans all chains: a cover that an earlier walk has handled adds nothing.
    for (; cover && used.insert(cover).second; cover = cover->RightAdjacent()) AddCover(graph, *cover, previous);
  }
}

SearchGraph GatherPoints() {
  SearchGraph graph;
  AddCovers(graph);
  for (const Ref<SearchZone> zone : Scene::FindAll<SearchZone>()) {
    for (const Vec3& place : zone->Points(BlockThreshold)) graph.Assign(graph.AddPoint({place, kZero, false}));
  }
  return graph;
}

/// Shares from -0.5 to 0.5; only the middle when the side is too short for two.
std::vector<float> GridLine(float length, float threshold) {
  // Rounds to the nearest number of gaps: with a threshold of 3, a length of 7 gives 2 gaps and
  // the shares -0.5, 0 and 0.5, while 1.4 gives none.
  const int gaps = RoundToInt(std::floor(length / threshold + 0.5F));
  if (gaps < 1) return {0};
  std::vector<float> shares;
  for (int i = 0; i <= gaps; ++i) shares.push_back(static_cast<float>(i) / static_cast<float>(gaps) - 0.5F);
  return shares;
}

}  // namespace

int SearchGraph::AddPoint(SearchPoint point) {
  point.Visibility = Util::GetViewDistance(point.Position, SearchPoint::VerifyDistance, true);
  Points.push_back(point);
  return static_cast<int>(Points.size()) - 1;
}

void SearchGraph::Assign(int index) {
  // The point must already be in `Points`. A new block starts empty and gets its centre from Add.
  const auto close = std::ranges::find_if(Blocks, [&](const SearchBlock& block) { return IsClose(block, index); });
  Add(close != Blocks.end() ? *close : Blocks.emplace_back(), index);
}

void SearchGraph::Add(SearchBlock& block, int index) const {
  block.Indices.push_back(index);
  block.Sum += Points[index].Position;
  block.Center = block.Sum / static_cast<float>(block.Indices.size());
}

bool SearchGraph::IsClose(const SearchBlock& block, int index) const {
  const Vec3 place = Points[index].Position;
  // Either test is enough: a point 5 from the centre belongs even if no single point lies within
  // 3.
  return Distance(place, block.Center) < BlockCenterThreshold || std::ranges::any_of(block.Indices, [&](int other) {
           return Distance(place, Points[other].Position) < BlockThreshold;
         });
}

void SearchGraph::MergeInto(size_t block) {
  // Goes backwards, so that erasing a block does not shift those still to be visited. With five
  // blocks and `block` 1 it visits 4, 3 and 2.
  for (size_t later = Blocks.size(); later-- > block + 1;) {
    if (std::ranges::none_of(Blocks[block].Indices, [&](int index) { return IsClose(Blocks[later], index); })) continue;
    for (const int index : Blocks[later].Indices) Add(Blocks[block], index);
    Blocks.erase(Blocks.begin() + static_cast<std::ptrdiff_t>(later));
  }
}

ENGINE_REGISTER(SearchZone);

std::vector<Vec3> SearchZone::Points(float threshold) const {
  const Vec3 size = Owner()->WorldScale();
  std::vector<Vec3> points;
  for (const float x : GridLine(size.x, threshold)) {
    for (const float z : GridLine(size.z, threshold)) points.push_back(Owner()->PointToWorld({x, -0.5F, z}));
  }
  return points;
}

void GlobalSearchCache::Update() {
  SharedSearch& shared = Shared();
  // Stores the current frame and compares the one stored before, so later calls in the same frame
  // return here.
  if (std::exchange(shared.updated_in_frame, Time::FrameCount()) == Time::FrameCount()) return;
  if (!shared.building) {
    // The wait counts from the start of the last build, not from its publication.
    if (Time::SinceSceneLoad() - shared.started_at <= kRebuildSeconds) return;
    shared.started_at = Time::SinceSceneLoad();
    shared.building = GatherPoints();
    shared.next_block = 0;
  }
  // The last block has nothing after it to merge. Four blocks that stay apart take three merging
  // updates and a fourth to publish; a graph without blocks is published at once.
  if (shared.next_block + 1 < shared.building->Blocks.size()) {
    shared.building->MergeInto(shared.next_block++);
  } else {
    shared.published = *std::exchange(shared.building, std::nullopt);
  }
}

const SearchGraph& GlobalSearchCache::Generated() { return Shared().published; }

}  // namespace Mirelock
