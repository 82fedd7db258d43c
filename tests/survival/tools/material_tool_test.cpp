/*
 * Checks a table of blend settings, depth writing, shader keywords and queue for each of four
 * render modes. Every row puts a new material into a different mode before applying the expected
 * one, so leftovers from the earlier mode would show. A last case checks that a material with
 * outline shading is not altered.
 */
#include "survival/tools/material_tool.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"

using namespace engine;

namespace Thornvale {
namespace {

TEST(MaterialTool, EachModeSetsItsBlendingAndQueueAndAnOutlineIsLeftAlone) {
  struct Expected {
    BlendMode mode;
    float source, destination, depth;
    bool test, blend, premultiply;
    int queue;
  };
  for (const Expected& expected : {Expected{BlendMode::Fade, 5, 10, 0, false, true, false, 3000},
                                   Expected{BlendMode::Transparent, 1, 10, 0, false, false, true, 3000},
                                   Expected{BlendMode::Cutout, 1, 0, 1, true, false, false, 2450},
                                   Expected{BlendMode::Opaque, 1, 0, 1, false, false, false, -1}}) {
    // A new material per row keeps keywords set by one row from reaching the next.
    const Ref<Material> material = Material::Create();
    // From another mode, so that every setting has to change back.
    MaterialTool::ChangeRenderMode(material, expected.mode == BlendMode::Fade ? BlendMode::Cutout : BlendMode::Fade);
    MaterialTool::ChangeRenderMode(material, expected.mode);
    // As a number, the mode can be printed in a failure message to tell which row went wrong.
    const auto mode = static_cast<int>(expected.mode);
    EXPECT_EQ(material->GetFloat("_SrcBlend"), expected.source) << mode;
    EXPECT_EQ(material->GetFloat("_DstBlend"), expected.destination) << mode;
    EXPECT_EQ(material->GetFloat("_ZWrite"), expected.depth) << mode;
    EXPECT_EQ(material->HasKeyword("_ALPHATEST_ON"), expected.test) << mode;
    EXPECT_EQ(material->HasKeyword("_ALPHABLEND_ON"), expected.blend) << mode;
    EXPECT_EQ(material->HasKeyword("_ALPHAPREMULTIPLY_ON"), expected.premultiply) << mode;
    EXPECT_EQ(material->queue, expected.queue) << mode;
  }

  const Ref<Material> outline = Material::Create();
  outline->shading = Shading::kOutline;
  // Confirms that the outline counts as non-standard, since that is the case being tested. Fade
  // would otherwise set the queue to 3000, so -1 shows that nothing was applied.
  ASSERT_FALSE(MaterialTool::IsStandard(outline));
  MaterialTool::ChangeRenderMode(outline, BlendMode::Fade);
  EXPECT_EQ(outline->queue, -1);
  EXPECT_FALSE(outline->HasKeyword("_ALPHABLEND_ON"));
}

}  // namespace
}  // namespace Thornvale
