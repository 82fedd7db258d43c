/*
 * Keeps the slot table behind all weak references. Each object takes a slot and a fresh serial
 * when it is made, and gives the slot back when it expires. A handle stores both numbers and
 * resolves only while the slot still holds its serial, so reusing a slot does not revive old
 * handles.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"

namespace engine {

/// Every live object, by slot. Slot 0 stays empty, so that following an empty handle needs no extra test.
struct Handle::Table {
  static constexpr Slot kEmptySlot{nullptr, 0};

  static Table& Get() {
    static Immortal<Table> table;
    return *table;
  }

  std::vector<Slot> slots{kEmptySlot};
  std::vector<uint32_t> free_slots;
  uint32_t last_serial = 0;
};

// Set at compile time, so handles can be followed before the first object has created the table.
constinit const Handle::Slot* Handle::slots_ = &Handle::Table::kEmptySlot;

void Handle::ThrowEmpty(const std::type_info& pointer_type) {
  std::string name = NameOfType(pointer_type);
  // Drops the `*` at the end of the pointer type's name.
  name.pop_back();
  throw Error("used an empty reference to " + name);
}

Object::Object() {
  Handle::Table& table = Handle::Table::Get();
  if (table.free_slots.empty()) {
    handle_.slot_ = static_cast<uint32_t>(table.slots.size());
    table.slots.emplace_back();
    // Growth may have moved the array, and handles read it through this pointer.
    Handle::slots_ = table.slots.data();
  } else {
    handle_.slot_ = table.free_slots.back();
    table.free_slots.pop_back();
  }
  handle_.serial_ = ++table.last_serial;
  table.slots[handle_.slot_] = {this, handle_.serial_};
}

Object::~Object() { Expire(); }

void Object::Expire() {
  // After an early `Expire` the destructor calls this again; without the test the slot would be
  // freed twice.
  if (!handle_) return;
  Handle::Table& table = Handle::Table::Get();
  table.slots[handle_.slot_] = {};
  table.free_slots.push_back(handle_.slot_);
}

size_t Object::LiveCount() {
  const Handle::Table& table = Handle::Table::Get();
  // Slot 0 is neither free nor used: 5 slots with 1 free make 3 live objects.
  return table.slots.size() - table.free_slots.size() - 1;
}

std::vector<Handle> Object::Live() {
  const Handle::Table& table = Handle::Table::Get();
  std::vector<Handle> live;
  live.reserve(LiveCount());
  for (const Handle::Slot& slot : table.slots) {
    if (slot.object) live.push_back(slot.object->GetHandle());
  }
  return live;
}

std::string NameOfType(const std::type_info& type) {
  // The demangled name is allocated with `malloc`, hence `free`. It is null on failure, and then
  // the raw name serves.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace engine
