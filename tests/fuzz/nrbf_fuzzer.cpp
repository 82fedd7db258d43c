// Any bytes must give an `Error` or a record, and such a record must survive being saved and read again. A save or a
// stream that the tests write makes a good seed.

#include <cstdint>
#include <cstdlib>

#include "../engine/storage/sample_records.h"
#include "data/save/player_data.h"
#include "engine/core/log.h"
#include "engine/storage/nrbf.h"

namespace {

using engine::Nrbf;

template <class Record>
void Check(std::string_view bytes) {
  std::shared_ptr<Record> record;
  try {
    record = Nrbf::Read<Record>(bytes);
  } catch (const engine::Error&) {
    return;
  }
  const std::string written = Nrbf::Write(*record);
  if (Nrbf::Write(*Nrbf::Read<Record>(written)) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check<sample::Farm>(bytes);
  Check<Thornvale::PlayerData>(bytes);
  return 0;
}
