/*
 * Turns a test's wishes into input events and runs the game's frames so that they take effect.
 * Pointing goes through PointOf, which waits for a target and gives its pixel; the mouse and
 * finger methods then inject events there and step. MoveMouse and PlaceFinger inject without
 * stepping, so their callers must run the frame. The driver remembers where the mouse and the
 * fingers are, since later events start from those places. Looking is steered by feedback from the
 * main camera.
 */
#include "support/driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/launch.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_audit.h"
#include "support/sandbox.h"

namespace support {
namespace {

using namespace engine;

constexpr float kAppearTime = 5;   ///< Seconds that a target may take to appear.
constexpr float kUncoverTime = 1;  ///< Seconds after which a covered target is pressed all the same.
constexpr int kPressFrames = 2;    ///< Long enough to hold a physics step.

constexpr float kPinchRadius = 60;  ///< Pixels.
// PlaceFinger would take over a finger that is already down under one of these numbers, so a
// script must not hold them during a pinch.
constexpr int kPinchFingers[] = {100, 101};

constexpr float kProbePixels = 10;
constexpr float kProbeTime = 0.25F;       ///< Seconds for a smoothed look to settle.
constexpr float kAimGain = 0.3F;          ///< The share of the error that one frame corrects.
constexpr float kAimTime = 1.5F;          ///< Seconds.
constexpr float kOnTargetDegrees = 0.2F;  ///< Aiming stops here,
constexpr float kNearTargetDegrees = 5;   ///< and a moving target must at least be this near in the end.

/// Calls `move` before each frame of `seconds`, with the share of the time that has passed by that frame's end.
void Glide(float seconds, const std::function<void(float progress)>& move) {
  // At least one frame runs, so a glide of 0 seconds still makes the whole move, with progress 1,
  // and steps once.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    move(static_cast<float>(frame) / static_cast<float>(frames));
    Step();
  }
}

/// Degrees to the right and upward.
Vec2 HeadingOf(Vec3 direction) {
  // Yaw is 0 along +z and grows towards +x: (1, 0, 0) gives 90 and 0, while (0, 1, 1) gives 0 and
  // 45.
  return Vec2(std::atan2(direction.x, direction.z), std::atan2(direction.y, Length(Flat(direction)))) * kRadToDeg;
}

}  // namespace

Vec2 TurnTo(Vec3 world_point) {
  const Ref<Camera> camera = Camera::Main();
  const Vec2 now = HeadingOf(camera->Forward());
  const Vec2 wanted = HeadingOf(world_point - camera->Position());
  // Yaw wraps round, so it needs the angular difference; pitch stays between -90 and 90 and can
  // simply be subtracted.
  return {DeltaAngle(now.x, wanted.x), wanted.y - now.y};
}

Driver::Driver() {
  Platform::SetLinkOpener([this](const std::string& url) {
    opened_links.push_back(url);
    return true;
  });
}

Driver::~Driver() {
  // The constructor's opener holds `this`, so it has to be replaced before the driver is gone.
  Platform::SetLinkOpener([](const std::string&) { return true; });
  // An exception in flight counts as a failure too, even if GoogleTest has recorded none yet.
  if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
  fmt::print("The screen of \"{}\" reads:\n", Scene::CurrentName());
  for (const std::string& text : Texts()) fmt::print("  | {}\n", text);
  // An exception that left the destructor would terminate the process, so a picture that cannot be
  // saved becomes an ordinary test failure.
  EXPECT_NO_THROW(Picture("failure"));
}

std::vector<std::string> Driver::Texts() const {
  std::vector<std::string> texts;
  for (const ui::VisibleText& shown : ui::VisibleTexts()) texts.push_back(shown.text);
  return texts;
}

