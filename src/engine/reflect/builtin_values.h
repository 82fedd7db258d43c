#pragma once

#include "engine/math/math.h"

// How content writes the engine's own small types. A type of your own joins in with a `ReadContent` in its namespace.
namespace engine {

class Curve;
class Name;
class Node;
struct Color;
struct LayerMask;

/// `[x, y, z]`, or one number for all components.
void ReadContent(const Node& node, Vec2& value);
void ReadContent(const Node& node, Vec3& value);
void ReadContent(const Node& node, Vec4& value);
/// Euler angles `[pitch, yaw, roll]`, or one number for the yaw.
void ReadContent(const Node& node, Quat& value);
/// `"#rrggbb"`, `"#rrggbbaa"`, `[r, g, b]`, `[r, g, b, a]`, a name from the palette, or `[colour, alpha]`.
void ReadContent(const Node& node, Color& value);
/// `[0, 9]`, `all`, `none` or `{except: [2]}`.
void ReadContent(const Node& node, LayerMask& value);
/// One number; `[[time, value], ...]` joined by straight lines; or `{keys: ..., smooth: true, loop: true}`.
/// Keys of four numbers give their own in and out slopes.
void ReadContent(const Node& node, Curve& value);
void ReadContent(const Node& node, Name& value);
/// A `Node` field keeps what was written, for a class that reads it later in its own way.
void ReadContent(const Node& node, Node& value);

}  // namespace engine
