#pragma once

namespace Thornvale {

class ItemData;

/// Tells the player that a stack has spoiled or broken, whether it was carried or lay on the ground.
void AnnounceExpiry(const ItemData& item, int quantity);

}  // namespace Thornvale
