#pragma once

#include <string>
#include <vector>

#include "engine/scene/instances.h"
#include "world/objects/s_object.h"

namespace Thornvale {

/// Gives a kind of world object its data row and the queries over its live instances:
/// `class Plant : public Registered<Plant, PlantData, Craftable>`. The kind owns the list and hands it out from a
/// static `List()`. Ranges exclude their bound, and of equally near objects the oldest wins.
template <class Kind, class Data, class Base>
class Registered : public Base {
 public:
  engine::Ref<Data> data;

  static const std::vector<engine::Ref<Kind>>& GetAll() { return Kind::List().All(); }

  /// Whatever state they are in.
  static std::vector<engine::Ref<Kind>> GetAllOf(engine::Ref<Data> row) {
    return Kind::List().Where([row](engine::Ref<Kind> object) { return object->data == row; });
  }

  static engine::Ref<Kind> GetByUID(const std::string& uid) {
    if (uid.empty()) return nullptr;
    return Kind::List().First([&uid](engine::Ref<Kind> object) { return object->GetUID() == uid; });
  }

  static engine::Ref<Kind> GetNearest(engine::Vec3 pos, float range) {
    return Kind::List().Nearest(pos, range, [](engine::Ref<Kind> object) { return object->IsFindable(); });
  }

  static int CountInRange(engine::Vec3 pos, float range) {
    return Kind::List().CountInRange(pos, range, [](engine::Ref<Kind> object) { return object->IsCounted(); });
  }

  static int CountInRange(engine::Ref<Data> row, engine::Vec3 pos, float range) {
    return Kind::List().CountInRange(
        pos, range, [row](engine::Ref<Kind> object) { return object->data == row && object->IsCounted(); });
  }

  /// Whether `GetNearest` may answer with this object.
  virtual bool IsFindable() const { return true; }
  /// Whether `CountInRange` counts this object.
  virtual bool IsCounted() const { return true; }

 protected:
  void OnCreated() override {
    Base::OnCreated();
    Kind::List().Add(static_cast<Kind*>(this));
  }

  void OnDestroyed() override {
    Base::OnDestroyed();
    Kind::List().Remove(static_cast<Kind*>(this));
  }

 private:
  engine::Ref<IdData> Row() const override { return engine::Ref<IdData>::Unchecked(data); }
};

}  // namespace Thornvale
