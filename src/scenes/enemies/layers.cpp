/*
 * Reads the character mask from the asset manager on each call.
 */
#include "scenes/enemies/layers.h"

#include "data/settings/asset_manager.h"

namespace Mirelock {

engine::LayerMask Layers::Character() { return AssetManager::Instance()->m_敌方搜索层; }

}  // namespace Mirelock
