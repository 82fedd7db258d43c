/*
 * Drives one shared bar, reached through `Instance`, which `OnCreated` sets. `f_显示` fills in the
 * enemy's values and restarts the timer; the physics steps then run it down, fade the bar and
 * switch its object off.
 */
#include "scenes/enemies/overlays/enemy_health_bar.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/enemies/body/character_health.h"
#include "scenes/enemies/npc.h"

using namespace engine;

ENGINE_REGISTER(L_敌方血条);

void L_敌方血条::Describe(Type<L_敌方血条>& type) {
  type.Field("timeMax", &L_敌方血条::timeMax);
  type.Field("m_InfoText", &L_敌方血条::m_InfoText).Required();
  type.Field("bule", &L_敌方血条::bule);
}

// Needs a health component with an `NPC` beside it, whose `pCAsset` supplies the title. Another
// call during the fade starts the full time again.
void L_敌方血条::f_显示(Ref<Mirelock::CharacterHealth> health) {
  Owner()->SetActive(true);
  slider->SetRange(0, health->MaxHealth);
  slider->SetValue(health->Health);
  time = timeMax;
  canvasGroup->alpha = 1;

  const Ref<NPC> npc = health->GetComponent<NPC>();
  // Fractional hits leave health such as 36.399994, which reads as noise: it shows to the hundredth.
  m_InfoText->text =
      fmt::format("{}/{}({}{})", ToText(health->Health, 2), ToText(health->MaxHealth), npc->pCAsset->titlePro(),
                  fmt::format("<color={0}>Lv{1}</color>", bule.ToHexRgba(), npc->m_等级));
}

void L_敌方血条::OnCreated() {
  Instance = this;
  slider = GetComponent<ui::Slider>();
  canvasGroup = GetComponent<ui::CanvasGroup>();
  canvasGroup->alpha = 0;
}

void L_敌方血条::OnPhysicsStep() {
  if (time <= 0) {
    Owner()->SetActive(false);
    return;
  }
  time -= Time::Delta();
  // The fade is linear over the whole time: with 1.5 of 3 seconds left, alpha is 0.5.
  canvasGroup->alpha = Clamp01(time / timeMax);
}
