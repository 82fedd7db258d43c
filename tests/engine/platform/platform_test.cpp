/*
 * Checks which links are opened, the device identifier, the screen's resolution and windows
 * without a display. Platform, Screen and Window are driven by static calls, so the tests first
 * set the state that they depend on.
 */
#include "engine/platform/platform.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

TEST(Platform, OpensOnlyWebLinks) {
  std::vector<std::string> opened;
  Platform::SetLinkOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // The last one begins like a web address but carries a further option after a space, so a check
  // of the prefix alone would let it through.
  for (const char* url : {"https://example.org/?a=b", "http://example.org", "file:///etc/passwd", "--help", "",
                          "javascript:alert(1)", "https://example.org --incognito"}) {
    Platform::OpenLink(url);
  }
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=b", "http://example.org"));
}

TEST(Platform, DeviceIdentifierIsSteadyButDiffersBetweenApplications) {
  Platform::SetApplication({.identifier = "org.example.one"});
  const std::string first = Platform::DeviceIdentifier();
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(Platform::DeviceIdentifier(), first);
  Platform::SetApplication({.identifier = "org.example.two"});
  EXPECT_NE(Platform::DeviceIdentifier(), first);
}

TEST(Screen, ALoweredResolutionKeepsItsShareWhenTheWindowGrows) {
  Screen::Reset(1000, 500);
  Screen::SetResolution(600, 300);
  EXPECT_EQ(Screen::Size(), Vec2(1000, 500));
  // The resolution is 600 of 1000, a share of 0.6, so a width of 2000 gives 1200.
  Screen::Resize(2000, 1000);
  EXPECT_EQ(Screen::Resolution(), Vec2(1200, 600));
  // Still measured against the size given to Reset, so this asks for the whole of the grown
  // window.
  Screen::SetResolution(1000, 500);
  EXPECT_EQ(Screen::Resolution(), Vec2(2000, 1000));
}

TEST(Window, WithoutADisplayOnlyOffscreenOpens) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  EXPECT_THROW(Window::Open("Test"), Error);
  EXPECT_FALSE(Window::IsOpen());
  Window::OpenOffscreen();
  EXPECT_TRUE(Window::IsOpen());
}

}  // namespace
}  // namespace engine
