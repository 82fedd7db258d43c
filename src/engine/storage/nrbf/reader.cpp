/*
 * Decodes an MS-NRBF stream into the objects that a Shape describes. Read creates the root, and
 * each object record after the header fills a place that an earlier reference registered through
 * Await. Records and enums held by value are read where they stand, while lists, maps and shared
 * objects wait in targets_ until their id turns up. Input hands out the bytes and throws at the
 * first mismatch. A Reader serves one stream, since its tables and counters are not reset.
 */
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf/shape.h"

namespace engine::nrbf {
namespace {

using Kind = ValueType::Kind;

/// The bytes that are left of a stream. Nothing read through it can lie beyond their end.
class Input {
 public:
  explicit Input(std::string_view bytes) : rest_(bytes), size_(bytes.size()) {}

  bool AtEnd() const { return rest_.empty(); }

  void Require(bool condition, std::string_view otherwise) const {
    // The position is where reading stands now, which is behind a value that has already been
    // taken.
    if (!condition) throw Error(fmt::format("damaged stream at byte {}: {}", size_ - rest_.size(), otherwise));
  }

  template <class Value>
  Value Get() {
    Value value;
    // Copied rather than cast, because a value may lie at any address in the stream. An unknown
    // number in an enum survives this, so callers compare it with what they expect.
    std::memcpy(&value, Take(sizeof(Value)).data(), sizeof(Value));
    return value;
  }

  template <class Value>
  void Expect(Value expected, std::string_view otherwise) {
    Require(Get<Value>() == expected, otherwise);
  }

  bool GetBool() {
    // Read as a number first, since a bool must not hold any byte but 0 or 1.
    const auto byte = Get<uint8_t>();
    Require(byte <= 1, "neither true nor false");
    return byte == 1;
  }

  /// Every item takes a byte at least, so a count cannot ask for more memory than the stream's size warrants.
  size_t GetCount() {
    // A negative count reads as 2147483648 or more and so fails the check in any shorter stream.
    const auto count = Get<uint32_t>();
    Require(count <= rest_.size(), "more items than bytes");
    return count;
  }

  std::string_view GetText() {
    uint64_t length = 0;
    for (int shift = 0;; shift += kLengthBitsPerByte) {
      // The shifts are 0, 7, 14, 21 and 28, so five bytes are the limit. The bytes 0xAC 0x02 give
      // 44 + (2 << 7) = 300.
      Require(shift < 32, "a text's length does not end");
      const auto byte = Get<uint8_t>();
      length |= static_cast<uint64_t>(byte & ~kLengthContinues) << shift;
      if ((byte & kLengthContinues) == 0) return Take(length);
    }
  }

 private:
  std::string_view Take(uint64_t count) {
    // Checked first, because substr would quietly return fewer bytes.
    Require(count <= rest_.size(), "it ends too early");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::string_view rest_;
  size_t size_;
};

/// Reads one stream. It always knows from the described types what must come next, and the stream only gets to agree:
/// no name in it selects a type, and it recurses no deeper than those types hold one another by value.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}

  std::shared_ptr<void> Read(const Shape& shape) {
    std::shared_ptr<void> root = shape.type->create();
    // The header is read before Await runs. With depth_ still at -1, the root gets depth 0.
    Await(ReadHeader(), shape, root.get(), root);
    for (auto record = in_.Get<RecordType>(); record != RecordType::kEnd; record = in_.Get<RecordType>()) {
      ReadObject(record);
    }
    in_.Require(awaited_count_ == 0, "an object that is referred to is missing");
    in_.Require(in_.AtEnd(), "something follows its end");
    return root;
  }

 private:
  /// An object that has been referred to, and the place that it fills.
  struct Target {
    const Shape* shape;
    // Used only when the object's record arrives, so the place must not move until then.
    void* value;
    std::shared_ptr<void> shared;  ///< Null for a list or map, which has only one holder.
    int depth;
    bool filled = false;
  };

  /// The members of a class, in the order in which this stream has them.
  struct Layout {
    const Shape* shape;
    std::vector<const Member*> members;
  };

  /// Answers the root's id.
  int32_t ReadHeader() {
    constexpr std::string_view kForeign = "not an MS-NRBF stream";
    in_.Expect(RecordType::kStreamHeader, kForeign);
    const auto root_id = in_.Get<int32_t>();
    in_.Get<int32_t>();  // The id of the headers of a remote call.
    in_.Expect(kMajorVersion, kForeign);
    in_.Expect(kMinorVersion, kForeign);

    in_.Expect(RecordType::kLibrary, "no library record");
    library_id_ = in_.Get<int32_t>();
    // The library's name is skipped; only its id is compared later.
    in_.GetText();
    return root_id;
  }

