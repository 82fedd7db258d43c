/*
 * Turns the text lines of a model into solids and joints, and throws an Error that quotes the
 * offending word. A solid's line is split at spaces: the first word picks a Grammar, and the rest
 * are measures, `option=value` words or a bare colour. SolidParser keeps the options of the latest
 * `with` line as text, and Assemble applies them to each later solid before its own words, so the
 * order of the lines matters. Joints are parsed apart from solids, into a list in which parents
 * come before their children.
 */
#include "engine/render/model/solid_parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/content/content.h"
#include "engine/content/reader.h"
#include "engine/render/model/model.h"

namespace engine {
namespace {

using Text = std::string_view;

constexpr size_t kMany = 256;  ///< The most points, sides or copies that one word or line may ask for.
constexpr int kMaxSlot = 15;
// Blob tells just the details 0 to 3 apart; 4 would look the same as 2.
constexpr int kMaxDetail = 3;

/// The measures that a shape takes.
struct Grammar {
  Shape shape;
  size_t numbers;  ///< In each measure.
  size_t least_measures = 1;
  size_t most_measures = 1;
  bool uniform = false;  ///< One number may stand for all.
};

// Shapes with a single measure rely on the defaults of Grammar. A lathe takes from 2 to 256 words
// of two numbers each. A model takes 0 numbers, so Vector rejects any measure given to it.
const std::map<Text, Grammar> kGrammars = {
    {"box", {Shape::kBox, 3, 1, 1, true}},
    {"wedge", {Shape::kWedge, 3}},
    {"roof", {Shape::kRoof, 3}},
    {"cylinder", {Shape::kCylinder, 2}},
    {"cone", {Shape::kCone, 2}},
    {"sphere", {Shape::kSphere, 3, 1, 1, true}},
    {"dome", {Shape::kDome, 3, 1, 1, true}},
    {"blob", {Shape::kBlob, 3, 1, 1, true}},
    {"torus", {Shape::kTorus, 2}},
    {"lathe", {Shape::kLathe, 2, 2, kMany}},
    {"extrude", {Shape::kExtrude, 2, 3, kMany}},
    {"limb", {Shape::kLimb, 3, 2, kMany}},
    {"leaf", {Shape::kLeaf, 3, 2, kMany}},
    {"sheet", {Shape::kSheet, 3, 3, kMany}},
    {"model", {Shape::kModel, 0, 0, 0}},
};

// Being noreturn, it can end a function that must return a value, as in ColorNamed.
[[noreturn]] void Reject(Text expected, Text found) {
  throw Error(fmt::format("expected {}, found '{}'", expected, found));
}

// Empty parts are skipped, so repeated, leading and trailing separators do no harm: " box  1"
// gives "box" and "1". The parts are views into `text`, which must outlive them.
std::vector<Text> Split(Text text, char separator) {
  std::vector<Text> parts;
  while (!text.empty()) {
    const size_t end = std::min(text.find(separator), text.size());
    if (end > 0) parts.push_back(text.substr(0, end));
    // Without a further separator `end` is already the size, and one more would step past the end
    // of the text.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

template <class T>
std::optional<T> Convert(Text text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "3x" is no number, and neither is one too large for the
  // type.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

float Number(Text text) {
  const std::optional<float> value = Convert<float>(text);
  // std::from_chars also reads "inf" and "nan", which would spread through all later geometry.
  if (!value || !std::isfinite(*value)) Reject("a number", text);
  return *value;
}

int Whole(Text text, int least, int most = kMany) {
  const std::optional<int> value = Convert<int>(text);
  if (!value || *value < least || *value > most) Reject(fmt::format("a whole number from {} to {}", least, most), text);
  return *value;
}

std::vector<float> Numbers(Text text) {
  std::vector<float> numbers;
  for (Text part : Split(text, ',')) numbers.push_back(Number(part));
  // The result is never empty, which RadiusAt relies on for the radii of a limb or leaf.
  if (numbers.empty()) Reject("a number", text);
  return numbers;
}

/// Exactly `count` numbers, padded with zeros.
Vec3 Vector(Text text, size_t count = 3) {
  std::vector<float> numbers = Numbers(text);
  if (numbers.size() != count) Reject(fmt::format("{} numbers", count), text);
  // Two numbers become x and y with z = 0, as in the points of a lathe or an extrusion. `count`
  // must not be above 3.
  numbers.resize(3);
  return {numbers[0], numbers[1], numbers[2]};
}

Vec3 VectorOrUniform(Text text, size_t count = 3) {
  // A single number fills all the components, so `box 1` is a cube and `taper=0.5` applies to both
  // directions.
  return text.find(',') == Text::npos ? Vec3(Number(text)) : Vector(text, count);
}

int Axis(Text text) {
  if (text != "x" && text != "y" && text != "z") Reject("x, y or z", text);
  // Gives 0, 1 or 2 for x, y or z, the form in which Copies and Solid hold an axis.
  return text[0] - 'x';
}

Color ColorNamed(Text name) {
  try {
    // The reader's ContentError is replaced with this parser's own message, which quotes the word.
    return Read<Color>(Node::Scalar(std::string(name), {}));
  } catch (const ContentError&) {
    Reject("a colour", name);
  }
}

Paint ParsePaint(Text text) {
  const std::vector<Text> parts = Split(text, '*');
  if (parts.empty() || parts.size() > 2) Reject("a colour", text);
  // "red*0.8" gives the name "red" with a lightness of 0.8; without a factor the lightness is 1.
  return {std::string(parts[0]), ColorNamed(parts[0]), parts.size() == 2 ? Number(parts[1]) : 1};
}

void AddRow(Solid& solid, Text text) {
  const std::vector<Text> parts = Split(text, ':');
  if (parts.size() != 2) Reject("N:DX,DY,DZ", text);
  // Adds to the list instead of replacing it, as rings and mirrors do too, so one solid can be
  // multiplied in several ways, in the order written.
  solid.copies.push_back({.kind = Copies::Kind::kRow, .count = Whole(parts[0], 1), .step = Vector(parts[1])});
}

void AddRing(Solid& solid, Text text) {
  const std::vector<Text> parts = Split(text, ':');
  if (parts.empty() || parts.size() > 3) Reject("N, N:AXIS or N:AXIS:DEGREES", text);
  Copies ring{.kind = Copies::Kind::kRing, .count = Whole(parts[0], 1)};
  if (parts.size() > 1) ring.axis = Axis(parts[1]);
  // Without an angle the copies share the full circle, so "6" puts them 60 degrees apart, around y
  // unless an axis is named. The count is at least 1, so the division holds.
  ring.degrees = parts.size() > 2 ? Number(parts[2]) : 360.f / ring.count;
  solid.copies.push_back(ring);
}

void AddMirrors(Solid& solid, Text text) {
  if (text.empty() || text.size() > 3) Reject("one to three of x, y and z", text);
  // Each letter becomes a mirror of its own: "xz" adds one for x and then one for z.
  for (size_t i = 0; i < text.size(); ++i) {
    solid.copies.push_back({.kind = Copies::Kind::kMirror, .axis = Axis(text.substr(i, 1))});
  }
}

void AddSwaps(Solid& solid, Text text) {
  for (Text pair : Split(text, ',')) {
    const std::vector<Text> parts = Split(pair, ':');
    if (parts.size() != 2) Reject("OLD:NEW", pair);
    solid.swaps.emplace_back(parts[0], ParsePaint(parts[1]));
  }
}

void SetOpen(Solid& solid, Text text) {
  if (text != "bottom" && text != "top" && text != "both") Reject("bottom, top or both", text);
  // Comparing with the opposite word lets "both" set the two flags. Each use writes both, so a
  // solid's `open=top` also undoes a shared `open=bottom`.
  solid.open_bottom = text != "top";
  solid.open_top = text != "bottom";
}

void SetPosition(Solid& solid, Text text, bool stands) {
  // `at` and `on` write the same two fields, so the later of them wins.
  solid.position = Vector(text);
  solid.stands = stands;
}

// Maps the word before the equals sign to the function that reads the value. `repeat`, `ring`,
// `mirror` and `swap` append to a list; the others overwrite, which is how a solid's own option
// overrides one from a `with` line.
const std::map<Text, void (*)(Solid&, Text)> kOptions = {
    {"sides", [](Solid& solid, Text text) { solid.sides = Whole(text, 3); }},
    {"rings", [](Solid& solid, Text text) { solid.rings = Whole(text, 2); }},
    {"detail", [](Solid& solid, Text text) { solid.detail = Whole(text, 0, kMaxDetail); }},
    {"bevel", [](Solid& solid, Text text) { solid.bevel = Number(text); }},
    {"depth", [](Solid& solid, Text text) { solid.depth = Number(text); }},
    {"arc", [](Solid& solid, Text text) { solid.arc = Number(text); }},
    {"flat", [](Solid& solid, Text text) { solid.flat = Number(text); }},
    {"fold", [](Solid& solid, Text text) { solid.fold = Number(text); }},
    {"r", [](Solid& solid, Text text) { solid.radii = Numbers(text); }},
    {"taper", [](Solid& solid, Text text) { solid.taper = VectorOrUniform(text, 2); }},
    {"lean", [](Solid& solid, Text text) { solid.lean = Vector(text, 2); }},
    {"axis", [](Solid& solid, Text text) { solid.axis = Axis(text); }},
    {"scale", [](Solid& solid, Text text) { solid.scale = VectorOrUniform(text); }},
    {"rough", [](Solid& solid, Text text) { solid.rough = Number(text); }},
    {"seed", [](Solid& solid, Text text) { solid.seed = Whole(text, 0); }},
    {"turn", [](Solid& solid, Text text) { solid.turn = Vector(text); }},
    {"at", [](Solid& solid, Text text) { SetPosition(solid, text, false); }},
    {"on", [](Solid& solid, Text text) { SetPosition(solid, text, true); }},
    {"jitter", [](Solid& solid, Text text) { solid.jitter = Vector(text); }},
    {"repeat", AddRow},
    {"ring", AddRing},
    {"mirror", AddMirrors},
    {"color", [](Solid& solid, Text text) { solid.color = ParsePaint(text); }},
    {"ends", [](Solid& solid, Text text) { solid.ends = ParsePaint(text); }},
    {"open", SetOpen},
    {"fade", [](Solid& solid, Text text) { solid.fade = ParsePaint(text); }},
    {"top", [](Solid& solid, Text text) { solid.top = ParsePaint(text); }},
    {"swap", AddSwaps},
    {"vary", [](Solid& solid, Text text) { solid.vary = Number(text); }},
    {"tone", [](Solid& solid, Text text) { solid.tone = Number(text); }},
    {"glow", [](Solid& solid, Text text) { solid.glow = Number(text); }},
    {"slot", [](Solid& solid, Text text) { solid.slot = Whole(text, 0, kMaxSlot); }},
    {"bone", [](Solid& solid, Text text) { solid.bone = text; }},
};

/// Applies an `option=value` word, or a bare colour.
void ApplyOption(Solid& solid, Text word) {
  const size_t equals = word.find('=');
  // A word without an equals sign can only be a colour here, so a mistyped one is looked up as a
  // colour too.
  if (equals == Text::npos) {
    solid.color = ParsePaint(word);
    return;
  }
  const auto option = kOptions.find(word.substr(0, equals));
  if (option == kOptions.end()) throw Error(fmt::format("unknown option '{}'", word.substr(0, equals)));
  option->second(solid, word.substr(equals + 1));
}

// Decides by the first character, so a bare colour cannot start with a digit, a minus or a point.
// The word must not be empty, which Split ensures.
bool IsMeasure(Text word) { return Text("0123456789-.").find(word[0]) != Text::npos; }

// Runs once all words are applied, since the colour may come from a `with` line or from anywhere
// in the solid's own. A placed model may go without one.
void CheckComplete(const Solid& solid, Text shape, const Grammar& grammar) {
  const size_t count = solid.measures.size();
  if (count < grammar.least_measures) throw Error(fmt::format("too few measures for a {}", shape));
  if (count > grammar.most_measures) throw Error(fmt::format("too many measures for a {}", shape));
  if (solid.shape == Shape::kModel && !solid.model) throw Error("expected the path of a model");
  if (solid.shape != Shape::kModel && !solid.color) throw Error(fmt::format("the {} has no colour", shape));
}

Solid Assemble(const std::vector<Text>& words, const std::vector<Text>& shared_options) {
  const auto found = kGrammars.find(words[0]);
  if (found == kGrammars.end()) throw Error(fmt::format("unknown shape '{}'", words[0]));
  const Grammar& grammar = found->second;

  Solid solid;
  solid.shape = grammar.shape;
  for (Text option : shared_options) ApplyOption(solid, option);
  // What a `with` line multiplies is the whole solid, its own copies included.
  const std::vector<Copies> shared_copies = std::exchange(solid.copies, {});
  for (size_t i = 1; i < words.size(); ++i) {
    // The word after `model` is taken as the path, even if it looks like a measure or an option.
    if (solid.shape == Shape::kModel && i == 1) {
      solid.model = Content::Load<Model>(words[i]);
      if (!solid.model) Reject("the path of a model", words[i]);
    } else if (IsMeasure(words[i])) {
      solid.measures.push_back(grammar.uniform ? VectorOrUniform(words[i]) : Vector(words[i], grammar.numbers));
    } else {
      ApplyOption(solid, words[i]);
    }
  }
  // With `ring=6` shared and `repeat` on the solid, the list holds the row first and then the
  // ring, so the ring applies to the whole row.
  solid.copies.insert(solid.copies.end(), shared_copies.begin(), shared_copies.end());
  CheckComplete(solid, words[0], grammar);
  return solid;
}

void AddJoint(std::vector<Joint>& joints, const std::string& name, Text parent, Vec3 position) {
  // Joints are looked up by name, so a second one with the same name could never be found.
  if (std::ranges::count(joints, name, &Joint::name) > 0) throw Error(fmt::format("two joints are named '{}'", name));
  // The parent is looked up before the joint is added, so it must stand earlier in the list and a
  // joint cannot be its own parent. "-" marks a joint without a parent.
  joints.push_back({name, parent == "-" ? -1 : JointIndex(joints, parent), position});
}

}  // namespace

std::optional<Solid> SolidParser::Parse(std::string_view line) {
  const std::vector<Text> words = Split(line, ' ');
  if (words.empty()) Reject("a shape", line);
  if (words[0] != "with") return Assemble(words, Split(shared_options_, ' '));

  const Text options = line.substr(line.find(words[0]) + words[0].size());
  // The options are tried on a throwaway solid, so a mistake is reported at the `with` line itself
  // and leaves the earlier shared options in place.
  Solid trial;
  for (Text option : Split(options, ' ')) ApplyOption(trial, option);
  // Copies the text, since `line` belongs to the caller. It replaces the options of the `with`
  // line before, and a bare `with` clears them.
  shared_options_ = options;
  return std::nullopt;
}

void ParseJoint(std::string_view line, std::vector<Joint>& joints) {
  const std::vector<Text> words = Split(line, ' ');
  const bool mirrored = words.size() == 4 && words[3] == "mirror=x";
  if (words.size() != 3 && !mirrored) Reject("NAME PARENT X,Y,Z and at most mirror=x", line);
  const std::string name(words[0]);
  const std::string parent(words[1]);
  const Vec3 position = Vector(words[2]);
  AddJoint(joints, name, parent, position);
  // "LeftArm Chest 0.2,1.4,0 mirror=x" also adds RightArm at -0.2,1.4,0 under Chest, whose name
  // has no side to swap. A joint without Left or Right in its own name fails here as a duplicate.
  if (mirrored) AddJoint(joints, MirroredName(name), MirroredName(parent), position * Vec3(-1, 1, 1));
}

int JointIndex(const std::vector<Joint>& joints, std::string_view name) {
  const auto joint = std::ranges::find(joints, name, &Joint::name);
  if (joint == joints.end()) throw Error(fmt::format("unknown joint '{}'", name));
  return static_cast<int>(joint - joints.begin());
}

std::string MirroredName(std::string name) {
  for (const auto& [side, other] : {std::pair<Text, Text>{"Left", "Right"}, {"Right", "Left"}}) {
    // Returns after one replacement, or the second round would turn the new "Right" back into
    // "Left". The case must match.
    if (const size_t at = name.find(side); at != Text::npos) return name.replace(at, side.size(), other);
  }
  return name;
}

}  // namespace engine
