/*
 * Turns a described value into one NRBF stream held in a string. The object graph is written
 * breadth first through a queue: the root goes in first, and writing an object puts the lists,
 * maps and shared records it meets at the back, leaving only a reference with the id each was
 * given. `Shape` tells what to write, while the ids, the queue and the table of classes already
 * named belong to one `Writer`, which serves a single call.
 */
#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf/shape.h"

namespace engine::nrbf {
namespace {

using Kind = ValueType::Kind;

constexpr std::string_view kLibraryName = "Game";

/// A growing run of bytes. A save is tens of thousands of tiny appends, so each is kept to a test and a copy.
class Output {
 public:
  // Each value takes the width of the argument's own type, in the machine's byte order, so callers
  // must pass exactly sized values; a `size_t` count has to be cast to `int32_t` first.
  template <class... Values>
  void Put(Values... values) {
    char* place = Claim((sizeof(Values) + ...));
    ((std::memcpy(place, &values, sizeof(Values)), place += sizeof(Values)), ...);
  }

  // The length goes first, low bits first, seven to a byte, with the top bit set while more
  // follow: 300 becomes 0xAC, 0x02. It counts bytes, not characters.
  void PutText(std::string_view text) {
    size_t length = text.size();
    for (; length >= kLengthContinues; length >>= kLengthBitsPerByte)
      Put(static_cast<uint8_t>(length | kLengthContinues));
    Put(static_cast<uint8_t>(length));
    std::memcpy(Claim(text.size()), text.data(), text.size());
  }

  std::string Take() {
    bytes_.resize(size_);
    return std::move(bytes_);
  }

 private:
  // `bytes_.size()` is the room available and `size_` the part in use. With 10 of 16 bytes used, a
  // claim of 8 grows the room to 32 and returns the place at offset 10. The pointer holds only
  // until the next claim, which may move the buffer.
  char* Claim(size_t count) {
    if (size_ + count > bytes_.size()) bytes_.resize(std::max(size_ + count, 2 * bytes_.size()));
    return bytes_.data() + std::exchange(size_, size_ + count);
  }

  std::string bytes_;
  size_t size_ = 0;
};

/// Writes one stream. Records held by value stand where they are held; shared records, lists and maps are referred to
/// there, and follow later, each once.
class Writer {
 public:
  std::string Write(const Shape& shape, void* root) {
    out_.Put(RecordType::kStreamHeader, kRootId, kNoHeaderId, kMajorVersion, kMinorVersion);
    out_.Put(RecordType::kLibrary, kLibraryId);
    out_.PutText(kLibraryName);

    shared_ids_[root] = kRootId;
    for (waiting_.push_back({&shape, root, kRootId, 0}); !waiting_.empty(); waiting_.pop_front()) {
      WriteObject(waiting_.front());
    }
    out_.Put(RecordType::kEnd);
    return out_.Take();
  }

 private:
  /// An object that has been referred to and is still to be written.
  struct Waiting {
    const Shape* shape;
    void* value;
    int32_t id;
    int depth;
  };

  void WriteObject(Waiting object) {
    if (object.depth > kMaxDepth) throw Error("the records are nested too deeply to be saved");
    // Objects postponed while this one is written count from its depth; records held by value add
    // no level of their own.
    depth_ = object.depth;
    switch (object.shape->type->kind) {
      case Kind::kList: return WriteList(*object.shape, object.value, object.id);
      case Kind::kMap: return WriteMap(*object.shape, object.value, object.id);
      default: return WriteRecord(*object.shape, object.value, object.id);
    }
  }

  void WriteValue(const Shape& shape, void* value) {
    switch (shape.type->kind) {
      case Kind::kBool: return out_.Put(*static_cast<bool*>(value));
      case Kind::kInt: return out_.Put(*static_cast<int32_t*>(value));
      case Kind::kInt64: return out_.Put(*static_cast<int64_t*>(value));
      case Kind::kFloat: return out_.Put(*static_cast<float*>(value));
      case Kind::kDouble: return out_.Put(*static_cast<double*>(value));
      case Kind::kDateTime: return out_.Put((static_cast<DateTime*>(value)->ticks & kTicksMask) | kLocalTimeBits);
      case Kind::kString:
        out_.Put(RecordType::kString, NewId());
        return out_.PutText(*static_cast<std::string*>(value));
      case Kind::kEnum: WriteClassHeader(shape, NewInlineId()); return out_.Put(shape.type->get_enum(value));
      case Kind::kRecord: return WriteRecord(shape, value, NewInlineId());
      case Kind::kShared: return WritePointer(shape, value);
      default: return out_.Put(RecordType::kReference, Postpone(shape, value));
    }
  }

