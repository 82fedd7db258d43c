/*
 * Tracks which cover a body holds, with that cover's neighbours, and the stage of an offset from
 * it. Take acquires a cover only when none is held, and Maintain afterwards keeps or drops it.
 * Moving on to a neighbour is a separate, explicit step.
 */
#include "scenes/enemies/cover/cover_state.h"

#include "scenes/enemies/cover/cover_search.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kLookOverHeight = 1.1F;  ///< A neighbour lower than this leaves a tall cover's end a corner.

}  // namespace

bool CoverState::HasCorner(int side) const {
  if (!In()) return false;
  const Ref<Cover> neighbour = Adjacent(side);
  if (!neighbour) return Main->IsOpen(side);
  // A neighbour closes the end unless the held cover is tall and the neighbour low enough to look
  // over.
  return IsTall() && neighbour->Top() - Observer.y < kLookOverHeight;
}

float CoverState::FaceAngle(bool isCrouching) const {
  return ForwardAngle() + (IsTall() && !isCrouching ? 180 : 90 * static_cast<float>(Direction));
}

bool CoverState::Take(const CoverSearch& search, Vec3 observer) {
  Observer = observer;
  if (In()) return false;
  Hold(search.FindClosest());
  return In();
}

void CoverState::Maintain(const CoverSearch& search, Vec3 observer) {
  Observer = observer;
  if (!In()) return;
  const Ref<Cover> closest = search.FindClosest();
  const bool stays = closest && (closest == Main || Main->IsLeftAdjacent(*closest, observer) ||
                                 Main->IsRightAdjacent(*closest, observer));
  // Main stays even when the closest cover is a neighbour; holding it again also refreshes both
  // links.
  Hold(stays ? Main : nullptr);
}

// Needs a neighbour on that side. Only the way back is linked until the next Maintain.
void CoverState::MoveToAdjacent(int side) {
  const Ref<Cover> previous = Main;
  Main = Adjacent(side);
  LeftAdjacent = side == kRightSide ? previous : nullptr;
  RightAdjacent = side == kLeftSide ? previous : nullptr;
}

void CoverState::Hold(Ref<Cover> cover) {
  Main = cover;
  LeftAdjacent = cover ? cover->LeftAdjacent() : nullptr;
  RightAdjacent = cover ? cover->RightAdjacent() : nullptr;
}

void CoverOffset::Force(std::optional<Vec3> wanted) {
  if (wanted && State != CoverOffsetState::Entering) *this = {CoverOffsetState::Using, *wanted};
  if (!wanted && IsWanted()) *this = {};
}

void CoverOffset::Begin(std::optional<Vec3> wanted) {
  // A new target during a stage already begun replaces the offset without restarting that stage.
  if (wanted) *this = {IsNone() ? CoverOffsetState::Entering : State, *wanted};
  if (!wanted && IsUsed()) State = CoverOffsetState::Exiting;
}

void CoverOffset::Finish() {
  if (IsExiting()) *this = {};
  if (IsWanted()) State = CoverOffsetState::Using;
}

}  // namespace Mirelock
