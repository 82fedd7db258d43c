/*
 * Pulls a two-axis spring toward its rest position and writes the result to a rectangle as its
 * size. Physics steps change velocity and position, while frames smooth and apply what those left,
 * so the owner has to call both hooks.
 */
#include "fps/ui/kit/ui_spring.h"

#include "engine/prelude.h"
#include "engine/ui/rect.h"

using namespace engine;

namespace Brackfell::UserInterface {

void UI_SpringForce::Describe(Type<UI_SpringForce>& type) {
  type.Field("Force", &UI_SpringForce::Force);
  type.Field("Distribution", &UI_SpringForce::Distribution);
}

void UI_Spring::Data::Describe(Type<Data>& type) {
  type.Field("Stiffness", &Data::Stiffness);
  type.Field("Damping", &Data::Damping);
}

void UI_Spring::Adjust(const Data& data) {
  m_Stiffness = data.Stiffness;
  m_Damping = data.Damping;
}

void UI_Spring::Reset() {
  m_Position = m_Velocity = Vec2(0);
  m_DistributedForce.fill(Vec2(0));
}

void UI_Spring::AddForce(Vec2 force) {
  m_Velocity += force;
  UpdatePosition();
}

void UI_Spring::AddDistributedForce(Vec2 force, int steps) {
  // A count of 0 becomes 1, which applies the whole force now. A force of 10 over 5 steps adds 2
  // now and 2 to each of the first four waiting entries.
  steps = ClampInt(steps, 1, kLongestDistribution);
  const Vec2 share = force / static_cast<float>(steps);
  AddForce(share);
  for (int i = 0; i < steps - 1; ++i) m_DistributedForce[i] += share;
}

void UI_Spring::OnPhysicsStep() {
  if (Length(m_DistributedForce.front()) >= kTinyLength) {
    AddForce(m_DistributedForce.front());
    std::shift_left(m_DistributedForce.begin(), m_DistributedForce.end(), 1);
    m_DistributedForce.back() = Vec2(0);
  }
  UpdateSpring();
  UpdatePosition();
}

void UI_Spring::OnFrame() {
  m_LerpedPosition = LerpSpeed > 0 ? Lerp(m_LerpedPosition, m_Position, Time::Delta() * LerpSpeed) : m_Position;
  UpdateTransform();
}

void UI_Spring::UpdateSpring() {
  // From 0 toward 100, with stiffness 0.1 and damping 0.25, the velocity becomes 10, then 7.5. No
  // delta time enters, so the pace depends on the physics rate.
  m_Velocity += (m_RestPosition - m_Position) * m_Stiffness;
  m_Velocity *= Vec2(1) - m_Damping;
}

void UI_Spring::UpdatePosition() {
  m_Position = (m_Position + m_Velocity) * Scale;
  for (const int axis : {0, 1}) {
    // Each position builds on the last, so a NaN left here would carry over into the next ones.
    if (std::isnan(m_Position[axis])) m_Position[axis] = 0;
  }
}

void UI_Spring::UpdateTransform() const { m_RectTransform->SetSize(m_LerpedPosition); }

}  // namespace Brackfell::UserInterface
