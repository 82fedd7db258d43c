#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "support/stepping.h"
#include "support/target.h"

namespace support {

/// Plays the running game as a person would: through the input layer, on a fixed clock, by what the screen shows.
///
/// Pointing waits a little for its target to appear. Whatever cannot be done ends the test, with the screen's texts
/// and a picture. Every action runs the frames that it needs, so its effect can be checked straight after it.
class Driver {
 public:
  Driver();
  /// If the test has failed, prints the screen's texts and saves its picture.
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  /// The screen's texts without their tags, in drawing order.
  std::vector<std::string> Texts() const;
  /// Whether any of them contains `text`.
  bool Sees(std::string_view text) const;
  void WaitForText(std::string_view text, float limit_seconds = kDefaultWait);
  void WaitForNoText(std::string_view text, float limit_seconds = kDefaultWait);
  void WaitForScene(std::string_view name, float limit_seconds = kDefaultWait);
  /// Saves the screen as build/screens/<test>-<moment>.png.
  void Picture(std::string_view moment);
  /// The links that the game has opened in this run.
  const std::vector<std::string>& OpenedLinks() const { return opened_links; }

  /// Keys, and mouse buttons wherever the mouse is.
  void Press(engine::Key key);
  void Hold(engine::Key key, float seconds);
  void KeyDown(engine::Key key);
  void KeyUp(engine::Key key);
  void Type(const std::string& text);

  /// The mouse, which on a phone is a finger.
  void Hover(const Target& target);
  void Click(const Target& target, engine::Key button = engine::Key::MouseLeft);
  void DoubleClick(const Target& target);
  void LongPress(const Target& target, float seconds = 1);
  void Drag(const Target& from, const Target& to, float seconds = kGestureTime);
  /// Positive is away from the player.
  void Scroll(float notches);
  /// Moves the mouse by `pixels` in all, as under cursor lock: x to the right, y up.
  void Look(engine::Vec2 pixels, float seconds = 0);
  /// Moves the mouse until the main camera points at `world_point`, which may be moving.
  void LookAt(const std::function<engine::Vec3()>& world_point);
  void LookAt(engine::Vec3 world_point);

  /// Fingers, by any number that tells them apart.
  void Tap(const Target& target);
  void FingerDown(int finger, const Target& target);
  void FingerMove(int finger, engine::Vec2 pixels, float seconds = kGestureTime);
  void FingerUp(int finger);
  /// Two fingers around `centre` spread by `factor` and turn counter-clockwise by `degrees`.
  void Pinch(const Target& centre, float factor, float degrees = 0);

  /// Where `target` is on the screen, once it has appeared.
  engine::Vec2 PointOf(const Target& target);
  /// How far the view turns for a pixel of mouse motion, measured by a small look the first time.
  float DegreesPerPixel();

 private:
  static constexpr float kGestureTime = 0.25F;  ///< Seconds.

  void MoveMouse(engine::Vec2 point);
  void PlaceFinger(int finger, engine::Vec2 point);

  engine::Vec2 mouse;
  float degrees_per_pixel = 0;  ///< Of looking; 0 until measured.
  std::map<int, engine::Vec2> fingers;
  std::vector<std::string> opened_links;
};

/// How far the main camera's view must turn, in degrees of yaw and pitch (up is positive), to face `world_point`.
engine::Vec2 TurnTo(engine::Vec3 world_point);

}  // namespace support