  void ReadObject(RecordType record) {
    // Every record accepted here starts with its object's id, so that can be read before the kind
    // of record is checked.
    const auto id = in_.Get<int32_t>();
    const auto found = targets_.find(id);
    in_.Require(found != targets_.end() && !found->second.filled, "an object that nothing waits for");
    // The reference stays valid while nested reads add targets, since an unordered_map does not
    // move its elements.
    Target& target = found->second;
    target.filled = true;
    --awaited_count_;
    // Await places whatever this object refers to one level deeper.
    depth_ = target.depth;

    switch (target.shape->type->kind) {
      case Kind::kList: return ReadList(record, *target.shape, target.value);
      case Kind::kMap: return ReadMap(record, *target.shape, target.value);
      default: return ReadMembers(ReadLayout(record, id, *target.shape), target.value);
    }
  }

  void ReadValue(const Shape& shape, void* value) {
    switch (shape.type->kind) {
      case Kind::kBool: return Assign(value, in_.GetBool());
      case Kind::kInt: return Assign(value, in_.Get<int32_t>());
      case Kind::kInt64: return Assign(value, in_.Get<int64_t>());
      case Kind::kFloat: return Assign(value, in_.Get<float>());
      case Kind::kDouble: return Assign(value, in_.Get<double>());
      // The two highest bits, which tell the kind of time, are dropped.
      case Kind::kDateTime: return Assign(value, DateTime{static_cast<int64_t>(in_.Get<uint64_t>() & kTicksMask)});
      case Kind::kString: return Assign(value, ReadString());
      // An enum is stored as a class whose one member is its number.
      case Kind::kEnum: ReadCompleteLayout(shape); return shape.type->set_enum(value, in_.Get<int32_t>());
      // The id of a record held by value serves only to find its layout again; it never becomes a
      // target.
      case Kind::kRecord: return ReadMembers(ReadInlineLayout(shape), value);
      default: return ReadReference(shape, value);
    }
  }

  // The cast is unchecked, so each caller must pass exactly the C++ type that the kind stands for.
  template <class Value>
  static void Assign(void* target, Value value) {
    *static_cast<Value*>(target) = std::move(value);
  }

  std::string ReadString() {
    const auto record = in_.Get<RecordType>();
    // An absent text becomes an empty one. The ids of texts are not kept, so a reference to an
    // earlier text is refused.
    if (record == RecordType::kNull) return "";
    in_.Require(record == RecordType::kString, "a text was expected");
    in_.Get<int32_t>();  // Its id.
    return std::string(in_.GetText());
  }

  void ReadReference(const Shape& shape, void* holder) {
    const auto record = in_.Get<RecordType>();
    // Null resets the holder to a newly created value, which lives until assign has returned.
    if (record == RecordType::kNull) return shape.type->assign(holder, shape.type->create().get());
    in_.Require(record == RecordType::kReference, "a reference was expected");

    const auto id = in_.Get<int32_t>();
    // A list or map has one holder, so a second reference to its id fails in Await.
    if (shape.type->kind != Kind::kShared) return Await(id, shape, holder, nullptr);
    if (const auto known = targets_.find(id); known != targets_.end()) {
      in_.Require(known->second.shape == shape.element, "one object is referred to as two classes");
      return shape.type->adopt(holder, known->second.shared);
    }
    // The first reference creates the object, though its content comes later. Further references
    // adopt the same one, before or after it is filled, which also lets objects refer to each
    // other in a circle.
    void* const created = shape.type->emplace(holder);
    Await(id, *shape.element, created, shape.type->share(holder));
  }

  void Await(int32_t id, const Shape& shape, void* value, std::shared_ptr<void> shared) {
    // An object at depth 199 may still refer to one at 200, but that one can refer to nothing new.
    in_.Require(depth_ < kMaxDepth, "objects are nested too deeply");
    const bool is_new = targets_.try_emplace(id, Target{&shape, value, std::move(shared), depth_ + 1}).second;
    in_.Require(is_new, "two lists have one id");
    ++awaited_count_;
  }

  void ReadMembers(const Layout& layout, void* record) {
    for (const Member* member : layout.members) ReadValue(*member->shape, member->In(record));
  }

  void ReadList(RecordType record, const Shape& shape, void* list) {
    const size_t count = ReadArrayHeader(record, shape);
    // All items exist before the first is read, because a reference in one registers the address
    // of its place, which later growth could change.
    shape.type->resize(list, count);
    in_.Require(shape.type->size(list) == count, "an array of the wrong length");
    for (size_t i = 0; i < count; ++i) ReadValue(*shape.element, shape.type->item(list, i));
  }

