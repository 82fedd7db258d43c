/*
 * Draws integers, bytes and short text ids from one shared stream, which is seeded from the clock
 * on first use.
 */
#include "fps/core/util/id_generator.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kStringIdLength = 5;

RandomStream& Stream() {
  static RandomStream stream(static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return stream;
}

}  // namespace

int IdGenerator::GenerateIntegerId() { return Stream().Range(-kIdLimit, kIdLimit); }

std::string IdGenerator::GenerateStringId() {
  std::string id;
  // 256 is a multiple of the 64 digits, so the remainder favours none of them. A byte of 200 gives
  // 8, the digit "I".
  for (const std::uint8_t byte : GetRandom(kStringIdLength)) id += kBase64Digits[byte % kBase64Digits.size()];
  return id;
}

std::vector<std::uint8_t> IdGenerator::GetRandom(int count) {
  // A negative count gives an empty list.
  std::vector<std::uint8_t> bytes(std::max(count, 0));
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(Stream().Next());
  return bytes;
}

}  // namespace Brackfell
