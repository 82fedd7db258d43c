/*
 * Tests the binary record format from both sides: bytes built by hand are compared with what Write
 * produces or are fed to Read, and full records go through both. Records are compared by their
 * JSON text, which spares them an equality operator. Altered, shortened and deeply nested streams
 * must end in an Error or in a usable record.
 */
#include "engine/storage/nrbf.h"

#include "engine/storage/json.h"
#include "engine/storage/sample_records.h"
#include "support/fixture.h"

namespace engine {
namespace {

using namespace std::string_literals;
using namespace sample;

template <class Record>
std::string Json(const Record& record) {
  return ToJson(ValueTypeOf<Record>(), &record);
}

std::string Int32(int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof(value)}; }
// The length goes into a single byte, which suits the short names used here. The 200-character
// name in FullFarm is covered by the round trip instead.
std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }

// Put together by hand from the format's definition.
const std::string kStart = "\x00"s + Int32(1) + Int32(-1) + Int32(1) + Int32(0) + "\x0c" + Int32(2) + Text("Game");

TEST(Nrbf, WritesTheRecordsThatTheFormatDefines) {
  // Ids tie the parts together: the reference to 5 in the values is met by the array that starts
  // with id 5, and the 20 is the number of Mood::Wild.
  const std::string expected =
      kStart +
      // The root: its class, member names, member types with their details, and library.
      "\x05" + Int32(1) + Text("sample.Animal") + Int32(3) + Text("name") + Text("mood") + Text("young") +
      "\x01\x04\x04" + Text("sample.Mood") + Int32(2) + Text("sample.Animal[]") + Int32(2) + Int32(2) +
      // Its values: a string, an enumeration in place, and a reference.
      "\x06" + Int32(3) + Text("ox") + "\x05" + Int32(-4) + Text("sample.Mood") + Int32(1) + Text("value__") +
      "\x00\x08"s + Int32(2) + Int32(20) + "\x09" + Int32(5) +
      // The array that was referred to, and the end.
      "\x07" + Int32(5) + "\x00"s + Int32(1) + Int32(0) + "\x04" + Text("sample.Animal") + Int32(2) + "\x0b";

  EXPECT_EQ(Nrbf::Write(Animal{"ox", Mood::Wild}), expected);
}

TEST(Nrbf, ReadsBackValuesOrderAndSharing) {
  const auto farm = Nrbf::Read<Farm>(Nrbf::Write(FullFarm()));

  EXPECT_EQ(Json(*farm), Json(FullFarm()));
  EXPECT_THAT(farm->animals.Keys(), testing::ElementsAre("z", "gone", "a"));
  // Compares pointers, not contents: the one animal stored under two members must come back as one
  // object.
  EXPECT_EQ(farm->animals.Get("z"), farm->favourite);
  EXPECT_EQ(farm->founded, DateTime::Of(2024, 3, 5, 6));
}

TEST(Nrbf, MembersThatAnOlderVersionLackedKeepTheirDefaults) {
  // The class lists y as its single member. Its four bytes, lowest first, are 0x40200000, the
  // float 2.5, while x is left at 0.
  const std::string only_y = kStart + "\x05" + Int32(1) + Text("sample.Point") + Int32(1) + Text("y") + "\x00\x0b"s +
                             Int32(2) + "\x00\x00\x20\x40"s + "\x0b";

  EXPECT_EQ(Json(*Nrbf::Read<Point>(only_y)), R"({"x":0,"y":2.5})");
}

TEST(Nrbf, RefusesAnotherRootAndAStreamOfTheWrongLength) {
  const std::string bytes = Nrbf::Write(FullFarm());

  EXPECT_THROW(Nrbf::Read<Animal>(bytes), Error);
  EXPECT_THROW(Nrbf::Read<Farm>(bytes + '\0'), Error);
  // Starts with the empty stream and ends one byte short of the whole.
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(Nrbf::Read<Farm>(bytes.substr(0, length)), Error) << length;
  }
}

TEST(Nrbf, AChangedByteGivesAnErrorOrARecordThatCanBeSavedAgain) {
  const std::string bytes = Nrbf::Write(FullFarm());
  for (size_t i = 0; i < bytes.size(); ++i) {
    for (const char wrong : {'\x00', '\x01', '\x09', '\x0a', '\x7f', '\xff'}) {
      std::string damaged = bytes;
      damaged[i] = wrong;
      std::shared_ptr<Farm> farm;
      try {
        farm = Nrbf::Read<Farm>(damaged);
      } catch (const Error&) {
        // Refusal is a valid outcome, but just as an Error; another exception type would fail the
        // test. Some changes merely alter a value, or put back the byte that was there, and then
        // the record must survive another round.
        continue;
      }
      EXPECT_NO_THROW(Nrbf::Read<Farm>(Nrbf::Write(*farm))) << i;
    }
  }
}

TEST(Nrbf, BoundsNestingBothWays) {
  const auto lineage = [](int generations) {
    Animal eldest;
    // The pointer into young stays valid because each vector receives a single element and so
    // never reallocates under it.
    for (Animal* last = &eldest; generations > 0; --generations) last = &last->young.emplace_back();
    return eldest;
  };
  EXPECT_NO_THROW(Nrbf::Read<Animal>(Nrbf::Write(lineage(100))));
  EXPECT_THROW(Nrbf::Write(lineage(1000)), Error);

  // The stream of one animal up to its array of young, which is then made to hold one animal after another.
  std::string bytes = Nrbf::Write(Animal());
  bytes.resize(bytes.rfind("\x07" + Int32(5)));
  // Each round adds an array of one animal whose young refer to the array with the next id. The
  // animal reuses the class layouts already given under ids 1 and -4, has no name, and has mood 0.
  for (int id = 5; id < 1000; ++id) {
    bytes += "\x07" + Int32(id) + "\x00"s + Int32(1) + Int32(1) + "\x04" + Text("sample.Animal") + Int32(2);
    bytes += "\x01" + Int32(-id) + Int32(1) + "\x0a\x01" + Int32(-id) + Int32(-4) + Int32(0) + "\x09" + Int32(id + 1);
  }
  // The last reference, to 1000, has no target and the stream has no end record, so the message is
  // checked to show that depth stopped the reader first.
  EXPECT_THAT([&] { Nrbf::Read<Animal>(bytes); }, testing::ThrowsMessage<Error>(testing::HasSubstr("too deeply")));
}

TEST(Json, ReadsBackThroughTheContentParser) {
  const Node farm = Content::Parse(Json(FullFarm()), "farm");

  EXPECT_EQ(farm.Find("names")->Items()[1].Text(), "牛\"\n");
  EXPECT_EQ(farm.Find("places")->Find("Wild")->Items()[1].Find("x")->AsInt(), 3);
}

}  // namespace
}  // namespace engine
