// What every playable scene may cost, seen from where the player starts.

#include <sys/resource.h>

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

/// Draws the scene with its interface at noon, when the sun casts shadows, and takes a figure from it.
std::function<double()> Drawn(const char* scene, double (*figure)()) {
  return [=] {
    constexpr float kNoon = 12;
    constexpr float kDawnSeconds = 5;
    PrepareToDraw();
    support::LoadScene(scene);
    if (const auto save = Thornvale::PlayerData::Get()) save->day_time = kNoon;
    support::StepSeconds(kDawnSeconds);
    Renderer::DrawFrame();
    return figure();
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
    budgets.emplace_back("draws_" + name, AtMost(300), Drawn(scene, DrawCalls));
    budgets.emplace_back("triangles_" + name, AtMost(40'000), Drawn(scene, Triangles));
    budgets.emplace_back("memory_" + name, AtMost(250), Drawn(scene, PeakMebibytes));
  }
  return budgets;
}

const Budget kStartUp("startup", AtMost(0.5), StartUpSeconds);
const Budget kShelterSpeed("shelter_speed", AtLeast(30), ShelterSpeed);
const std::deque<Budget> kSceneBudgets = SceneBudgets();

}  // namespace
