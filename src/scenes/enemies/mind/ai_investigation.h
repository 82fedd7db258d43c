#pragma once

#include <optional>

#include "scenes/enemies/mind/ai_base.h"

namespace Mirelock {

class Cover;

/// Walks to one suspicious place until it is reached or seen. A place by a cover is looked at from the hiding side.
class AIInvestigation : public AIBase {
 public:
  float VerifyDistance = 10;
  float VerifyHeight = 0.3F;  ///< This far above the place must be seen.
  float VerifyRadius = 1;     ///< From this near there is no need to look.
  float FieldOfView = 90;
  float CoverOffset = 2;  ///< How far past a cover's end the way round it leads.
  float CoverSearchDistance = 3;

  static void Describe(engine::Type<AIInvestigation>& type);

 private:
  void OnFrame() override;

  void ToInvestigatePosition(engine::Vec3 position);
  void ToStopInvestigation();
  void InvestigationCheck();
  void OnPositionUnreachable(engine::Vec3 position);

  bool IsOnHidingSideOf(engine::Vec3 place) const;
  engine::Vec3 FindApproach() const;
  void WalkTo(engine::Vec3 place);
  bool IsVerified(engine::Vec3 place) const;
  void Finish();

  engine::Vec3 _positionAskedToInvestigate;
  engine::Vec3 _positionToInvestigate;  ///< The same, or the nearest place at a cover by it.
  engine::Ref<Cover> _coverToInvestigate;
  engine::Vec3 _approachPosition;
  std::optional<engine::Vec3> _walkingTo;
  float _verifyDistance = 0;
  bool _isInvestigating = false;
  bool _hasReachedCoverLine = false;
};

}  // namespace Mirelock
