/*
 * Keeps the latest system messages in a static list that outlives the window, and builds the rows
 * from it whenever the window is enabled. Add leaves the rows alone, so a message that comes while
 * the window is open appears at the next opening.
 */
#include "frontend/messages/message_log.h"

#include "engine/prelude.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr size_t kMostLines = 101;

}  // namespace

ENGINE_REGISTER(L_消息记录);

void L_消息记录::Describe(Type<L_消息记录>& type) {
  type.Field("textPre", &L_消息记录::textPre).Required();
  type.Field("content", &L_消息记录::content).Required();
  type.Field("viewport", &L_消息记录::viewport).Required();
}

void L_消息记录::Add(std::string line) {
  // Dropping the oldest line before adding one keeps the list at 101.
  if (strLisyt.size() >= kMostLines) strLisyt.pop_front();
  strLisyt.push_back(std::move(line));
}

void L_消息记录::OnEnabled() {
  for (const Ref<ui::Text> row : content->GetComponentsInChildren<ui::Text>()) {
    // At once, so that the old rows do not count when the list is measured.
    if (row && row != textPre) DestroyImmediately(row->Owner());
  }
  for (const std::string& line : strLisyt) {
    const Ref<ui::Text> row = Instantiate(textPre, textPre->Owner()->Parent());
    row->Owner()->SetActive(true);
    row->text = line;
  }
  ScrollToNewest();
}

void L_消息记录::ScrollToNewest() {
  ui::Rect::Of(*Owner())->RebuildLayout();
  const float hidden_height = content->Size().y - viewport->Size().y;
  // Content 900 high in a viewport of 600 moves to 300; content that fits keeps its position.
  if (hidden_height > 0) content->SetAnchoredPosition({content->AnchoredPosition().x, hidden_height});
}
