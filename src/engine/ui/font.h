#pragma once

#include <string>

#include "engine/content/asset.h"

namespace engine::ui {

class Typeface;

/// A font for texts. Characters that it lacks come from the default font and the emoji.
class Font : public Asset {
 public:
  std::string file;  ///< Below the content folder; the default font if empty.

  static void Describe(Type<Font>& type);

  const Typeface& GetTypeface() const;

 private:
  mutable const Typeface* typeface_ = nullptr;
};

}  // namespace engine::ui
