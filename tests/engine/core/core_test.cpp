/*
 * Checks the core helpers: the parallel loop, references and handles to objects, events, the
 * ordered map, number text and dates. Counter is the object that the tests create, call and
 * destroy, and its total tells how many calls reached it.
 */
#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/parallel.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Counter : Object {
  void Count(int amount) { total += amount; }
  int total = 0;
};

TEST(ParallelFor, DoesEachItemOnceAndPassesOnAFailure) {
  // Atomic, since the loop may run on several threads, and a plain counter could lose one of two
  // increments and hide an item done twice.
  std::vector<std::atomic<int>> done(1000);
  ParallelFor(done.size(), [&](std::size_t i) { ++done[i]; });
  EXPECT_TRUE(std::ranges::all_of(done, [](const std::atomic<int>& times) { return times == 1; }));
  ParallelFor(0, [](std::size_t) { FAIL() << "there is nothing to do"; });
  EXPECT_THROW(ParallelFor(100,
                           [](std::size_t i) {
                             if (i == 42) throw Error("item 42");
                           }),
               Error);
}

TEST(Ref, TurnsFalseWithItsObjectAndStaysAKey) {
  auto first = std::make_unique<Counter>();
  const Ref<Counter> ref = first.get();
  const std::unordered_map<Ref<Counter>, int> table{{ref, 5}};
  first.reset();
  const Counter successor;  // Takes over the slot.

  // The new object sits in the same slot, so a reference that knew only its slot would turn true
  // again and equal the successor's.
  EXPECT_FALSE(ref);
  EXPECT_NE(ref, Ref(&successor));
  // The key is still found, so its hash and equality cannot depend on the object being alive.
  EXPECT_EQ(table.at(ref), 5);
  EXPECT_THAT([ref] { ref->Count(1); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Counter")));
}

TEST(Object, ListsEachLiveOneOnceAndNoneDestroyed) {
  auto first = std::make_unique<Counter>();
  const Counter second;
  const Handle destroyed = first->GetHandle();
  first.reset();
  const Counter successor;  // Takes over the slot.

  const std::vector<Handle> live = Object::Live();
  EXPECT_EQ(live.size(), Object::LiveCount());
  EXPECT_EQ(std::ranges::count(live, second.GetHandle()), 1);
  EXPECT_EQ(std::ranges::count(live, successor.GetHandle()), 1);
  EXPECT_EQ(std::ranges::count(live, destroyed), 0);
}

TEST(Event, AllowsDuplicatesRemovesOneAndSkipsTheDead) {
  Event<int> event;
  auto counter = std::make_unique<Counter>();
  for (int i = 0; i < 3; ++i) event.Add(counter.get(), &Counter::Count);
  // Three equal listeners less one leaves two, and each adds 1.
  event.Remove(counter.get(), &Counter::Count);
  event.Invoke(1);
  EXPECT_EQ(counter->total, 2);

  counter.reset();
  EXPECT_FALSE(event.HasListeners());
  event.Invoke(1);
}

TEST(Event, RunsOverASnapshotAndIsReentrant) {
  Event<int> event;
  std::vector<int> heard;
  event.Add([&](int depth) {
    event.RemoveAll();
    event.Add([&](int value) { heard.push_back(100 + value); });
    event.Invoke(depth + 1);
  });
  event.Add([&](int value) { heard.push_back(value); });
  // Invoke walks a copy of both listeners. The first empties the event, adds a third and calls it
  // with 1, which gives 101. The second then still hears 0, though it has been removed.
  event.Invoke(0);
  EXPECT_THAT(heard, ElementsAre(101, 0));
}

TEST(OrderedMap, ReusesTheLastFreedPositionAndGrowsDuringAWalk) {
  OrderedMap<int, int> map;
  for (const int key : {5, 3, 8, 1}) map[key] = key;
  map.erase(5);
  map.erase(8);
  std::vector<int> walked;
  // The right side is evaluated first, so 6 takes the place of 8, freed last, and 7 that of 5. The
  // order is then 7, 3, 6, 1.
  map[7] = map[6] = 0;
  for (const auto& [key, value] : map) {
    walked.push_back(key);
    // Added at the first pass and merely set again later; the walk that is under way still reaches
    // it at the end.
    map[9] = 9;
  }
  EXPECT_THAT(walked, ElementsAre(7, 3, 6, 1, 9));
}

TEST(Text, PrintsNumbersAsPeopleWriteThem) {
  EXPECT_EQ(ToText(100), "100");
  EXPECT_EQ(ToText(11.25F), "11.25");
  EXPECT_EQ(ToText(36.399994F, 2), "36.4");
  EXPECT_EQ(ToText(-0.004F, 2), "0");
  EXPECT_EQ(ToText(80, 2), "80");
  // 0.35F is stored slightly below 0.35, yet it must print as 0.4. In the next case 6.5 goes up to
  // 7, and the last argument pads it to two digits.
  EXPECT_EQ(ToFixed(0.35F, 1), "0.4");
  EXPECT_EQ(ToFixed(6.5F, 0, 2), "07");
  EXPECT_EQ(ToFixed(-0.001F, 2), "0.00");
  EXPECT_FALSE(ParseInt("12a"));
}

TEST(DateTime, CrossesALeapDay) {
  // 45 seconds after 23:59:30 is 00:00:15 of the next day, which in 2024 is 29 February.
  const DateTime next = DateTime::Of(2024, 2, 28, 23, 59, 30).AddSeconds(45);
  EXPECT_THAT((std::vector{next.Year(), next.Month(), next.Day(), next.Hour(), next.Second()}),
              ElementsAre(2024, 2, 29, 0, 15));
}

}  // namespace
}  // namespace engine
