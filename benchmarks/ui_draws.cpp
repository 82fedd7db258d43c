#include "budget.h"
#include "engine/render/renderer.h"
#include "engine/render/triangle_list.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "rates.h"
#include "support/fixture.h"
#include "survival/game/the_game.h"
#include "survival_ui/items/equip_panel.h"

namespace {

using engine::Renderer;

int DrawCalls() {
  Renderer::Capture();
  return Renderer::Statistics().draw_calls;
}

/// The shelter with the HUD, the inventory, the bag and the equipment open, and every fade over.
void OpenInventory() {
  PrepareToDraw();
  support::LoadScene("避难所");
  Thornvale::EquipPanel::Instance()->Open();
  support::StepSeconds(3);
  DrawCalls();
}

double InterfaceDrawCalls() {
  OpenInventory();
  const int with_interface = DrawCalls();
  Renderer::SetOverlayPainter([](engine::TriangleList&) {});
  return with_interface - DrawCalls();
}

/// The game's clock stands meanwhile, since a figure that changes is rightly laid out again.
double TextsLaidOutAgain() {
  constexpr int kFrames = 30;
  OpenInventory();
  Thornvale::TheGame::Get()->PauseScripts();
  const int before = engine::ui::Text::LayoutCount();
  for (int frame = 0; frame < kFrames; ++frame) {
    support::Step();
    DrawCalls();
  }
  return engine::ui::Text::LayoutCount() - before;
}

const Budget kDraws("ui_draws", AtMost(40), InterfaceDrawCalls);
const Budget kLayouts("ui_draws_text_layouts", AtMost(0), TextsLaidOutAgain);

}  // namespace
