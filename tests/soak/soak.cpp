// Seeded random input through every scene. `./check --soak` runs it under the sanitizers; an engine error fails a run.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

#include "data/save/player_data.h"
#include "engine/content/asset.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/storage/disk.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/nrbf.h"
#include "engine/ui/button.h"
#include "support/fixture.h"
#include "support/journey.h"

namespace {

using namespace engine;
using namespace support;

constexpr std::array kScenes = {"避难所", "荒野", "袭击", "阻击", "竞技场", "废弃村庄", "旧货场", "靶场"};
constexpr std::array kPressedKeys = {Key::Space,  Key::E,      Key::Q,      Key::C,      Key::Z,          Key::R,
                                     Key::G,      Key::H,      Key::V,      Key::B,      Key::Tab,        Key::Escape,
                                     Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::LeftControl};
constexpr std::array kHeldKeys = {Key::W, Key::W, Key::A,         Key::S,         Key::D,
                                  Key::E, Key::Q, Key::LeftShift, Key::MouseLeft, Key::MouseRight};
constexpr std::array kDeveloperKeys = {Key::K, Key::F1, Key::F2, Key::F3};

int Setting(const char* variable, int fallback) {
  const char* text = std::getenv(variable);
  return text ? std::atoi(text) : fallback;
}

/// Plays without looking. It has a generator of its own, so that the game's draws do not change its moves.
class Monkey {
 public:
  Monkey(Driver& game, int seed) : game(game), generator(seed) {}

  void Move() {
    const float roll = Between(0, 100);
    if (roll < 25) return game.Click(SomePoint());
    if (roll < 45) return game.Click(SomeButton());
    if (roll < 52) return game.Drag(SomeButton(), Between(0, 1) < 0.5F ? SomeButton() : SomePoint());
    if (roll < 54) return game.LongPress(SomePoint());
    if (roll < 56) return game.Click(SomeButton(), Key::MouseRight);
    if (roll < 58) return game.Scroll(Between(-2, 2));
    if (roll < 66) return game.Look({Between(-600, 600), Between(-60, 60)}, 0.2F);
    if (roll < 80) return game.Press(Pick(kPressedKeys));
    if (roll < 93) return game.Hold(Pick(kHeldKeys), Between(0.1F, 2));
    if (roll < 93.4F) return game.Press(Pick(kDeveloperKeys));
    StepSeconds(Between(0.1F, 3));
  }

 private:
  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(generator); }

  template <class Choices>
  typename Choices::value_type Pick(const Choices& choices) {
    return choices[generator() % choices.size()];
  }

  Vec2 SomePoint() { return Screen::Size() * Vec2{Between(0, 1), Between(0, 1)}; }

  Vec2 SomeButton() {
    std::vector<Vec2> points;
    for (const Ref<ui::Button> button : Scene::FindAll<ui::Button>()) {
      const auto place = Target(button).Locate();
      if (place && place->reachable) points.push_back(place->point);
    }
    return points.empty() ? SomePoint() : Pick(points);
  }

  Driver& game;
  std::mt19937 generator;
};

/// Watches every save the game writes, and fails the run unless it reads back as the record that was written: a save
/// that cannot be loaded, or loads as something else, only shows in a later game otherwise.
class SaveChecker : public Disk {
 public:
  SaveChecker() { Substitute(this); }
  SaveChecker(const SaveChecker&) = delete;
  SaveChecker& operator=(const SaveChecker&) = delete;
  ~SaveChecker() override { Substitute(nullptr); }

  /// Checks the saves written since the last call.
  void Check() {
    for (const auto& [path, bytes, written] : std::exchange(saves, {})) {
      std::shared_ptr<Thornvale::PlayerData> again;
      try {
        again = Nrbf::Read<Thornvale::PlayerData>(bytes);
      } catch (const Error& error) {
        Abandon(fmt::format("The save {} cannot be read: {}", path, error.what()));
      }
      again->FixData();  // As loading does.
      if (again->f_版本不兼容())
        Abandon(fmt::format("The save {} is of version \"{}\", too old to load.", path, again->version));
      ExpectSame(path, written, ToJson(ValueTypeOf<Thornvale::PlayerData>(), again.get()));
      ++checked;
    }
  }

  int Checked() const { return checked; }

 private:
  struct Save {
    std::string path;
    std::string bytes;
    std::string written;  ///< The record as it was when written.
  };

  int Rename(const char* from, const char* to) override {
    const int result = Disk::Rename(from, to);
    // Saving makes the record current before it writes it.
    if (result == 0 && std::string_view(to).ends_with(Thornvale::PlayerData::extension)) {
      const auto record = Thornvale::PlayerData::Get();
      saves.push_back({to, Files::Read(to), ToJson(ValueTypeOf<Thornvale::PlayerData>(), record.get())});
    }
    return result;
  }

