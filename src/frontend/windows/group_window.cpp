/*
 * Has the survival interface step back while the window is enabled and come forward when it is
 * disabled. The button opens the link from the configuration, and does nothing while there is no
 * configuration.
 */
#include "frontend/windows/group_window.h"

#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "frontend/configuration/cdn.h"
#include "frontend/windows/sole_window.h"

using namespace engine;

ENGINE_REGISTER(L_加群);

void L_加群::Describe(Type<L_加群>& type) { type.Field("m_加群按钮", &L_加群::m_加群按钮).Required(); }

void L_加群::OnFirstFrame() { m_加群按钮->onClick.Add(this, &L_加群::f_加群); }

void L_加群::OnEnabled() { SetSoleWindowShown(true); }

void L_加群::OnDisabled() { SetSoleWindowShown(false); }

void L_加群::f_加群() {
  if (const std::shared_ptr<BateInfo> configuration = CDN::bate()) Platform::OpenLink(configuration->m_QQ群链接);
}
