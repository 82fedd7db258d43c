#pragma once

#include <algorithm>
#include <array>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/reflect/describable.h"

namespace engine::ui {
class Rect;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

/// A push that is spread over `Distribution` physics steps.
struct UI_SpringForce {
  engine::Vec2 Force;
  int Distribution = 0;

  UI_SpringForce() = default;
  UI_SpringForce(engine::Vec2 force, int distribution) : Force(force), Distribution(std::max(distribution, 1)) {}

  static void Describe(engine::Type<UI_SpringForce>& type);
};

/// A damped spring whose position is the size of a rectangle. It starts at zero, so the rectangle grows into view.
class UI_Spring {
 public:
  struct Data {
    engine::Vec2 Stiffness;
    engine::Vec2 Damping;

    static Data Default() { return {engine::Vec2(0.1F), engine::Vec2(0.25F)}; }
    static void Describe(engine::Type<Data>& type);
  };

  float Scale = 1;      ///< Applied to the position whenever it moves.
  float LerpSpeed = 0;  ///< How fast the shown size follows; at once if 0.

  UI_Spring(engine::Ref<engine::ui::Rect> rectTransform, engine::Vec2 restPosition, float lerpSpeed)
      : LerpSpeed(lerpSpeed), m_RectTransform(rectTransform), m_RestPosition(restPosition) {}

  /// The shown size.
  engine::Vec2 Position() const { return m_LerpedPosition; }

  void Adjust(const Data& data);
  void Reset();

  void AddForce(engine::Vec2 force);
  void AddForce(const UI_SpringForce& force) { AddDistributedForce(force.Force, force.Distribution); }

  /// In equal parts: one now, and one in each of the following physics steps.
  void AddDistributedForce(engine::Vec2 force, int steps);

  /// For the owner to call from its own hooks.
  void OnPhysicsStep();
  void OnFrame();

  void UpdateSpring();
  void UpdatePosition();
  void UpdateTransform() const;

 private:
  static constexpr int kLongestDistribution = 100;

  engine::Vec2 m_Stiffness;
  engine::Vec2 m_Damping;
  engine::Ref<engine::ui::Rect> m_RectTransform;
  engine::Vec2 m_Position;
  engine::Vec2 m_LerpedPosition;
  engine::Vec2 m_RestPosition;
  engine::Vec2 m_Velocity;
  std::array<engine::Vec2, kLongestDistribution> m_DistributedForce{};  ///< The next step's share first.
};

}  // namespace Brackfell::UserInterface
