#include "frontend/messages/message.h"

#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "frontend/messages/message_log.h"

using namespace engine;

namespace {

constexpr float kLongestSeconds = 10;
constexpr float kInvisibleAlpha = 0.01F;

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
  line->text = fmt::format("{}:{}<color=#34FFE6> 系统：</color>{}", save->day, save->f_显示当天时间(), text);
  L_消息记录::Add(line->text);
  StartRoutine(Fade(line->GetComponent<ui::CanvasGroup>(), Clamp(time, kUsualSeconds, kLongestSeconds)));
}

Routine Message::Fade(Ref<ui::CanvasGroup> line, float seconds) {
  co_await NextFrame();
  const double start = Time::PreciseReal();
  while (line->alpha > kInvisibleAlpha) {
    line->alpha = Clamp01(1 - static_cast<float>(Time::PreciseReal() - start) / seconds);
    co_await NextFrame();
  }
  Destroy(line->Owner());
}
