/*
 * Fills a symmetric table of ignored layer pairs from the physics settings; if those can't be
 * loaded, all layers collide.
 */
#include "engine/physics/backend/layer_matrix.h"

#include "engine/content/content.h"
#include "engine/physics/physics_settings.h"

namespace engine::physics {

LayerMatrix::LayerMatrix() {
  const Ref<PhysicsSettings> settings = Content::Load<PhysicsSettings>("physics");
  if (!settings) return;
  for (const PhysicsSettings::Exemption& exemption : settings->ignore) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
      for (int other = 0; other < kLayerCount; ++other) {
        if (exemption.layers.Contains(layer) && exemption.pass_through.Contains(other)) SetIgnored(layer, other, true);
      }
    }
  }
}

// Writes both halves, so `Collide` answers alike in either order. A layer outside the table
// throws.
void LayerMatrix::SetIgnored(int layer, int other, bool ignore) {
  ignored_.at(layer).set(other, ignore);
  ignored_.at(other).set(layer, ignore);
}

}  // namespace engine::physics
