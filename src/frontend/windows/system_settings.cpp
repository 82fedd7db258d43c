/*
 * Keeps the native size and the tier in static members, so that f_设置分辨率 also works without a
 * window, as when a combat scene is created. OnCreated takes the native size and the list of
 * canvases, then the first frame fills the dropdown, and RestoreTier applies the stored tier one
 * frame later. Showing and hiding the window stops and restarts time and the clicks on other
 * canvases.
 */
#include "frontend/windows/system_settings.h"

#include "data/tools/i_enumerator_single_object.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "frontend/messages/message.h"
#include "frontend/services/game_instance_manager.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace {

constexpr int kLowestTier = 8;
constexpr float kScalePerTier = -0.05F;

// Always scales the native size, so tiers do not compound. Tier 8 gives 1 + 8 * -0.05 = 0.6, which
// turns 1920 x 1080 into 1152 x 648.
Vec2 SizeOfTier(int tier) { return L_系统设置::m_初始分辨率 * (1 + static_cast<float>(tier) * kScalePerTier); }

/// A side in the seven significant digits that a single-precision value carries, so that 720 x 0.65, which lies a
/// hair below 468, reads 468.
std::string SideText(float side) { return fmt::format("{:.7g}", side); }

std::string SizeText(Vec2 size) { return SideText(size.x) + "X" + SideText(size.y); }

}  // namespace

ENGINE_REGISTER(L_系统设置);

void L_系统设置::Describe(Type<L_系统设置>& type) { type.Field("m_分辨率", &L_系统设置::m_分辨率).Required(); }

void L_系统设置::RememberNativeResolution() {
  // Zero means that the size has not been taken yet.
  if (m_初始分辨率 == Vec2(0)) m_初始分辨率 = Screen::NativeResolution();
}

void L_系统设置::f_设置分辨率(int index) {
  RememberNativeResolution();
  // Clamped before it is stored, so a saved 12 is applied and written back as 8.
  ResolutionSize = ClampInt(index, 0, kLowestTier);
  Preferences::SetInt(ResolutionSaveKey, ResolutionSize);
  const Vec2 size = SizeOfTier(ResolutionSize);
  Screen::SetResolution(TruncateToInt(size.x), TruncateToInt(size.y));
}

Routine L_系统设置::enumerator() {
  co_await NextFrame();
  Message::LogOfSystem("设置分辨率：" + SizeText(Screen::Resolution()));
}

void L_系统设置::OnCreated() {
  RememberNativeResolution();
  MainUI = Scene::FindAll<ui::Canvas>(Inactive::kInclude);
}

void L_系统设置::OnFirstFrame() {
  Instance = this;
  std::vector<std::string> tiers;
  for (int tier = 0; tier <= kLowestTier; ++tier) tiers.push_back(SizeText(SizeOfTier(tier)));
  m_分辨率->SetOptions(std::move(tiers));
  m_分辨率->onChanged.Add(&L_系统设置::f_设置分辨率);

  // RestoreTier is static and played through another object, so it does not depend on this one,
  // which is switched off next.
  IEnumeratorSingleObject::Play(RestoreTier());
  Owner()->SetActive(false);
  const Ref<ui::CanvasGroup> group = GetComponent<ui::CanvasGroup>();
  group->alpha = 1;
  group->blocks_pointer = true;
}

Routine L_系统设置::RestoreTier() {
  co_await NextFrame();
  f_设置分辨率(Preferences::GetInt(ResolutionSaveKey, ResolutionSize));
  // The window may be gone after the wait. The dropdown gets the clamped tier, not the raw stored
  // number.
  if (Instance) Instance->m_分辨率->SetValue(ResolutionSize);
}

void L_系统设置::OnEnabled() {
  Time::SetScale(0);
  LetOtherCanvasesTakeClicks(false);
}

void L_系统设置::OnDisabled() {
  if (const auto service = L_游戏实例管理器::Instance()) {
    service->f_延帧执行([] { Time::SetScale(1); });
  } else {
    // Without the service nothing could run the delayed restart, and time would stay stopped.
    Time::SetScale(1);
  }
  LetOtherCanvasesTakeClicks(true);
  const auto interface = Thornvale::TheUI::Instance();
  if (interface && interface->m_快捷功能) interface->m_快捷功能->SetValue(0);
}

void L_系统设置::LetOtherCanvasesTakeClicks(bool takes) {
  for (const Ref<ui::Canvas> canvas : MainUI) {
    // The list dates from OnCreated, so a canvas may have been destroyed since. The window's own
    // canvas is skipped to keep it clickable.
    if (!canvas || canvas->Owner() == Owner()) continue;
    if (const auto group = canvas->GetComponent<ui::CanvasGroup>()) group->blocks_pointer = takes;
  }
}
