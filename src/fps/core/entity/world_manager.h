#pragma once

#include "fps/core/entity/singleton.h"

namespace Brackfell {

/// Says where north is.
class WorldManager : public Singleton<WorldManager> {
 public:
  float m_NorthAngleDirection = 0;  ///< Degrees to the right of the world's forward axis.

  static void Describe(engine::Type<WorldManager>& type);

  engine::Vec3 NorthDirection() const { return GetNorthDirection(); }
  engine::Vec3 GetNorthDirection() const;
};

}  // namespace Brackfell
