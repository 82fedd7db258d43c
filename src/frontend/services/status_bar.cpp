/*
 * Copies the two currencies from the save into their labels at each physics step. The save is
 * fetched on the first step and then kept.
 */
#include "frontend/services/status_bar.h"

#include "data/save/player_data.h"
#include "data/tools/custom_tools.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_REGISTER(L_上状态栏);

void L_上状态栏::Describe(Type<L_上状态栏>& type) {
  type.Field("m_汽水", &L_上状态栏::m_汽水).Required();
  type.Field("m_瓶盖", &L_上状态栏::m_瓶盖).Required();
}

void L_上状态栏::OnPhysicsStep() {
  if (!playerData) {
    playerData = Thornvale::PlayerData::Get();
    // The labels are first filled one step later.
    return;
  }
  m_汽水->text = std::to_string(playerData->m_金玉米);
  m_瓶盖->text = CustomTools::简化数值长度(playerData->m_金币);
}
