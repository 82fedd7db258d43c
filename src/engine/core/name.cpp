/*
 * Interns run-time text by its hash, in a table that is never destroyed, so `text_` stays valid.
 */
#include "engine/core/name.h"

#include <unordered_map>

#include "engine/core/immortal.h"

namespace engine {

Name::Name(std::string_view text) : hash_(HashOf(text)) {
  static Immortal<std::unordered_map<uint64_t, std::string>> texts;
  text_ = texts->try_emplace(hash_, text).first->second.c_str();
}

}  // namespace engine
