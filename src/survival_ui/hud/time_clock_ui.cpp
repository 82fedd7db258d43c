/*
 * Reads the saved day and hour each frame and shows them as text and on a dial.
 */
#include "survival_ui/hud/time_clock_ui.h"

#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kNoon = 12;
constexpr float kMinutesPerHour = 60;

}  // namespace

ENGINE_REGISTER(TimeClockUI);

void TimeClockUI::Describe(Type<TimeClockUI>& type) {
  type.Field("day_txt", &TimeClockUI::day_txt).Required();
  type.Field("time_txt", &TimeClockUI::time_txt).Required();
  type.Field("clock_fill", &TimeClockUI::clock_fill).Required();
}

void TimeClockUI::OnFrame() {
  const std::shared_ptr<PlayerData> save = PlayerData::Get();
  const float hours = save->day_time;
  // An hour of 13.75 is 825 minutes, of which 45 remain past the full hours, so the text reads
  // 13:45.
  const int minutes = FloorToInt(std::fmod(hours * kMinutesPerHour, kMinutesPerHour));
  day_txt->text = std::to_string(save->day) + " :";
  time_txt->text = fmt::format("{}:{:02}", FloorToInt(hours), minutes);
  // The dial is half full at both 6 and 18, so the direction tells them apart. It changes when the
  // dial is full.
  clock_fill->fill = hours <= kNoon ? ui::Fill::kClockwise : ui::Fill::kCounterclockwise;
  clock_fill->fill_amount = 1 - std::abs(hours - kNoon) / kNoon;
}

}  // namespace Thornvale
