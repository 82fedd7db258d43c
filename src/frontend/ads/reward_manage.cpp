/*
 * Adds up the time of the physics steps on a clock label and appends lines to a log label.
 */
#include "frontend/ads/reward_manage.h"

#include "engine/prelude.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_REGISTER(RewardManage);

void RewardManage::Describe(Type<RewardManage>& type) {
  type.Field("m_时间", &RewardManage::m_时间).Required();
  type.Field("m_信息", &RewardManage::m_信息).Required();
}

void RewardManage::OnFirstFrame() { Instance = this; }

void RewardManage::OnPhysicsStep() {
  datelTime += Time::Delta();
  m_时间->text = ToText(datelTime);
}

// A line that arrives before the first frame has set Instance is dropped.
void RewardManage::Log(const std::string& line) {
  if (Instance) Instance->m_信息->text += line + "\n";
}
