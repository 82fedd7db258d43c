#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// An identifier that compares as one integer: a message, a method, an animator parameter. A literal is hashed by the
/// compiler; other text is interned when the name is made, so make it once and keep it.
class Name {
 public:
  constexpr Name() = default;
  template <size_t N>
  consteval Name(const char (&literal)[N]) : hash_(HashOf({literal, N - 1})), text_(literal) {}
  Name(const std::string& text) : Name(std::string_view(text)) {}
  explicit Name(std::string_view text);

  constexpr uint64_t Hash() const { return hash_; }
  constexpr std::string_view Text() const { return text_; }
  constexpr bool IsEmpty() const { return *text_ == '\0'; }

  friend constexpr bool operator==(Name a, Name b) { return a.hash_ == b.hash_; }

 private:
  /// FNV-1a.
  static constexpr uint64_t HashOf(std::string_view text) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char letter : text) hash = (hash ^ static_cast<uint8_t>(letter)) * 1099511628211ULL;
    return hash;
  }

  uint64_t hash_ = HashOf("");
  const char* text_ = "";
};

}  // namespace engine

template <>
struct std::hash<engine::Name> {
  size_t operator()(engine::Name name) const noexcept { return name.Hash(); }
};
