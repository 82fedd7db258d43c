/*
 * Puts a system message on screen and into the record. LogOfSystem finds the scene's list, then
 * f_系统消息 makes a line from the template, logs its text and starts its Fade. ShowWholeLines runs
 * when a line comes and again when one has faded, so hidden older lines can return once there is
 * room.
 */
#include "frontend/messages/message.h"

#include <algorithm>

#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "frontend/messages/message_log.h"

using namespace engine;

namespace {

constexpr float kLongestSeconds = 10;
constexpr float kInvisibleAlpha = 0.01F;
constexpr float kFitTolerance = 0.5F;  ///< Canvas units that a line may reach beyond the list and still count as whole.

}  // namespace

ENGINE_REGISTER(Message);

void Message::Describe(Type<Message>& type) {
  type.Field("countMax", &Message::countMax);
  type.Field("content", &Message::content).Required();
  type.Field("infoTemplate", &Message::infoTemplate).Required();
  type.Field("systemTime", &Message::systemTime);
}

void Message::LogOfSystem(const std::string& text, float time) {
  if (const Ref<Message> list = Instance()) list->f_系统消息(text, time);
}

void Message::f_系统消息(const std::string& text, float time) {
  Owner()->MakeLastSibling();
  const Ref<ui::Text> line = Instantiate(infoTemplate, content->Owner());
  line->Owner()->SetActive(true);

  const auto save = Thornvale::PlayerData::Get();
  // The text has to be set before ShowWholeLines, which measures the line's height.
  line->text = fmt::format("{}:{}<color=#34FFE6> 系统：</color>{}", save->day, save->f_显示当天时间(), text);
  L_消息记录::Add(line->text);
  ShowWholeLines();
  // A time of 1 becomes 3 seconds, and 20 becomes 10.
  StartRoutine(Fade(line->GetComponent<ui::CanvasGroup>(), Clamp(time, kUsualSeconds, kLongestSeconds)));
}

void Message::ShowWholeLines() {
  content->RebuildLayout();
  const float room = ui::Rect::Of(*Owner())->Size().y;
  const Ref<ui::Column> column = content->GetComponent<ui::Column>();
  const float spacing = column ? column->spacing : 0;
  float used = 0;
  bool full = false;
  std::vector<Ref<SceneObject>> lines = content->Owner()->Children();
  std::ranges::reverse(lines);  // Newest first.
  for (const Ref<SceneObject>& line : lines) {
    const Ref<ui::CanvasGroup> group = line->GetComponent<ui::CanvasGroup>();
    if (line == infoTemplate->Owner() || !group || group->alpha <= kInvisibleAlpha) continue;
    const float height = ui::Rect::Of(*line)->Size().y + (used > 0 ? spacing : 0);
    full = full || (used > 0 && used + height > room + kFitTolerance);
    line->SetActive(!full);
    if (!full) used += height;
  }
}

Routine Message::Fade(Ref<ui::CanvasGroup> line, float seconds) {
  co_await NextFrame();
  const double start = Time::PreciseReal();
  while (line->alpha > kInvisibleAlpha) {
    // Over 3 seconds, alpha is 0.5 after 1.5 seconds.
    line->alpha = Clamp01(1 - static_cast<float>(Time::PreciseReal() - start) / seconds);
    co_await NextFrame();
  }
  // The faded line may still be among the children afterwards, but its alpha keeps ShowWholeLines
  // from counting it.
  Destroy(line->Owner());
  ShowWholeLines();
}
