/*
 * Picks the arms' sleeves once, on the first frame, from the saved character data, and lets a key
 * step through the pairs while that is enabled. Both paths go through the same index and the arms
 * handler on this object.
 */
#include "fps/equipment/rig/change_arms_skin.h"

#include "data/save/player_character_data.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "fps/equipment/rig/fp_arms_handler.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr int kShortSleeves = 0;
constexpr int kLongSleeves = 1;

}  // namespace

ENGINE_REGISTER(ChangeArmsSkin);

void ChangeArmsSkin::Describe(Type<ChangeArmsSkin>& type) {
  type.Field("m_EnableChangeArms", &ChangeArmsSkin::m_EnableChangeArms);
  type.Field("m_ChangeArmsKey", &ChangeArmsSkin::m_ChangeArmsKey);
}

void ChangeArmsSkin::OnFirstFrame() {
  m_FPArmsHandler = GetComponent<FPArmsHandler>();
  // The handler moves on to the pair after this one.
  m_SelectedArmsIndex = Thornvale::PlayerCharacterData::Get(0)->m_长袖 ? kShortSleeves : kLongSleeves;
  // With the saved flag set, 0 goes in so that the pair after it, kLongSleeves, is shown.
  m_FPArmsHandler->UpdateArms(m_SelectedArmsIndex);
}

void ChangeArmsSkin::OnFrame() {
  if (!m_EnableChangeArms || !Input::KeyDown(m_ChangeArmsKey)) return;
  Log::Info("m_SelectedArmsIndex  {}", m_SelectedArmsIndex);
  m_FPArmsHandler->UpdateArms(m_SelectedArmsIndex);
}

}  // namespace Brackfell
