#include "engine/ui/canvas_group.h"
#include "support/fixture.h"
#include "survival_ui/kit/ui_panel.h"

using namespace engine;
using namespace support;

namespace Thornvale {

namespace {

TEST(PanelKit, FadesAtItsSpeedAndTellsOnlyOfChanges) {
  const Ref<UIPanel> panel = Build<UIPanel>("{components: {CanvasGroup: {}, UIPanel: {}}}");
  int shown = 0;
  int hidden = 0;
  panel->onShow.Add([&] { ++shown; });
  panel->onHide.Add([&] { ++hidden; });

  panel->SetVisible(true);
  panel->SetVisible(true);
  StepSeconds(0.3f);
  EXPECT_TRUE(panel->IsFullyVisible());
  panel->SetVisible(false);
  StepSeconds(0.2f);
  EXPECT_TRUE(panel->Owner()->IsActiveSelf()) << "a quarter second fades it out";
  StepSeconds(0.1f);
  EXPECT_TRUE(panel->IsFullyHidden());
  panel->SetVisible(false);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);

  panel->display_speed = 0;
  panel->Show(false);
  EXPECT_EQ(panel->GetAlpha(), 1);
  panel->Hide(false);
  EXPECT_EQ(panel->GetAlpha(), 0);
  Step();
  EXPECT_TRUE(panel->IsFullyHidden());
}

}  // namespace

}  // namespace Thornvale
