/*
 * Checks the widgets that show item containers: the hotbar, the bag list and the item wheel. The
 * tests change the holster, the pouches or the saved bag and compare slots, rows and texts with
 * the container behind them. The hotbar is sized when the fight loads, so tests about its size
 * edit the saved bag before loading the scene. Fades and cooldowns are stepped frame by frame,
 * because some count frames and others count scaled game time.
 */
#include "data/items/inventory_data.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fps/core/entity/player.h"
#include "fps/core/items/item.h"
#include "fps/core/items/item_database.h"
#include "fps/core/items/item_info.h"
#include "fps/ui/bag/fps_bag.h"
#include "fps/ui/bag/fps_bag_lattice.h"
#include "fps/ui/slots/ui_hotbar.h"
#include "fps/ui/slots/ui_item_container_interface.h"
#include "fps/ui/slots/ui_item_slot_interface.h"
#include "fps/ui/slots/ui_item_wheel.h"
#include "fps/ui/ui_manager.h"
#include "kit/first_person.h"
#include "support/driver.h"
#include "support/errors.h"
#include "support/fixture.h"
#include "survival/player/player_sur.h"

using namespace Brackfell;
using namespace Brackfell::UserInterface;
using namespace engine;
using namespace support;

namespace {

constexpr char kBolts[] = "弩箭";  // They stack to 20.

int SlotOf(const char* name) { return Holster().GetSlotIndexForItem(Items::ItemDatabase::GetItemByName(name)->Id()); }

// An index past the last slot throws, as at() checks its range.
Ref<UI_ItemSlotInterface> HotbarSlot(int index) {
  return Scene::Find<UI_Hotbar>()->m_ContainerInterface->SlotInterfaces().at(index);
}

}  // namespace

TEST(UI_Hotbar, NumbersItsSlotsAndDropsOnALongPressUnlessBusy) {
  EnterBareFight();
  const int slot = SlotOf("手枪");
  Holster().SelectedSlot.Set(slot);
  StepSeconds(2);
  const auto pistol = Holster().Slot(slot)->Item();
  ASSERT_EQ(Fighter().EquippedItem.Get(), pistol);

  const auto& slots = Scene::Find<UI_Hotbar>()->m_ContainerInterface->SlotInterfaces();
  for (int i = 0; i < std::ssize(slots); ++i) {
    const auto number = slots[i]->Owner()->Find("Number")->GetComponent<ui::Text>();
    EXPECT_EQ(number->text, std::to_string(i + 1));
    // The number lies over the slot and must not take the press meant for it.
    EXPECT_FALSE(number->takes_pointer);
  }

  // The keyboard scheme locks the cursor, so the slots' long press is raised as a finger would.
  for (Activity* busy : {&Fighter().Reload, &Fighter().Healing}) {
    busy->ForceStart();
    HotbarSlot(slot)->LongEV.Invoke();
    busy->ForceStop();
    EXPECT_TRUE(Holster().ContainsItem(pistol));
  }
  StepSeconds(1);
  HotbarSlot(slot)->LongEV.Invoke();
  EXPECT_FALSE(Holster().ContainsItem(pistol));
}

TEST(UI_Hotbar, HasASlotForEveryWeaponCarriedInAndEveryFreeBagSlot) {
  CreateSurvivor();
  const auto bag = PlayerSur::f_物品栏数据();
  EnterBareFight();
  // A crowded bag, then a roomy one; the rounds have a pouch of their own.
  for (const int axes : {bag->size - 3, 1, bag->size - 3}) {
    bag->RemoveAll();
    bag->AddItem("步枪", 1);
    bag->AddItem("手枪弹", 10);
    for (int i = 0; i < axes; ++i) bag->AddItem("石斧", 1);
    // Loading the scene again rebuilds the holster from the edited bag.
    LoadScene("bare_fight");
    const auto& slots = Scene::Find<UI_Hotbar>()->m_ContainerInterface->SlotInterfaces();
    // Rifle, rounds and axes take axes + 2 bag slots. The free ones plus one for the rifle make
    // size - axes - 1, so with size - 3 axes there are 2 hotbar slots.
    EXPECT_EQ(std::ssize(slots), bag->size - axes - 1) << axes << " axes";
    EXPECT_EQ(std::ssize(slots), Holster().Count());
    EXPECT_EQ(NamesIn(Holster()).front(), "步枪");
  }
}

TEST(UI_Hotbar, FadesByAFixedStepAFrameAndReturnsOnASelection) {
  EnterBareFight();
  const auto hotbar = Scene::Find<UI_Hotbar>();
  hotbar->m_CanvasGroup = hotbar->Owner()->AddComponent<ui::CanvasGroup>();
  hotbar->m_FadeHotbarWhenNotUsed = true;
  hotbar->m_HotbarFadeSpeed = 0.25F;
  hotbar->m_HotbarStayAmount = 0.5F;
  const auto alpha = [&] { return hotbar->m_CanvasGroup->alpha; };

  Holster().SelectedSlot.Set(SlotOf("战术匕首"));
  StepSeconds(0.3F);
  EXPECT_EQ(alpha(), 1);
  StepUntil([&] { return alpha() < 1; }, 1);
  // The wait above ended on the first faded frame, which counts as one. At 0.25 a frame the alpha
  // goes 0.75, 0.5, 0.25, 0, hence four; the limit of 100 ends the loop if the fade never
  // finishes.
  int frames = 1;
  while (alpha() > 0 && frames < 100) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 4);  // Whatever the frame time.

  Holster().SelectedSlot.Set(SlotOf("手枪"));
  Step(4);
  EXPECT_EQ(alpha(), 1);
}