  static void ExpectSame(const std::string& path, const std::string& written, const std::string& read) {
    if (read == written) return;
    constexpr size_t kContext = 80;
    const size_t at = std::ranges::mismatch(written, read).in1 - written.begin();
    size_t from = at - std::min(at, kContext);
    while (from > 0 && (static_cast<unsigned char>(written[from]) & 0xC0) == 0x80) --from;  // Not inside a letter.
    Abandon(fmt::format("The save {} reads back otherwise than written, at {}:\n  written: …{}\n  read:    …{}", path,
                        at, written.substr(from, 2 * kContext), read.substr(from, 2 * kContext)));
  }

  std::vector<Save> saves;
  int checked = 0;
};

void ExpectFinitePositions() {
  for (const Ref<Component> component : Scene::FindAll<Component>()) {
    if (!std::isfinite(LengthSquared(component->Position()))) Abandon(component->Owner()->GetName() + " is nowhere.");
  }
}

/// A scene's index, and whether it is played on a phone.
class Soak : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(Soak, RandomInput) {
  constexpr int kRuns = 2 * kScenes.size();
  constexpr float kSecondsPerSitting = 90;  // Random clicks soon leave a scene, so each run returns to it afresh.
  const auto [scene, phone] = GetParam();
  const int sittings = std::max(CeilToInt(Setting("SOAK_MINUTES", 120) * 60.0F / kRuns / kSecondsPerSitting), 1);

  for (int sitting = 0; sitting < sittings; ++sitting) {
    const int seed = Setting("SOAK_SEED", 1) * 10'000 + sitting * 100 + scene * 2 + phone;
    fmt::print("{} on a {}, seed {}\n", kScenes[scene], phone ? "phone" : "desktop", seed);
    // Each sitting loads whatever the one before has saved.
    Play({.scene = kScenes[scene], .seed = seed, .phone = phone}, [&](Driver& game) {
      SaveChecker saves;
      Monkey monkey(game, seed);
      while (Time::Real() < kSecondsPerSitting) {
        monkey.Move();
        ExpectFinitePositions();
        saves.Check();
      }
      fmt::print("{} saves read back\n", saves.Checked());
    });
  }
}

INSTANTIATE_TEST_SUITE_P(All, Soak, testing::Combine(testing::Range<int>(0, kScenes.size()), testing::Bool()));

/// The live objects by kind: their type and what they belong to, which is the root of their tree (or the template's)
/// for parts of a scene, and the file for assets.
std::map<std::string, int> CountByKind() {
  std::map<std::string, int> kinds;
  for (const Handle handle : Object::Live()) {
    const Object& object = *handle.Resolve();
    Ref<SceneObject> node;
    if (const auto* component = dynamic_cast<const Component*>(&object)) node = component->Owner();
    if (const auto* scene_object = dynamic_cast<const SceneObject*>(&object)) node = scene_object;
    std::string owner = "nothing";
    if (node) owner = (node->IsTemplate() ? "the template " : "") + node->Root()->GetName();
    if (const auto* asset = dynamic_cast<const Asset*>(&object))
      owner = asset->File().empty() ? "no file" : std::filesystem::path(asset->File()).filename().string();
    ++kinds[fmt::format("{} of {}", NameOfType(typeid(object)), owner)];
  }
  return kinds;
}

/// How many objects of one kind there were after each trip. A leak grows with the trips, while the world that lives on
/// between them rises and falls (a bird flies off, the sounds of a fight fade) or grows now and then (a deer is born).
struct Course {
  int first = 0;
  int last = 0;
  int highest = 0;
  int records = 0;  ///< Trips after which there were more than after any before.

  void Add(int count) {
    last = count;
    if (count <= highest) return;
    highest = count;
    ++records;
  }
};

TEST(RoundTrips, LeaveNoObjectsBehind) {
  Play({.scene = "避难所"}, [](Driver& game) {
    const auto trip = [&] {
      // The shelter's seconds also let the sounds of the fight, which outlive the load, run out.
      for (const char* scene : {"竞技场", "避难所"}) {
        Scene::Load(scene);
        game.WaitForScene(scene);
        StepSeconds(3);
      }
      return CountByKind();
    };
    constexpr int kTrips = 50;
    constexpr int kTripsPerRecord = 5;  // A kind that reaches a new height after one trip in five grows with them.
    std::map<std::string, Course> courses;
    for (const auto& [kind, count] : trip()) courses[kind] = {count, count, count};  // The first fills the caches.
    for (int later = 1; later < kTrips; ++later) {
      std::map<std::string, int> kinds = trip();
      for (const auto& [kind, count] : kinds) courses.try_emplace(kind);  // A new kind had none before.
      for (auto& [kind, course] : courses) course.Add(kinds[kind]);
    }
    for (const auto& [kind, course] : courses) {
      EXPECT_LT(course.records * kTripsPerRecord, kTrips - 1)
          << kind << ": " << course.first << " after the first trip, " << course.last << " after the last, and more "
          << "than ever before after " << course.records << " of the " << kTrips - 1 << " others";
    }
  });
}

}  // namespace
