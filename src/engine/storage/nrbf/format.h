#pragma once

#include <bit>
#include <cstdint>

// The numbers of the MS-NRBF format, as far as they are used.
namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they lie");

enum class RecordType : uint8_t {
  kStreamHeader = 0,
  kClassWithId = 1,
  kClassWithMembersAndTypes = 5,
  kString = 6,
  kArray = 7,
  kReference = 9,
  kNull = 10,
  kEnd = 11,
  kLibrary = 12,
  kPrimitiveArray = 15,
  kStringArray = 17,
};

enum class BinaryType : uint8_t { kPrimitive = 0, kString = 1, kClass = 4, kStringArray = 6, kPrimitiveArray = 7 };

enum class PrimitiveType : uint8_t {
  kNone = 0,
  kBoolean = 1,
  kDouble = 6,
  kInt32 = 8,
  kInt64 = 9,
  kSingle = 11,
  kDateTime = 13,
};

inline constexpr int32_t kRootId = 1;
inline constexpr int32_t kLibraryId = 2;
inline constexpr int32_t kNoHeaderId = -1;
inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

inline constexpr uint8_t kSingleDimensionArray = 0;
inline constexpr int32_t kArrayRank = 1;

/// A date is 62 bits of ticks below two that say whether it is local.
inline constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
inline constexpr uint64_t kLocalTimeBits = uint64_t{2} << 62;

/// A text's length is written seven bits at a time, lowest first; the eighth says that more follow.
inline constexpr int kLengthBitsPerByte = 7;
inline constexpr uint8_t kLengthContinues = 0x80;

/// How many references may lie between the root and an object. Destroying a graph recurses that deep.
inline constexpr int kMaxDepth = 200;

}  // namespace engine::nrbf