TEST(UI_Hotbar, WithoutAContainerSaysSoAndStaysAsItIs) {
  EnterBareFight();
  // Made after the attach, it is bound to nothing.
  const auto hotbar = Build<UI_Hotbar>("{extends: fps/hud/hotbar}");
  hotbar->m_CanvasGroup = hotbar->Owner()->AddComponent<ui::CanvasGroup>();
  hotbar->m_FadeHotbarWhenNotUsed = true;
  hotbar->m_HotbarFadeSpeed = 0.25F;
  const auto errors = ErrorsOf([&] {
    // Ten frames would be more than enough for a fade of 0.25 a frame, so an alpha still at 1
    // shows that nothing ran.
    Step(10);
    hotbar->Select(0);
  });
  EXPECT_FALSE(errors.empty());
  EXPECT_EQ(hotbar->m_CanvasGroup->alpha, 1);
  EXPECT_FALSE(hotbar->Owner()->Find("Frame"));
}

TEST(FPS_Bag, RebuildsARowPerSlotWhetherOpenOrNot) {
  EnterBareFight();
  for (const auto slot : BagPouch().Slots()) slot->SetItem(nullptr);
  // With stacks of 20 the 25 bolts fill two slots, 20 and 5, which gives the "2/" in the text and
  // the numbers of the first two rows.
  ASSERT_EQ(BagPouch().AddItem(kBolts, 25), 25);
  for (const auto slot : BagPouch().Slots()) {
    if (slot->HasItem()) slot->Item()->EnsureSurvivalEntry();  // As the trip brought them.
  }
  const auto bag = Scene::Find<FPS_Bag>(Inactive::kInclude);
  ASSERT_FALSE(bag->Owner()->IsActive());
  const auto rows = [&] {
    std::vector<Ref<FPS_BagLattice>> shown;
    for (const auto row : bag->GetComponentsInChildren<FPS_BagLattice>(Inactive::kInclude)) {
      // The row's own flag is asked, because the closed bag above it makes every row inactive in
      // the scene.
      if (row->Owner()->IsActiveSelf()) shown.push_back(row);
    }
    return shown;
  };

  // Refreshed twice within a frame while the bag is closed: the second pass must replace the rows
  // of the first and not add to them.
  FPS_Bag::f_静态刷新();
  FPS_Bag::f_静态刷新();
  Step();  // Destruction is done at the end of a frame.
  ASSERT_EQ(std::ssize(rows()), BagPouch().Count());
  EXPECT_EQ(bag->m_背包空间->text, fmt::format("2/{}  --背包空间", BagPouch().Count()));
  EXPECT_EQ(rows()[0]->Number->text, "20");
  EXPECT_TRUE(rows()[1]->Number->Owner()->IsActiveSelf());
  if (BagPouch().Count() > 2) {
    EXPECT_FALSE(rows()[2]->Icon->Owner()->IsActiveSelf());
  }

  // Opening the bag must not double the rows either.
  bag->Owner()->SetActive(true);
  Step();
  EXPECT_EQ(std::ssize(rows()), BagPouch().Count());
  EXPECT_EQ(rows()[1]->Number->text, "5");
}

TEST(UI_ItemWheel, StaysShutWhileAimingOrHealingAndKeepsOpenForItsCooldown) {
  EnterBareFight();
  Driver game;
  Activity& wheel = UIManager::Instance->ItemWheel;
  // Each activity is forced on its own, so either one alone has to keep the wheel shut.
  for (Activity* busy : {&Fighter().Aim, &Fighter().Healing}) {
    busy->ForceStart();
    EXPECT_FALSE(wheel.TryStart());
    busy->ForceStop();
  }

  game.KeyDown(Key::Q);
  StepUntil([&] { return wheel.Active(); }, 1);
  const float opened = Time::Now();
  EXPECT_TRUE(Fighter().ViewLocked.Get());
  // Released right after opening. The wheel still has to stay until its cooldown is over, with the
  // view locked and time slowed to 0.35.
  game.KeyUp(Key::Q);
  Step(3);
  EXPECT_EQ(Time::Scale(), 0.35F);
  EXPECT_TRUE(wheel.Active());
  StepUntil([&] { return !wheel.Active(); }, 2);
  // Of game time, which runs slower meanwhile.
  EXPECT_NEAR(Time::Now() - opened, Scene::Find<UI_ItemWheel>()->m_ToggleCooldown, 0.02F);
  // Closing has to undo both effects, or the fight would go on slowed and with a locked view.
  EXPECT_FALSE(Fighter().ViewLocked.Get());
  EXPECT_EQ(Time::Scale(), 1);
}
