/*
 * Builds the list of guides anew from the configuration each time the window is enabled, with one
 * copy of the template for each guide. The survival interface steps back until the window is
 * disabled.
 */
#include "frontend/windows/tutorial_window.h"

#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "frontend/configuration/cdn.h"
#include "frontend/windows/sole_window.h"

using namespace engine;

ENGINE_REGISTER(L_新手教程);

void L_新手教程::Describe(Type<L_新手教程>& type) {
  type.Field("m_教程对象预制件", &L_新手教程::m_教程对象预制件).Required();
  type.Field("m_内容父组件", &L_新手教程::m_内容父组件).Required();
}

void L_新手教程::OnEnabled() {
  m_教程对象预制件->Owner()->SetActive(false);
  for (const Ref<SceneObject> entry : m_内容父组件->Owner()->Children()) {
    // The template lies among the entries and must stay; the rest go, so reopening does not list
    // guides twice.
    if (entry != m_教程对象预制件->Owner()) Destroy(entry);
  }
  // Without a configuration the list stays empty, but the window still shows.
  if (const std::shared_ptr<BateInfo> configuration = CDN::bate()) {
    for (const Tutorial& tutorial : configuration->m_教程) AddEntry(tutorial);
  }
  SetSoleWindowShown(true);
}

void L_新手教程::OnDisabled() { SetSoleWindowShown(false); }

void L_新手教程::AddEntry(const Tutorial& tutorial) {
  const Ref<SceneObject> entry = Instantiate(m_教程对象预制件->Owner(), m_内容父组件->Owner());
  entry->SetActive(true);
  // Captured by value, since the click comes long after the reference passed in here has served.
  entry->Child(0)->GetComponent<ui::Button>()->onClick.Add([tutorial] { f_打开教程(tutorial); });
  entry->Child(1)->GetComponent<ui::Text>()->text = tutorial.title;
}

void L_新手教程::f_打开教程(const Tutorial& tutorial) { Platform::OpenLink(tutorial.http); }
