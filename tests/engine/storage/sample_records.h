/*
 * Defines the records that the storage tests write and read back, and a filled example of the
 * largest. Each struct lists its fields in a static Describe, which is how the serializers learn
 * their names and order without knowing the struct. Animal contains itself, which lets a test nest
 * it to any depth.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/reflect/type.h"

// Records that hold every kind of value that can be saved.
namespace sample {

// The gap in the numbers makes a stored value of 20 distinguishable from the position 1.
enum class Mood { Calm = 0, Wild = 20 };
ENGINE_ENUM(Mood, Calm, Wild);

struct Point {
  int x = 0;
  float y = 0;

  static void Describe(engine::Type<Point>& type) {
    type.Field("x", &Point::x);
    type.Field("y", &Point::y);
  }
};

struct Animal {
  std::string name;
  Mood mood = Mood::Calm;
  std::vector<Animal> young;

  static void Describe(engine::Type<Animal>& type) {
    // The order here is the order of members in the written stream, which the Nrbf test spells out
    // byte by byte.
    type.Field("name", &Animal::name);
    type.Field("mood", &Animal::mood);
    type.Field("young", &Animal::young);
  }
};

struct Farm {
  bool open = false;
  int64_t grain = 0;
  double area = 0;
  engine::DateTime founded;
  Point gate;
  std::vector<float> harvests;
  std::vector<std::string> names;
  std::shared_ptr<Animal> favourite;
  engine::OrderedMap<std::string, std::shared_ptr<Animal>> animals;
  engine::OrderedMap<Mood, std::vector<Point>> places;

  static void Describe(engine::Type<Farm>& type) {
    type.Field("open", &Farm::open);
    type.Field("grain", &Farm::grain);
    type.Field("area", &Farm::area);
    type.Field("founded", &Farm::founded);
    type.Field("gate", &Farm::gate);
    type.Field("harvests", &Farm::harvests);
    type.Field("names", &Farm::names);
    type.Field("favourite", &Farm::favourite);
    type.Field("animals", &Farm::animals);
    type.Field("places", &Farm::places);
  }
};

inline Farm FullFarm() {
  // Fills the first six members by position, so reordering them in Farm changes what these values
  // mean. The grain, 2 to the power of 40, does not fit in 32 bits.
  Farm farm{true, int64_t{1} << 40, 2.5, engine::DateTime::Of(2024, 3, 5, 6), {-1, 0.5f}, {1.5f, 2}};
  farm.names = {"", "牛\"\n", std::string(200, 'a')};
  farm.favourite = std::make_shared<Animal>(Animal{"goat", Mood::Wild, {{"kid"}}});
  // Shares one object between two members; the keys z, gone, a are deliberately unsorted, and gone
  // holds a null.
  farm.animals["z"] = farm.favourite;
  farm.animals["gone"] = nullptr;
  farm.animals["a"] = std::make_shared<Animal>(Animal{"hen"});
  farm.places[Mood::Wild] = {{1, 2}, {3, 4}};
  return farm;
}

}  // namespace sample