bool Driver::Sees(std::string_view text) const {
  return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

void Driver::WaitForText(std::string_view text, float limit_seconds) {
  if (!StepsTo([&] { return Sees(text); }, limit_seconds)) Abandon(fmt::format("\"{}\" did not appear.", text));
}

void Driver::WaitForNoText(std::string_view text, float limit_seconds) {
  if (!StepsTo([&] { return !Sees(text); }, limit_seconds)) Abandon(fmt::format("\"{}\" did not go.", text));
}

void Driver::WaitForScene(std::string_view name, float limit_seconds) {
  if (!StepsTo([&] { return Scene::CurrentName() == name; }, limit_seconds)) {
    Abandon(fmt::format("The scene \"{}\" did not load.", name));
  }
  Step();  // Its first frame.
}

void Driver::Picture(std::string_view moment) {
  // GoogleTest has a current test only while one runs, so this must not be called outside a test.
  std::string name = fmt::format("{}-{}.png", testing::UnitTest::GetInstance()->current_test_info()->name(), moment);
  std::ranges::replace(name, '/', '-');  // Parameterised tests have one in their name.
  const std::filesystem::path folder = ProjectFolder() / "build" / "screens";
  std::filesystem::create_directories(folder);
  Launch::SavePicture(folder / name);
  fmt::print("Saved build/screens/{}\n", name);
}

Vec2 Driver::PointOf(const Target& target) {
  if (!StepsTo([&] { return target.Locate().has_value(); }, kAppearTime)) {
    Abandon(fmt::format("The screen does not show {}.", target.Description()));
  }
  Target::Place place = *target.Locate();
  const auto is_reachable = [&] {
    // A target that vanishes meanwhile keeps its last known place, so there is still a point to
    // return. One that moves is followed up to the last check.
    place = target.Locate().value_or(place);
    return place.reachable;
  };
  if (!StepsTo(is_reachable, kUncoverTime)) fmt::print("A press may not reach {}.\n", target.Description());
  return place.point;
}

// Keys

void Driver::Press(Key key) { Hold(key, kPressFrames * kFrameTime); }

void Driver::Hold(Key key, float seconds) {
  KeyDown(key);
  // KeyDown has already run the first frame of the hold. A Press of 2 frames is that one and one
  // more here; KeyUp then runs a frame with the key released.
  Step(FramesIn(seconds) - 1);
  KeyUp(key);
}

void Driver::KeyDown(Key key) {
  Input::Inject(KeyEvent{key, true});
  Step();
}

void Driver::KeyUp(Key key) {
  Input::Inject(KeyEvent{key, false});
  Step();
}

void Driver::Type(const std::string& text) {
  Input::Inject(TextEvent{text});
  Step();
}

// The mouse

void Driver::MoveMouse(Vec2 point) {
  // The event carries the motion since the last point, so `mouse` may change only after it is
  // built.
  Input::Inject(MouseMoveEvent{point, point - mouse});
  mouse = point;
}

void Driver::Hover(const Target& target) {
  MoveMouse(PointOf(target));
  Step();
}

void Driver::Click(const Target& target, Key button) {
  Hover(target);
  Press(button);
}

void Driver::DoubleClick(const Target& target) {
  Click(target);
  // The mouse is still on the target, and the button has been up for just the one frame that KeyUp
  // ran.
  Press(Key::MouseLeft);
}

void Driver::LongPress(const Target& target, float seconds) {
  Hover(target);
  Hold(Key::MouseLeft, seconds);
}

void Driver::Drag(const Target& from, const Target& to, float seconds) {
  Hover(from);
  const Vec2 start = mouse;
  // Finding the end may run frames, so it is done before the button goes down. `to` must therefore
  // be on the screen before the drag begins.
  const Vec2 end = PointOf(to);
  KeyDown(Key::MouseLeft);
  Glide(seconds, [&](float progress) { MoveMouse(Lerp(start, end, progress)); });
  KeyUp(Key::MouseLeft);
}

void Driver::Scroll(float notches) {
  Input::Inject(WheelEvent{notches});
  Step();
}

void Driver::Look(Vec2 pixels, float seconds) {
  float done = 0;
  Glide(seconds, [&](float progress) {
    // Only the motion counts here; the position stays put. Each frame sends what has been added
    // since the last: 10 pixels over two frames go as 5 and 5.
    Input::Inject(MouseMoveEvent{mouse, pixels * (progress - done)});
    done = progress;
  });
}

float Driver::DegreesPerPixel() {
  if (degrees_per_pixel > 0) return degrees_per_pixel;
  const float before = HeadingOf(Camera::Main()->Forward()).x;
  Look({kProbePixels, 0});
  // A smoothed look goes on turning after the motion ends, and measuring at once would give too
  // small a value.
  StepSeconds(kProbeTime);
  // A turn of 2 degrees for the 10 pixels gives 0.2. The view is not turned back, and the value is
  // kept for the driver's life, so it holds only while the look sensitivity stays the same.
  degrees_per_pixel = DeltaAngle(before, HeadingOf(Camera::Main()->Forward()).x) / kProbePixels;
  if (degrees_per_pixel <= 0) Abandon("The mouse does not turn the view.");
  return degrees_per_pixel;
}

void Driver::LookAt(const std::function<Vec3()>& world_point) {
  const float pixels_per_degree = 1 / DegreesPerPixel();
  // Infinite, so that the first frame can never count as the second of two good ones.
  Vec2 last_error(kInfinity);
  for (int frame = 0; frame < FramesIn(kAimTime); ++frame) {
    // The point is asked for anew in each frame, so a moving target is followed.
    const Vec2 error = TurnTo(world_point());
    // Two frames running, so as not to stop in the middle of a swing past the target.
    if (Length(error) < kOnTargetDegrees && Length(last_error) < kOnTargetDegrees) return;
    last_error = error;
    // One frame of motion. At 0.2 degrees per pixel, an error of 10 degrees gives 10 * 0.3 * 5 =
    // 15 pixels, which turn the view by 3 and leave 7.
    Look(error * kAimGain * pixels_per_degree);
  }
  if (Length(last_error) > kNearTargetDegrees) Abandon("The view does not come round to the point.");
}

void Driver::LookAt(Vec3 world_point) {
  LookAt([world_point] { return world_point; });
}

// Fingers

void Driver::PlaceFinger(int finger, Vec2 point) {
  Input::Inject(FingerEvent{finger, point, true});
  fingers[finger] = point;
}

void Driver::Tap(const Target& target) {
  // One above the highest finger that is down, so a tap never disturbs a held one: with 0 and 4
  // down it uses 5.
  const int finger = fingers.empty() ? 0 : fingers.rbegin()->first + 1;
  FingerDown(finger, target);
  Step(kPressFrames - 1);
  FingerUp(finger);
}

void Driver::FingerDown(int finger, const Target& target) {
  PlaceFinger(finger, PointOf(target));
  Step();
}

void Driver::FingerMove(int finger, Vec2 pixels, float seconds) {
  // A copy, because PlaceFinger overwrites the stored point in every frame. `at` throws if the
  // finger is not down.
  const Vec2 start = fingers.at(finger);
  Glide(seconds, [&](float progress) { PlaceFinger(finger, start + pixels * progress); });
}

void Driver::FingerUp(int finger) {
  // The release is sent at the finger's last point, so the entry can be erased only afterwards.
  Input::Inject(FingerEvent{finger, fingers.at(finger), false});
  fingers.erase(finger);
  Step();
}

void Driver::Pinch(const Target& centre, float factor, float degrees) {
  const Vec2 middle = PointOf(centre);
  const auto place_fingers = [&](float progress) {
    const float angle = degrees * progress * kDegToRad;
    // The fingers stay opposite each other. With a factor of 2 each goes from 60 to 120 pixels
    // from the middle, so their distance grows from 120 to 240.
    const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * kPinchRadius * Lerp(1.0F, factor, progress);
    PlaceFinger(kPinchFingers[0], middle - offset);
    PlaceFinger(kPinchFingers[1], middle + offset);
  };
  place_fingers(0);
  // The game sees both fingers at their starting points for a frame before they move.
  Step();
  Glide(kGestureTime, place_fingers);
  for (const int finger : kPinchFingers) FingerUp(finger);
}

}  // namespace support
