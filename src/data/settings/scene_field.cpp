/*
 * Reads a scene reference whose content is a bare name, with no fields.
 */
#include "data/settings/scene_field.h"

#include "engine/reflect/node.h"

using namespace engine;

namespace Brackfell {

void ReadContent(const Node& node, SceneField& scene) { scene.m_SceneName = node.Text(); }

}  // namespace Brackfell
