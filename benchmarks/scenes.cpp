// What every playable scene may cost, seen from where the player starts.

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>

#include "budget.h"
#include "data/save/player_data.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "frontend/menu/new_game_panel.h"
#include "program.h"
#include "rates.h"
#include "support/fixture.h"
#include "support/sandbox.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace {

constexpr std::pair<const char*, const char*> kScenes[] = {
    {"shelter", "避难所"}, {"wilds", "荒野"},       {"attack", "袭击"}, {"ambush", "阻击"},
    {"arena", "竞技场"},   {"village", "废弃村庄"}, {"yard", "旧货场"}, {"range", "靶场"}};

double ShelterSpeed() {
  support::PrepareProcess();
  support::LoadScene("避难所");
  return SceneSpeed();
}

/// From a fresh process to the menu's first picture.
double StartUpSeconds() {
  const auto start = std::chrono::steady_clock::now();
  PrepareToDraw();
  support::LoadScene("主菜单");
  Renderer::Capture();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

constexpr const char* kShelter = "避难所";
constexpr float kNoon = 12;
constexpr float kSettleSeconds = 5;
constexpr float kLoadingSeconds = 30;

using Figure = double (*)();

void SetHour(float hour) {
  if (const auto save = Thornvale::PlayerData::Get()) save->day_time = hour;
}

/// Starts a new game as a player does, from the new-game screen, and waits for its first view: the shelter at
/// midnight, by the light of its lamps and fire, once the interface has faded in.
void StartNewGame() {
  support::LoadScene("新游戏");
  Scene::Find<NewGamePanel>()->m_创建按钮->Click();
  support::StepUntil([] { return Scene::CurrentName() == kShelter; }, kLoadingSeconds);
  support::StepUntil([] {
    const auto interface = Thornvale::TheUI::Get();
    return interface && interface->GetComponent<ui::CanvasGroup>()->alpha == 1;
  });
}

/// At noon, when the sun casts shadows.
double AtNoon(Figure figure) {
  SetHour(kNoon);
  support::StepSeconds(kSettleSeconds);
  Renderer::DrawFrame();
  return figure();
}

/// The most that a figure reaches over the hours of daylight. Where the sun follows the clock, its shadows fall
/// another way each hour and reach other things; elsewhere every hour is the same.
double WorstOfTheDay(Figure figure) {
  constexpr float kFirstHour = 6;
  constexpr int kSteps = 47;  // Quarter hours to half past five, when the sun begins to fade.
  constexpr float kStepHours = 0.25F;
  SetHour(kFirstHour);
  support::StepSeconds(kSettleSeconds);
  double worst = 0;
  for (int step = 0; step < kSteps; ++step) {
    SetHour(kFirstHour + kStepHours * step);
    support::Step();  // The sun turns to the hour.
    Renderer::DrawFrame();
    worst = std::max(worst, figure());
  }
  return worst;
}

/// How a scene's figure is taken.
struct Way {
  DrawingThreads threads = DrawingThreads::kAll;
  bool saves_pictures = false;  ///< As build/screens/bench-<budget>-<moment>.png, to set beside those of another build.
};

void SavePicture(const std::string& budget, std::string_view moment) {
  const std::filesystem::path folder = support::ProjectFolder() / "build" / "screens";
  std::filesystem::create_directories(folder);
  Renderer::SaveScreenshot(folder / fmt::format("bench-{}-{}.png", budget, moment));
}

/// Measures a figure of `scene` by day, as `by_day` does. The shelter is reached as a new game, and its first view
/// counts too: the figure is the worse of the two.
std::function<double()> Measured(const std::string& name, const char* scene, double (*by_day)(Figure), Figure figure,
                                 Limit limit, Way way = {}) {
  return [=] {
    PrepareToDraw(way.threads);
    const auto keep = [&](std::string_view moment) {
      if (way.saves_pictures) SavePicture(name, moment);
    };
    if (std::string_view(scene) != kShelter) {
      support::LoadScene(scene);
      const double figured = by_day(figure);
      keep("noon");
      return figured;
    }
    StartNewGame();
    Renderer::DrawFrame();
    const double first_view = figure();
    keep("midnight");
    const double day = by_day(figure);
    keep("noon");
    fmt::print("{:<32} {:>12.2f} at midnight, {:.2f} by day\n", name, first_view, day);
    return limit.is_ceiling ? std::max(first_view, day) : std::min(first_view, day);
  };
}

/// The game's own program in `scene`, started as a player starts it: its peak memory from the second start on.
std::function<double()> ProgramMemory(const std::string& name, const char* scene, DrawingThreads threads) {
  return [=] {
    const ProgramPeaks peaks = ProgramPeakMebibytes(scene, threads);
    fmt::print("{:<32} {:>12.2f} at the first start, {:.2f} at the second\n", name, peaks.first_start,
               peaks.second_start);
    return peaks.second_start;
  };
}

double DrawCalls() { return Renderer::Statistics().draw_calls; }

double Triangles() { return Renderer::Statistics().triangles; }

std::deque<Budget> SceneBudgets() {
  std::deque<Budget> budgets;
  for (const auto& [short_name, scene] : kScenes) {
    const std::string name = short_name;
    const auto add = [&](const std::string& budget, Limit limit, double (*by_day)(Figure), Figure figure,
                         Way way = {}) {
      budgets.emplace_back(budget, limit, Measured(budget, scene, by_day, figure, limit, way));
    };
    add("fps_" + name, AtLeast(30), AtNoon, PictureRate);
    add("fps_" + name + "_two_threads", AtLeast(30), AtNoon, PictureRate, {DrawingThreads::kTwo, true});
    add("draws_" + name, AtMost(300), WorstOfTheDay, DrawCalls);
    add("triangles_" + name, AtMost(40'000), WorstOfTheDay, Triangles);
    for (const auto& [suffix, threads] :
         {std::pair{"", DrawingThreads::kAll}, {"_two_threads", DrawingThreads::kTwo}}) {
      const std::string budget = "memory_" + name + suffix;
      budgets.emplace_back(budget, AtMost(240), ProgramMemory(budget, scene, threads));
    }
  }
  return budgets;
}

const Budget kStartUp("startup", AtMost(0.5), StartUpSeconds);
const Budget kShelterSpeed("shelter_speed", AtLeast(30), ShelterSpeed);
const std::deque<Budget> kSceneBudgets = SceneBudgets();

}  // namespace
