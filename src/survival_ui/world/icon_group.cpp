/*
 * Switches the facility buttons' whole object off when this component is enabled and on again when
 * it is disabled; without a buttons instance it does nothing.
 */
#include "survival_ui/world/icon_group.h"

#include "engine/prelude.h"
#include "survival_ui/world/facility_buttons.h"

using namespace engine;

namespace Thornvale {

namespace {

void SetFacilityButtonsActive(bool active) {
  if (const Ref<L_设施操作按钮> buttons = L_设施操作按钮::Instance()) buttons->Owner()->SetActive(active);
}

}  // namespace

ENGINE_REGISTER(IconGroup);

void IconGroup::OnEnabled() { SetFacilityButtonsActive(false); }

void IconGroup::OnDisabled() { SetFacilityButtonsActive(true); }

}  // namespace Thornvale
