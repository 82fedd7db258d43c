/*
 * Plays the building side of a survival scene through its panels, with clicks on captions, named
 * buttons and places in the world. BuildFromMenu() joins the parts: ChooseRecipe() opens the
 * recipe, OpenFloor() finds a spot, and the click there places the construction. VisitFacility()
 * likewise walks up first and then relies on TapThing() to open the buttons. Pauses between clicks
 * let panels settle and keep two clicks from counting as one double click.
 */
#include "kit/homestead.h"

#include <gtest/gtest.h>

#include "data/items/inventory_data.h"
#include "data/save/player_data.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "kit/survival_screen.h"
#include "kit/walking.h"
#include "survival/camera/the_camera.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_craft.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"

using namespace engine;
using namespace Thornvale;

namespace support {
namespace {

constexpr float kPanelSeconds = 0.5f;  ///< Longer than a panel's fade, and than a double click.

Ref<PlayerCharacter> Player() { return PlayerCharacter::GetFirst(); }

}  // namespace

void StartInDaylight() { PlayerData::Get()->day_time = 10; }

void StartWith(std::initializer_list<std::pair<std::string, int>> stacks) {
  WaitForInterface();
  // Emptying comes after the interface is ready and before the stacks are added, so that the
  // inventory holds just what the caller listed.
  Player()->InventoryData()->RemoveAll();
  for (const auto& [item_id, quantity] : stacks) GiveItem(item_id, quantity);
}

Vec3 OpenFloor() {
  constexpr float kClearance = 1.5f;  // Metres.
  constexpr float kHeadroom = 0.3f;
  // Sideways first: the interface lies along the top and the bottom of the screen.
  for (const float distance : {3.0f, 4.5f, 6.0f}) {
    // Angles are measured from the camera's front. The nearest ring is tried in full before the
    // next, so a spot 3 m behind the player is preferred to one 4.5 m to the side.
    for (const float degrees : {90, -90, 60, -60, 120, -120, 30, -30, 0, 150, -150, 180}) {
      const Vec3 spot = Player()->Position() + Euler(0, degrees, 0) * TheCamera::Get()->GetFacingFront() * distance;
      // The centre is 1.5 + 0.3 = 1.8 m above the spot, so a box that reaches 1.5 m down from it
      // stops 0.3 m over the floor and does not count the floor as an obstacle.
      const bool is_clear = Physics::OverlapBox(spot + kUp * (kClearance + kHeadroom), Vec3(kClearance)).empty();
      if (is_clear && ui::Interface::Raycast(Vec2(Camera::Main()->WorldToScreenPoint(spot))).empty()) return spot;
    }
  }
  // This marks the test as failed but does not stop it, so a position is still returned.
  ADD_FAILURE() << "there is no room to build";
  return Player()->Position();
}

void ChooseRecipe(Driver& game, const std::string& category, const std::string& recipe) {
  for (const std::string& caption : {std::string("制作"), category, recipe}) {
    game.Click(caption);
    StepSeconds(kPanelSeconds);
  }
}

Ref<Construction> BuildFromMenu(Driver& game, const std::string& construction_id) {
  ChooseRecipe(game, "建造", construction_id);
  game.Click("开始制作");
  StepUntil([] { return Player()->Crafting()->CanBuild(); });
  // The construction is fetched before the click, while it is still the current buildable; the
  // wait below needs a hold on it after it is placed.
  const auto built = Player()->Crafting()->GetCurrentBuildable()->GetComponent<Construction>();
  game.Click(OpenFloor());
  StepUntil([&] { return built->IsBuilt() && !Player()->IsBusy(); });
  return built;
}

void TapThing(Driver& game, Ref<Component> thing) {
  constexpr float kTapHeight = 0.3f;  // Metres.
  game.Click(thing->Position() + kUp * kTapHeight);
  StepUntil([] { return !Player()->IsAutoMove(); });
  StepSeconds(kPanelSeconds);
}

void VisitFacility(Driver& game, Ref<Component> facility, const std::string& button) {
  WalkTo(game, facility->Position(), 4);
  TapThing(game, facility);
  game.Click(button);
  StepSeconds(0.5F);
}

void CloseWindow(Driver& game, const std::string& window) {
  game.Click(Target::Named("Windows/" + window + "/Window/Close"));
  StepSeconds(0.5F);
}

void SaveGame(Driver& game) {
  game.Press(Key::Escape);
  StepSeconds(kPanelSeconds);
  game.Click("保存游戏");
  game.WaitForText("成功保存游戏。");
}

}  // namespace support
