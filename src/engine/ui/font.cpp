/*
 * Finds the typeface of a font at its first use and keeps a pointer to it, so a later change of
 * the file has no effect.
 */
#include "engine/ui/font.h"

#include "engine/content/content.h"
#include "engine/ui/text/typeface.h"

namespace engine::ui {

ENGINE_REGISTER(Font);

void Font::Describe(Type<Font>& type) { type.Field("file", &Font::file); }

const Typeface& Font::GetTypeface() const {
  if (!typeface_)
    typeface_ =
        file.empty() ? &Typeface::Default() : &Typeface::Open((std::filesystem::path(Content::Root()) / file).string());
  return *typeface_;
}

}  // namespace engine::ui
