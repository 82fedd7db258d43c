#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Brackfell {

/// Identifiers, drawn from a stream of their own so that they leave the game's seeded numbers alone.
namespace IdGenerator {

inline constexpr int kIdLimit = 9'999'999;

/// From -`kIdLimit` up to, but not including, `kIdLimit`.
int GenerateIntegerId();
/// Five characters of the Base64 alphabet.
std::string GenerateStringId();
std::vector<std::uint8_t> GetRandom(int count);

}  // namespace IdGenerator

}  // namespace Brackfell
