#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/layers.h"
#include "engine/math/color.h"
#include "engine/reflect/node.h"
#include "engine/reflect/value_type_of.h"
#include "engine/storage/json.h"

namespace engine {
class SceneObject;
}

/// Small helpers that all layers of the game share.
class CustomTools {
 public:
  /// Shorten number: "9999", "1.2万", "1.050亿". The fraction is cut off, not rounded.
  static std::string 简化数值长度(int n);
  /// Random string: `le` ASCII letters.
  static std::string 随机字符串(int le);
  /// Probability roll: true with a chance of (`min` + 1) in `max`; false if either is negative.
  static bool 概率运算(int min, int max);
  /// Today's date key: year, month and day run together, as "202435".
  static std::string 当日日期识别符();
  /// Ratio colour: the blend from `a` to `b`.
  static engine::Color 比例颜色转化(engine::Color a, engine::Color b, float t);
  /// Never true for layer 31, the air walls.
  static bool IsInLayerMask(engine::Ref<engine::SceneObject> object, engine::LayerMask mask);

  /// Array contains. Destroyed objects count as empty references.
  template <class T>
  static bool 数组拟数列判断数值存在(const std::vector<engine::Ref<T>>& objects, engine::Handle object) {
    return std::ranges::any_of(objects, [&](engine::Handle each) { return each.Resolve() == object.Resolve(); });
  }
  /// Between. `n` says which bounds are included: -1 `min`, 0 neither, 1 `max`, any other both.
  static bool 两者之间(float value, float min, float max, int n);
  /// Shuffle a list of integers.
  static void 随机整数列打乱排序(std::vector<int>& list);

  /// File name of a path: what stands between its last backslash and its last dot.
  static std::optional<std::string> 截取路径文件名(std::string_view path);
  /// Project root path: what comes before "Assets" in the content folder's path, or else before the folder itself.
  static std::string 获取项目根路径();

  /// Object to text: a described record as JSON.
  template <class T>
  static std::string 类转字符(const T& object) {
    return engine::ToJson(engine::ValueTypeOf<T>(), &object);
  }
  /// Text to object: parses JSON.
  static engine::Node 字符转类(std::string_view text);
};