  void ReadMap(RecordType record, const Shape& shape, void* map) {
    const size_t count = ReadArrayHeader(record, shape);
    const Shape& entry = *shape.element;
    const std::shared_ptr<void> key = shape.type->key->create();
    // Default entries must go, as the check for duplicate keys counts from zero.
    shape.type->clear(map);
    for (size_t i = 0; i < count; ++i) {
      ReadCompleteLayout(entry);
      ReadValue(*entry.members[0].shape, key.get());
      void* const value = shape.type->insert(map, key.get());
      // Inserting a known key leaves the size as it was: the third entry, with i = 2, must bring
      // it to 3.
      in_.Require(shape.type->size(map) == i + 1, "a map has a key twice");
      ReadValue(*entry.members[1].shape, value);
    }
  }

  /// Answers the number of items.
  size_t ReadArrayHeader(RecordType record, const Shape& shape) {
    constexpr std::string_view kOtherArray = "an array of another kind";
    in_.Require(record == shape.ArrayRecord(), kOtherArray);
    if (record == RecordType::kArray) {
      in_.Expect(kSingleDimensionArray, kOtherArray);
      in_.Expect(kArrayRank, kOtherArray);
    }
    const size_t count = in_.GetCount();
    // Only the general array names its items' type here; the other kinds imply it by their record
    // type.
    if (record == RecordType::kArray) in_.Expect(shape.element->binary_type, kOtherArray);
    ExpectTypeDetails(*shape.element);
    return count;
  }

  const Layout& ReadInlineLayout(const Shape& shape) {
    // Read into locals one by one, because the order in which call arguments are evaluated is not
    // fixed.
    const auto record = in_.Get<RecordType>();
    const auto id = in_.Get<int32_t>();
    return ReadLayout(record, id, shape);
  }

  /// For the classes that are no described records, whose members are all there and in order.
  void ReadCompleteLayout(const Shape& shape) {
    const std::vector<const Member*>& members = ReadInlineLayout(shape).members;
    // The pointers lead into one vector, so ascending addresses mean the declared order. As
    // ReadMemberList refuses duplicates, an equal count then means that both lists match.
    in_.Require(members.size() == shape.members.size() && std::ranges::is_sorted(members), "a member is missing");
  }

  const Layout& ReadLayout(RecordType record, int32_t id, const Shape& shape) {
    if (record == RecordType::kClassWithId) {
      const auto earlier = layouts_.find(in_.Get<int32_t>());
      // Shapes are compared by address, so a class must be described by one Shape object
      // throughout.
      in_.Require(earlier != layouts_.end() && earlier->second.shape == &shape, "an object of another class");
      return earlier->second;
    }
    in_.Require(record == RecordType::kClassWithMembersAndTypes, "a class was expected");
    in_.Require(in_.GetText() == shape.name, shape.name + " was expected");
    // A class may be spelled out more than once, each time under another id. Later records name
    // the one whose member order they follow.
    const auto [layout, is_new] = layouts_.try_emplace(id, Layout{&shape, ReadMemberList(shape)});
    in_.Require(is_new, "two objects have one id");
    return layout->second;
  }

  /// Members may be in any order, and those that an older version lacked keep their defaults.
  std::vector<const Member*> ReadMemberList(const Shape& shape) {
    std::vector<const Member*> members;
    for (size_t left = in_.GetCount(); left > 0; --left) {
      const auto member = std::ranges::find(shape.members, in_.GetText(), &Member::name);
      in_.Require(member != shape.members.end(), "an unknown member");
      in_.Require(std::ranges::count(members, &*member) == 0, "a member is listed twice");
      members.push_back(&*member);
    }
    // The stream groups these by kind: for members A and B come both names, both binary types,
    // then the details of A and of B.
    for (const Member* member : members) in_.Expect(member->shape->binary_type, kOtherType);
    for (const Member* member : members) ExpectTypeDetails(*member->shape);
    in_.Expect(library_id_, kOtherType);
    return members;
  }

  void ExpectTypeDetails(const Shape& shape) {
    if (shape.primitive != PrimitiveType::kNone) in_.Expect(shape.primitive, kOtherType);
    if (shape.binary_type == BinaryType::kClass) {
      in_.Require(in_.GetText() == shape.name, kOtherType);
      in_.Expect(library_id_, kOtherType);
    }
  }

  static constexpr std::string_view kOtherType = "a member of another type";

  Input in_;
  // Filled entries stay, so that later references find a shared object and a second record with
  // the same id is refused.
  std::unordered_map<int32_t, Target> targets_;
  std::unordered_map<int32_t, Layout> layouts_;  ///< By the id of the first object of the class.
  size_t awaited_count_ = 0;
  int32_t library_id_ = 0;
  int depth_ = -1;  ///< Of the object being read; the root's is 0.
};

}  // namespace
}  // namespace engine::nrbf

std::shared_ptr<void> engine::Nrbf::Read(const ValueType& type, std::string_view bytes) {
  // The Reader and its table of shared pointers are gone on return, which leaves the objects to
  // their holders in the graph.
  return nrbf::Reader(bytes).Read(nrbf::Shape::Of(type));
}
