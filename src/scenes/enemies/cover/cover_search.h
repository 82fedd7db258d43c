#pragma once

#include <optional>
#include <vector>

#include "scenes/enemies/cover/cover_settings.h"
#include "scenes/enemies/cover/cover_state.h"

namespace Mirelock {

/// The covers around a body, and which of them it could take.
class CoverSearch {
 public:
  /// The cover on a collider's object, if any.
  static engine::Ref<Cover> GetCover(engine::Ref<engine::SceneObject> object);

  /// Gathers the covers around the feet at `position`.
  void Update(const CoverState& current, engine::Vec3 position, engine::Vec3 head, float capsuleRadius,
              const CoverSettings& settings);
  void Clear() { _covers.clear(); }

  /// The cover that the body stands at, if any.
  engine::Ref<Cover> FindClosest() const;
  /// The nearest place behind a low cover that is close enough to crouch by.
  std::optional<engine::Vec3> FindClosestCrouchPosition() const;

 private:
  bool doesCoverFit(const Cover& cover, bool checkDistance) const;

  engine::Ref<Cover> _current;
  engine::Vec3 _position;
  engine::Vec3 _head;
  float _capsuleRadius = 0;
  CoverSettings _settings;
  std::vector<engine::Ref<Cover>> _covers;
};

}  // namespace Mirelock
