#pragma once

#include "scenes/enemies/mind/ai_base.h"

namespace Mirelock {

class Cover;

/// One piece of news about a threat.
struct ThreatReport {
  engine::Ref<Actor> threat;  ///< May be empty, for a noise without a source.
  engine::Vec3 position;
  engine::Ref<Cover> cover;
  float time = 0;
  bool isVisible = false;
  bool isHeard = false;
  bool isActual = false;  ///< The position is exact, not a guess.
  bool isSeenByFriend = false;
};

/// What an enemy believes about its threat: who, where, how surely and since when.
class BaseBrain : public AIBase {
 public:
  static void Describe(engine::Type<BaseBrain>& type);

  engine::Ref<Actor> Threat() const { return _known.threat; }
  engine::Ref<Actor> ForgottenThreat() const { return _forgottenThreat; }
  bool HasLiveThreat() const;
  engine::Vec3 LastKnownThreatPosition() const { return _known.position; }
  float LastSeenThreatTime() const { return _known.time; }
  float ThreatAge() const { return Now() - _known.time; }
  engine::Ref<Cover> ThreatCover() const { return _known.threat ? _known.cover : nullptr; }
  bool CanSeeTheThreat() const { return _known.isVisible && HasLiveThreat(); }
  bool IsActualThreatPosition() const { return _known.isActual && _known.threat; }
  bool HasSeenTheEnemy() const { return _hasSeenTheEnemy && _known.threat; }
  bool HasHeardTheEnemy() const { return _hasHeardTheEnemy && _known.threat; }
  engine::Vec3 StartingLocation() const { return _startingPosition; }
  bool IsInDanger() const { return _danger > 0; }

  virtual void ToForget();
  void RemoveThreat();
  void UnseeThreat() { _known.isVisible = false; }
  void SetThreat(const ThreatReport& report);
  void OnEnterDanger() { ++_danger; }
  void OnLeaveDanger() { --_danger; }

 protected:
  void OnCreated() override;
  const ThreatReport& Known() const { return _known; }

 private:
  ThreatReport _known;
  engine::Ref<Actor> _forgottenThreat;
  engine::Vec3 _startingPosition;
  bool _hasSeenTheEnemy = false;
  bool _hasHeardTheEnemy = false;
  int _danger = 0;
};

}  // namespace Mirelock
