#include "fps/core/interaction/item_pickup.h"

#include <algorithm>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/prelude.h"
#include "fps/core/effects/material_changer.h"
#include "fps/core/effects/ui_message_displayer.h"
#include "fps/core/entity/humanoid.h"
#include "fps/core/items/inventory.h"
#include "fps/core/items/item.h"
#include "fps/core/items/item_database.h"
#include "fps/core/items/item_info.h"
#include "fps/core/util/color_utils.h"
#include "scenes/enemies/weapons/gun.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr int kTallLine = 25;

}  // namespace

ENGINE_REGISTER(ItemPickup);

void ItemPickup::Describe(Type<ItemPickup>& type) {
  type.Base<InteractiveObject>();
  type.Field("m_Item", &ItemPickup::m_Item);
  type.Field("m_ItemCount", &ItemPickup::m_ItemCount);
  type.Field("m_TargetContainers", &ItemPickup::m_TargetContainers);
  type.Field("m_PickUpMethod", &ItemPickup::m_PickUpMethod);
  type.Field("m_TriggerRadius", &ItemPickup::m_TriggerRadius);
  type.Field("m_BaseMessageColor", &ItemPickup::m_BaseMessageColor);
  type.Field("m_InventoryFullColor", &ItemPickup::m_InventoryFullColor);
  type.Method("测试", &ItemPickup::测试);
  type.Method("刷新", &ItemPickup::刷新);
}

void ItemPickup::OnCreated() {
  InteractiveObject::OnCreated();
  m_InitialInteractionText = InteractionText.Get();
  const auto info = Items::ItemDatabase::GetItemByName(m_Item);
  if (!info || m_PickUpMethod != PickUpMethod::InteractionBased) SetInteractionEnabled(false);
  if (info) SetItem(std::make_shared<Items::Item>(info, m_ItemCount));
  if (info && m_PickUpMethod == PickUpMethod::TriggerBased) {
    const auto sphere = Owner()->AddComponent<SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(m_TriggerRadius);
  }
  if (itemData) m_ItemCount = std::min(m_ItemCount, itemData->inventory_max);
  itemPickups.emplace_back(this);
  StartRoutine(SetUp());
}

void ItemPickup::OnDestroyed() { std::erase(itemPickups, this); }

// Whoever creates a pickup adjusts it afterwards, so it waits before drawing conclusions.
Routine ItemPickup::SetUp() {
  if (const auto body = GetComponent<RigidBody>()) body->continuous = true;
  co_await NextFrame();
  if (m_ItemInstance && !m_ItemInstance->m_无耐久()) InteractionText.Set(m_InteractionText());
  co_await NextFrame();
  if (m_ItemInstance) CompleteItem();
}

void ItemPickup::CompleteItem() {
  const auto gun = std::exchange(m_敌方掉落远程武器, nullptr);
  if (gun && !m_ItemInstance->m_无弹药())
    m_ItemInstance->f_当前子弹()->SetInternalValue(static_cast<float>(gun->LoadedBullets));
  m_ItemInstance->EnsureSurvivalEntry(itemData);
}

void ItemPickup::SetItem(std::shared_ptr<Items::Item> item) {
  if (m_ItemInstance) m_ItemInstance->StackChanged.RemoveListener(this);
  m_ItemInstance = std::move(item);
  if (!m_ItemInstance) return;
  m_Item = m_ItemInstance->Name();
  m_ItemInstance->StackChanged.AddListener(this, &ItemPickup::SetInteractionText);
  SetInteractionText();
}

void ItemPickup::SetInteractionText() {
  const int count = m_ItemInstance->CurrentStackSize();
  InteractionText.Set(count > 1 ? fmt::format("{} x {}", m_InitialInteractionText, count) : m_InitialInteractionText);
}

bool ItemPickup::IsBroken() const { return m_ItemInstance && m_ItemInstance->IsBroken(); }

std::string ItemPickup::Title() const { return itemData ? itemData->titlePro() : m_Item; }

void ItemPickup::OnRaycastStart(Ref<Humanoid> humanoid) {
  InteractiveObject::OnRaycastStart(humanoid);
  Outline(true);
}

void ItemPickup::OnRaycastEnd(Ref<Humanoid> humanoid) {
  InteractiveObject::OnRaycastEnd(humanoid);
  Outline(false);
}

void ItemPickup::Outline(bool on) const {
  if (const auto changer = GetComponent<MaterialChanger>()) changer->SetMaterials(on);
}

void ItemPickup::OnInteractionEnd(Ref<Humanoid> humanoid) {
  if (!is_gone) TryPickUp(humanoid, InteractionProgress.Get());
  InteractiveObject::OnInteractionEnd(humanoid);
}

void ItemPickup::OnTriggerEnter(Ref<Collider> other) {
  if (is_gone || m_PickUpMethod != PickUpMethod::TriggerBased) return;
  if (const auto humanoid = other->GetComponent<Humanoid>()) TryPickUp(humanoid, 0);
}

void ItemPickup::TryPickUp(Ref<Humanoid> humanoid, float /*interactProgress*/) {
  if (!m_ItemInstance) {
    Log::Error("Item Instance is null, can't pick up anything.");
    return;
  }
  CompleteItem();
  const int count = m_ItemInstance->CurrentStackSize();
  if (!humanoid->Inventory()->AddItem(m_ItemInstance, m_TargetContainers)) {
    const std::string full =
        fmt::format("<color={0}>库存格子已满！</color>", ColorUtils::ColorToHex(m_InventoryFullColor));
    UI_MessageDisplayer::Push(full, m_BaseMessageColor, kTallLine);
    AudioPlayObject::Play(AssetManager::m_音效().m_报错弹窗声, Position());
    return;
  }

  if (m_ItemInstance->Info()->IsStackable()) {
    UI_MessageDisplayer::Push(fmt::format("拾取：<size=30>{}</size> X{}", Title(), count), kWhite, kTallLine);
  } else {
    UI_MessageDisplayer::Push("拾取：" + Title());
  }
  AudioPlayObject::Play(AssetManager::m_音效().m_物品拾取音, Position());
  Vanish();
}

void ItemPickup::Vanish() {
  is_gone = true;
  std::erase(itemPickups, this);
  Destroy(Owner());
}

void ItemPickup::测试() const { Log::Info("{} of {} pickups: {}", m_Item, itemPickups.size(), m_ItemCount); }

void ItemPickup::刷新() const {
  const auto entry = m_ItemInstance ? m_ItemInstance->sur_Item : nullptr;
  if (entry)
    Log::Info("{} x {}, durability {}, rounds {}", entry->item_id, entry->quantity, entry->durability, entry->m_弹药);
}

}  // namespace Brackfell
