#pragma once

#include "scenes/enemies/body/motor_listeners.h"
#include "scenes/enemies/mind/ai_base.h"

namespace Mirelock {

/// Charges the threat and fights it hand to hand: runs up, guards, strikes, and backs off when too close.
class AIAssault : public AIBase, public ICharacterSuccessfulHitListener {
 public:
  float NonMeleeDistance = 8;  ///< A gunner charges only from further off, and stops here.
  float MaxMeleeDistance = 1.5F;
  float MinMeleeDistance = 1;
  int MeleeHits = 3;       ///< Blows landed before the assault ends.
  float MaxDuration = 20;  ///< Seconds.
  float TakeCoverChance = 0.5F;
  float MinBlockDuration = 2;  ///< Seconds of guarding before a strike.
  float MaxBlockDuration = 6;
  float PreHitFreezeDuration = 0.5F;
  float PostHitFreezeDuration = 0.5F;

  static void Describe(engine::Type<AIAssault>& type);

 private:
  /// What starts afresh with each assault.
  struct Bout {
    int hits = 0;
    float wait = 0;
    float preHitTime = 0;
    float postHitTime = 0;
    bool wasInMeleeRange = false;
    bool isGoingToHit = false;
  };

  void OnFrame() override;
  void OnSuccessfulHit(const Hit& hit) override;

  void AssaultCheck(engine::Vec3 position);
  void ToStartAssault(engine::Vec3 position);
  void ToStopAssault();
  void OnThreatPosition(engine::Vec3 position);
  void OnPositionUnreachable(engine::Vec3 position);

  bool HasMelee() const;
  void RunTo(engine::Vec3 position);
  void Duel(const Actor& threat);
  void GuardOrStrike(const Actor& threat);
  void KeepInReach(const Actor& threat);
  void PrepareStrike(const Actor& threat);
  bool StepBackFrom(const Actor& threat);
  void LeaveMeleeRange();

  bool _isAssaulting = false;
  engine::Vec3 _targetPosition;
  engine::Vec3 _threatPosition;
  Bout _bout;
  // These outlast an assault: one that is taken up again near the same threat goes on guarding where it left off.
  float _blockWait = 0;  ///< Seconds in reach since the last strike.
  bool _wasEverInMeleeRange = false;
};

/// Strikes whenever a threat that it sees is within reach.
class AIMelee : public AIBase {
 public:
  float Distance = 0.8F;

  static void Describe(engine::Type<AIMelee>& type);

 private:
  void OnFrame() override;
};

}  // namespace Mirelock
