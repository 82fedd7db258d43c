#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Brackfell {

/// Sits on every pooled object and knows its pool.
class PoolableObject : public engine::Component {
 public:
  engine::Event<> OnUseEvent;
  engine::Event<> OnReleasedEvent;

  static void Describe(engine::Type<PoolableObject>& type);

  const std::string& PoolId() const { return m_PoolId; }
  void Init(std::string poolId);
  void OnUse() { OnUseEvent.Invoke(); }
  void OnReleased() { OnReleasedEvent.Invoke(); }

 private:
  bool m_Initialized = false;
  std::string m_PoolId;
};

}  // namespace Brackfell