  // The pointer being written keeps the record alive after the local copy goes, so the queue can
  // hold a bare address. A shared record's id is stored before the record is written, so meeting
  // it again gives a reference. The record's shape is queued, not the pointer's, so one class
  // header serves records held either way.
  void WritePointer(const Shape& shape, void* pointer) {
    const std::shared_ptr<void> record = shape.type->share(pointer);
    if (!record) return out_.Put(RecordType::kNull);

    // Most records have one holder, besides the copy above, and so cannot be met again.
    if (record.use_count() == 2) return out_.Put(RecordType::kReference, Postpone(*shape.element, record.get()));
    const auto [known, is_new] = shared_ids_.try_emplace(record.get());
    if (is_new) known->second = Postpone(*shape.element, record.get());
    out_.Put(RecordType::kReference, known->second);
  }

  void WriteRecord(const Shape& shape, void* record, int32_t id) {
    WriteClassHeader(shape, id);
    for (const Member& member : shape.members) WriteValue(*member.shape, member.In(record));
  }

  void WriteList(const Shape& shape, void* list, int32_t id) {
    const size_t count = WriteArrayHeader(shape, list, id);
    for (size_t i = 0; i < count; ++i) WriteValue(*shape.element, shape.type->item(list, i));
  }

  void WriteMap(const Shape& shape, void* map, int32_t id) {
    WriteArrayHeader(shape, map, id);
    const Shape& entry = *shape.element;
    shape.type->for_each(map, [&](const void* key, void* value) {
      // An entry's shape has no `type`, so it cannot go through `WriteValue`; its two members are
      // taken in the order in which `EntryOf` lists them.
      WriteClassHeader(entry, NewInlineId());
      WriteValue(*entry.members[0].shape, const_cast<void*>(key));
      WriteValue(*entry.members[1].shape, value);
    });
  }

  // A list of Int32 gives the record type, id, count and item type; a list of texts ends after the
  // count, as texts have no details.
  size_t WriteArrayHeader(const Shape& shape, void* container, int32_t id) {
    const auto count = static_cast<int32_t>(shape.type->size(container));
    out_.Put(shape.ArrayRecord(), id);
    if (shape.ArrayRecord() == RecordType::kArray) {
      out_.Put(kSingleDimensionArray, kArrayRank, count, shape.element->binary_type);
    } else {
      out_.Put(count);
    }
    WriteTypeDetails(*shape.element);
    return count;
  }

  /// The first object of a class carries its name and members; later ones point to that.
  void WriteClassHeader(const Shape& shape, int32_t id) {
    if (shape.index >= first_of_class_.size()) first_of_class_.resize(shape.index + 1);
    int32_t& first = first_of_class_[shape.index];
    if (first != 0) return out_.Put(RecordType::kClassWithId, id, first);
    first = id;

    out_.Put(RecordType::kClassWithMembersAndTypes, id);
    out_.PutText(shape.name);
    out_.Put(static_cast<int32_t>(shape.members.size()));
    for (const Member& member : shape.members) out_.PutText(member.name);
    // The format wants all names, then all types, then all details, so these loops cannot be
    // merged into one.
    for (const Member& member : shape.members) out_.Put(member.shape->binary_type);
    for (const Member& member : shape.members) WriteTypeDetails(*member.shape);
    out_.Put(kLibraryId);
  }

  void WriteTypeDetails(const Shape& shape) {
    if (shape.primitive != PrimitiveType::kNone) out_.Put(shape.primitive);
    if (shape.binary_type == BinaryType::kClass) {
      out_.PutText(shape.name);
      out_.Put(kLibraryId);
    }
  }

  int32_t Postpone(const Shape& shape, void* value) {
    return waiting_.emplace_back(Waiting{&shape, value, NewId(), depth_ + 1}).id;
  }

  int32_t NewId() { return ++last_id_; }
  /// Negative, which the format allows for objects that nothing refers to.
  int32_t NewInlineId() { return -NewId(); }

  Output out_;
  std::deque<Waiting> waiting_;
  std::unordered_map<const void*, int32_t> shared_ids_;
  std::vector<int32_t> first_of_class_;  ///< By shape; 0 until one has been written.
  // Counting goes on from the library's id, so no later object takes that number. Inline ids use
  // up the same counter.
  int32_t last_id_ = kLibraryId;
  int depth_ = 0;
};

}  // namespace
}  // namespace engine::nrbf

std::string engine::Nrbf::Write(const ValueType& type, const void* root) {
  // The descriptors walk mutable values only; the writer changes none.
  return nrbf::Writer().Write(nrbf::Shape::Of(type), const_cast<void*>(root));
}
