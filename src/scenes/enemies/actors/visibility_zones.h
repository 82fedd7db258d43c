#pragma once

#include <vector>

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace Mirelock {

/// Whether a zone's value is a distance, or a factor on the viewer's own.
enum class VisibilityType { constant = 0, multiplier = 1 };
ENGINE_ENUM(VisibilityType, constant, multiplier);

/// A trigger that changes from how far those inside it are seen. It tells them when they enter and leave.
class VisibilityZone : public engine::Component, public engine::TriggerListener {
 public:
  VisibilityType Type;

  static void Describe(engine::Type<VisibilityZone>& type);

 protected:
  VisibilityZone(VisibilityType type, engine::Name enter, engine::Name leave)
      : Type(type), _enterMessage(enter), _leaveMessage(leave) {}

  float Resolve(float value, float viewDistance) const;

 private:
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
  void OnTriggerExit(engine::Ref<engine::Collider> other) override;

  engine::Name _enterMessage;
  engine::Name _leaveMessage;
};

/// A zone that shortens the view, less so for an alerted viewer.
class HidingZone : public VisibilityZone {
 public:
  float DefaultValue;
  float AlertValue;

  static void Describe(engine::Type<HidingZone>& type);

  float Offer(float viewDistance, bool isAlerted) const;

 protected:
  HidingZone(float calm, float alerted, engine::Name enter, engine::Name leave)
      : VisibilityZone(VisibilityType::constant, enter, leave), DefaultValue(calm), AlertValue(alerted) {}
};

/// Hides everyone in it.
class DarkZone : public HidingZone {
 public:
  DarkZone() : HidingZone(4, 10, "OnEnterDarkness", "OnLeaveDarkness") {}
};

/// Hides those who crouch in it.
class GrassZone : public HidingZone {
 public:
  GrassZone() : HidingZone(1, 6, "OnEnterGrass", "OnLeaveGrass") {}
};

/// Undoes darkness.
class LightZone : public VisibilityZone {
 public:
  float Value = 1;

  LightZone() : VisibilityZone(VisibilityType::multiplier, "OnEnterLight", "OnLeaveLight") {}

  static void Describe(engine::Type<LightZone>& type);

  float Offer(float viewDistance) const { return Resolve(Value, viewDistance); }
};

/// The zones in which something stands.
struct VisibilityZones {
  std::vector<engine::Ref<DarkZone>> dark;
  std::vector<engine::Ref<LightZone>> light;
  std::vector<engine::Ref<GrassZone>> grass;
};

}  // namespace Mirelock
