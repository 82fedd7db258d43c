/*
 * Forwards the beginning, middle and end of a drag unchanged to the scroll view, which thus
 * receives the whole gesture although it began on this object.
 */
#include "data/components/chat_link_listener.h"

#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"

using namespace engine;

ENGINE_REGISTER(ChatLinkListener);

void ChatLinkListener::Describe(Type<ChatLinkListener>& type) {
  type.Field("Scroll", &ChatLinkListener::Scroll).Required();
}

void ChatLinkListener::OnBeginDrag(const ui::PointerEvent& event) { Scroll->OnBeginDrag(event); }

void ChatLinkListener::OnDrag(const ui::PointerEvent& event) { Scroll->OnDrag(event); }

void ChatLinkListener::OnEndDrag(const ui::PointerEvent& event) { Scroll->OnEndDrag(event); }
