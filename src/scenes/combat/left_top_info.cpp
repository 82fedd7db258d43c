/*
 * Holds the text into which the combat scenes write their task and progress.
 */
#include "scenes/combat/left_top_info.h"

#include "engine/reflect/type.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_REGISTER(LeftTopInfo);

void LeftTopInfo::Describe(Type<LeftTopInfo>& type) { type.Field("m_text", &LeftTopInfo::m_text); }

void LeftTopInfo::OnCreated() {
  m_text = GetComponent<ui::Text>();
  m_text->text.clear();
  // Published last, when the text is already found and emptied.
  setInstance();
}
