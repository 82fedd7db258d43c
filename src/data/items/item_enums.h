#pragma once

#include "engine/reflect/enum_info.h"

namespace Thornvale {

/// Whether an item is plain, eaten or worn.
enum class ItemType { Basic = 0, Consumable = 10, Equipment = 20 };
ENGINE_ENUM(ItemType, Basic, Consumable, Equipment);

/// How durability is spent.
enum class DurabilityType {
  None = 0,
  UsageCount = 5,  ///< One for each use.
  UsageTime = 8,   ///< Game hours, while it is worn.
  Spoilage = 10,   ///< Game hours, wherever it is.
};
ENGINE_ENUM(DurabilityType, None, UsageCount, UsageTime, Spoilage);

/// Whether something with this much durability when new can wear out at all.
constexpr bool WearsOut(DurabilityType type, float full_durability) {
  constexpr float kLeastDurability = 0.1f;
  return type != DurabilityType::None && full_durability >= kLeastDurability;
}

/// How a weapon strikes.
enum class WeaponType {
  None = 0,
  近战武器 = 10,  ///< Melee.
  远程武器 = 20,  ///< Ranged.
  投掷武器 = 30,  ///< Thrown.
};
ENGINE_ENUM(WeaponType, None, 近战武器, 远程武器, 投掷武器);

/// The side of the body on which a worn model sits.
enum class EquipSide { Default = 0, Right = 2, Left = 4 };
ENGINE_ENUM(EquipSide, Default, Right, Left);

/// Where an item is worn. The number is the item's slot in an equipment inventory.
enum class EquipSlot {
  None = 0,
  道具 = 10,     ///< Tool.
  帽子 = 20,     ///< Hat.
  衣服 = 30,     ///< Clothes.
  鞋子 = 40,     ///< Shoes.
  背包 = 50,     ///< Backpack.
  裤子 = 60,     ///< Trousers.
  外套 = 70,     ///< Coat.
  头戴 = 80,     ///< Headwear.
  配件 = 90,     ///< Accessory.
  急救包 = 100,  ///< First-aid kit.
};
ENGINE_ENUM(EquipSlot, None, 道具, 帽子, 衣服, 鞋子, 背包, 裤子, 外套, 头戴, 配件, 急救包);

/// What an inventory belongs to. Saves store the numbers.
enum class InventoryType {
  None = 0,
  Inventory = 5,   ///< What a player carries.
  Equipment = 10,  ///< What a player wears.
  Storage = 15,    ///< A chest.
  Bag = 20,        ///< The contents of a backpack.
  Shop = 25,       ///< The sell box.
  Rewards = 30,
};
ENGINE_ENUM(InventoryType, None, Inventory, Equipment, Storage, Bag, Shop, Rewards);

}  // namespace Thornvale
