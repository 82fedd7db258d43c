/*
 * Holds what drawn elements share: their described fields, their rectangle and a tint that is
 * computed from the clock when asked for, without a frame hook.
 */
#include "engine/ui/graphic.h"

#include "engine/prelude.h"
#include "engine/render/material.h"

namespace engine::ui {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color);
  type.Field("material", &Graphic::material);
  type.Field("takes_pointer", &Graphic::takes_pointer);
}

Ref<Rect> Graphic::GetRect() const { return Rect::Of(*Owner()); }

void Graphic::OnCreated() { Rect::Of(*Owner()); }

Color Graphic::Tint() const {
  if (fade_seconds_ <= 0) return tint_to_;
  return Lerp(tint_from_, tint_to_, (Time::Real() - fade_start_) / fade_seconds_);
}

void Graphic::FadeTint(Color target, float seconds) {
  // Repeating the same target does not restart a running fade; zero seconds still gets through and
  // ends it.
  if (target == tint_to_ && seconds > 0) return;
  // Must come before the other assignments, since Tint reads the fields that they overwrite.
  tint_from_ = Tint();
  tint_to_ = target;
  fade_start_ = Time::Real();
  fade_seconds_ = seconds;
}

}  // namespace engine::ui
