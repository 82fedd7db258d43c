/*
 * Keeps the current belief about the threat and announces its changes to the other parts. News
 * comes in through SetThreat and replaces the whole report, while RemoveThreat clears only who it
 * is and whether it is seen, so the last position and time can still be read.
 */
#include "scenes/enemies/mind/base_brain.h"

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"

using namespace engine;

namespace Mirelock {

void BaseBrain::Describe(Type<BaseBrain>& type) {
  type.Method("ToForget", &BaseBrain::ToForget);
  type.Method("OnEnterDanger", &BaseBrain::OnEnterDanger);
  type.Method("OnLeaveDanger", &BaseBrain::OnLeaveDanger);
}

void BaseBrain::OnCreated() {
  AIBase::OnCreated();
  _startingPosition = Position();
}

bool BaseBrain::HasLiveThreat() const { return _known.threat && _known.threat->IsAlive(); }

void BaseBrain::ToForget() {
  // Has to come before RemoveThreat, which clears the threat.
  _forgottenThreat = _known.threat;
  RemoveThreat();
}

void BaseBrain::RemoveThreat() {
  _known.threat = nullptr;
  _known.isVisible = false;
  Message("OnNoThreat");
}

void BaseBrain::SetThreat(const ThreatReport& report) {
  // Compared before the report overwrites the old threat; afterwards the two would always match.
  const bool is_another = report.threat != _known.threat;
  _known = report;
  _forgottenThreat = nullptr;
  // These two add up over reports: a later one that is neither heard nor seen does not clear them.
  _hasHeardTheEnemy |= report.isHeard;
  _hasSeenTheEnemy |= report.isVisible;
  if (!report.threat) {
    if (is_another) Message("OnNoThreat");
    return;
  }
  if (is_another) Message("OnThreat", report.threat);
  // Sent for each report with a threat, even an unchanged one, so listeners can follow its
  // movement.
  Message("OnThreatPosition", report.position);
}

}  // namespace Mirelock
