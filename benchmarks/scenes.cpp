// What every playable scene may cost, seen from where the player starts.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <deque>

#include "budget.h"
#include "data/save/player_data.h"
#include "engine/render/renderer.h"
#include "rates.h"
#include "support/fixture.h"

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

constexpr float kNoon = 12;
constexpr float kSettleSeconds = 5;

/// Loads the scene with its interface at `hour` and lets it settle.
void LoadAt(const char* scene, float hour) {
  PrepareToDraw();
  support::LoadScene(scene);
  if (const auto save = Thornvale::PlayerData::Get()) save->day_time = hour;
  support::StepSeconds(kSettleSeconds);
}

/// Draws the scene at noon, when the sun casts shadows, and takes a figure from it.
std::function<double()> Drawn(const char* scene, double (*figure)()) {
  return [=] {
    LoadAt(scene, kNoon);
    Renderer::DrawFrame();
    return figure();
  };
}

/// The most that a figure reaches over the hours of daylight. Where the sun follows the clock, its shadows fall
/// another way each hour and reach other things; elsewhere every hour is the same.
std::function<double()> WorstOfTheDay(const char* scene, double (*figure)()) {
  constexpr float kFirstHour = 6;
  constexpr int kSteps = 47;  // Quarter hours to half past five, when the sun begins to fade.
  constexpr float kStepHours = 0.25F;
  return [=] {
    LoadAt(scene, kFirstHour);
    double worst = 0;
    for (int step = 0; step < kSteps; ++step) {
      if (const auto save = Thornvale::PlayerData::Get()) save->day_time = kFirstHour + kStepHours * step;
      support::Step();  // The sun turns to the hour.
      Renderer::DrawFrame();
      worst = std::max(worst, figure());
    }
    return worst;
  };
}

double DrawCalls() { return Renderer::Statistics().draw_calls; }

double Triangles() { return Renderer::Statistics().triangles; }

double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

std::deque<Budget> SceneBudgets() {
  std::deque<Budget> budgets;
  for (const auto& [short_name, scene] : kScenes) {
    const std::string name = short_name;
    budgets.emplace_back("fps_" + name, AtLeast(30), Drawn(scene, PictureRate));
    budgets.emplace_back("draws_" + name, AtMost(300), WorstOfTheDay(scene, DrawCalls));
    budgets.emplace_back("triangles_" + name, AtMost(40'000), WorstOfTheDay(scene, Triangles));
    budgets.emplace_back("memory_" + name, AtMost(250), Drawn(scene, PeakMebibytes));
  }
  return budgets;
}

const Budget kStartUp("startup", AtMost(0.5), StartUpSeconds);
const Budget kShelterSpeed("shelter_speed", AtLeast(30), ShelterSpeed);
const std::deque<Budget> kSceneBudgets = SceneBudgets();

}  // namespace
