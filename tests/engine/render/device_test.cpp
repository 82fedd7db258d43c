// The programs that the device keeps: each takes much of the driver's memory, so it keeps only so many.

#include "engine/render/gl/device.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "support/fixture.h"

namespace engine::gl {
namespace {

TEST(Device, KeepsTheProgramsUsedMostLatelyButNoneThatThisPictureUses) {
  Screen::Reset(320, 180);
  Window::OpenOffscreen();
  {
    Device device(3);
    device.BeginPicture();
    const Program* const kept = &device.Use(Shader::kFlat);
    // With the plain program these make four, one over the limit of 3.
    for (const unsigned features : {unsigned{kTextured}, unsigned{kInWorld}, kInWorld | kTextured}) {
      device.Use(Shader::kFlat, features);
    }
    EXPECT_EQ(device.ProgramsKept(), 4) << "all four are in this picture";

    device.BeginPicture();
    EXPECT_EQ(&device.Use(Shader::kFlat), kept);
    device.Use(Shader::kFlat, kInWorld | kTextured);
    // Five are now known; the two unused in this picture, textured alone and in-world alone, go to
    // bring the count back to 3.
    device.Use(Shader::kSky);
    EXPECT_EQ(device.ProgramsKept(), 3) << "the two that this picture left unused went";
    EXPECT_EQ(&device.Use(Shader::kFlat), kept);

    device.BeginPicture();
    device.Use(Shader::kFlat, kTextured);
    EXPECT_EQ(device.ProgramsKept(), 3) << "one went for it again";
  }
  // After the block, so that the device is gone before the context that its programs live in.
  Window::Close();
}

TEST(Device, ShadesTheFirstLampAsASpotForPointLampsTooSoThatFewerProgramsAreMade) {
  EXPECT_EQ(WithLamps(kShadowed, 3, 0), WithLamps(kShadowed, 3, 1));
  EXPECT_EQ(SpotsShadedBy(WithLamps(0, 3, 0)), 1);
  EXPECT_EQ(SpotsShadedBy(WithLamps(0, 5, 2)), 2);
  // The lamp count is rounded up: 7 lamps take a program that shades 8.
  EXPECT_EQ(LampsShadedBy(WithLamps(0, 7, 0)), 8);
}

}  // namespace
}  // namespace engine::gl
