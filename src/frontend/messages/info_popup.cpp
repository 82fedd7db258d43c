/*
 * Shows a titled message on request and hides it when the close button is clicked. One window
 * serves every message, so opening it again replaces the earlier title and text and brings it to
 * the front.
 */
#include "frontend/messages/info_popup.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_REGISTER(L_信息弹窗);

void L_信息弹窗::Describe(Type<L_信息弹窗>& type) {
  type.Field("title", &L_信息弹窗::title).Required();
  type.Field("content", &L_信息弹窗::content).Required();
  type.Field("m_关闭触发", &L_信息弹窗::m_关闭触发).Required();
}

void L_信息弹窗::OnFirstFrame() { m_关闭触发->onClick.Add(this, &L_信息弹窗::f_关闭); }

void L_信息弹窗::f_开启(const std::string& heading, const std::string& text) {
  Owner()->SetActive(true);
  Owner()->MakeLastSibling();
  title->text = heading;
  content->text = text;
}

void L_信息弹窗::f_关闭() { Owner()->SetActive(false); }
