#include "engine/ui/graphic.h"

#include "engine/prelude.h"

namespace engine::ui {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color);
  type.Field("takes_pointer", &Graphic::takes_pointer);
}

Ref<Rect> Graphic::GetRect() const { return Rect::Of(*Owner()); }

void Graphic::OnCreated() { Rect::Of(*Owner()); }

Color Graphic::Tint() const {
  if (fade_seconds <= 0) return tint_to;
  return Lerp(tint_from, tint_to, (Time::Real() - fade_start) / fade_seconds);
}

void Graphic::FadeTint(Color target, float seconds) {
  if (target == tint_to && seconds > 0) return;
  tint_from = Tint();
  tint_to = target;
  fade_start = Time::Real();
  fade_seconds = seconds;
}

}  // namespace engine::ui
