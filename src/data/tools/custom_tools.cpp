/*
 * Collects stateless helpers for numbers, chance, colours, layers, paths and JSON. They do not
 * build on one another, and the random ones draw from the engine's `Random`.
 */
#include "data/tools/custom_tools.h"

#include "engine/content/content.h"
#include "engine/prelude.h"

using namespace engine;

namespace {

constexpr int kWan = 10'000;      // 万
constexpr int kYi = 100'000'000;  // 亿
constexpr std::string_view kLetters = "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM";

}  // namespace

std::string CustomTools::简化数值长度(int n) {
  if (n < kWan) return std::to_string(n);
  // 12345 gives 1 and 2345 / 1000 = 2, so "1.2万".
  if (n < kYi) return fmt::format("{}.{}万", n / kWan, n % kWan / (kWan / 10));
  // Three digits with leading zeros keep the place value: 105000000 leaves 5000000 / 100000 = 50,
  // written "1.050亿" and not "1.50亿".
  return fmt::format("{}.{:03}亿", n / kYi, n % kYi / (kYi / 1000));
}

std::string CustomTools::随机字符串(int le) { return Random::Text(kLetters, le); }

bool CustomTools::概率运算(int min, int max) {
  if (min < 0 || max < 0) return false;
  // The draw runs from 0 to `max` - 1, so `min` 0 and `max` 4 succeed on one value of four. The
  // first test also settles 0 and 0 as true without a draw.
  return min >= max || Random::Range(0, max) <= min;
}

std::string CustomTools::当日日期识别符() {
  const DateTime today = Time::Date();
  return fmt::format("{}{}{}", today.Year(), today.Month(), today.Day());
}

Color CustomTools::比例颜色转化(Color a, Color b, float t) { return Lerp(a, b, t); }

bool CustomTools::IsInLayerMask(Ref<SceneObject> object, LayerMask mask) {
  return object->Layer() != kLayerCount - 1 && mask.Contains(object->Layer());
}

bool CustomTools::两者之间(float value, float min, float max, int n) {
  switch (n) {
    case -1: return min <= value && value < max;
    case 0: return min < value && value < max;
    case 1: return min < value && value <= max;
    default: return min <= value && value <= max;
  }
}

void CustomTools::随机整数列打乱排序(std::vector<int>& list) {
  for (int i = 0; i < std::ssize(list); ++i) {
    const int element = list[i];
    list.erase(list.begin() + i);
    list.insert(list.begin() + Random::Range(0, static_cast<int>(list.size())), element);
  }
}

std::optional<std::string> CustomTools::截取路径文件名(std::string_view path) {
  const size_t slash = path.rfind('\\');
  const size_t dot = path.rfind('.');
  // A dot before the last backslash belongs to a folder: "a.b\c" has no extension and gives
  // nothing.
  if (slash == std::string_view::npos || dot == std::string_view::npos || dot < slash) return std::nullopt;
  return std::string(path.substr(slash + 1, dot - slash - 1));
}

std::string CustomTools::获取项目根路径() {
  const std::string& content = Content::Root();
  Log::Info("{}", content);
  const size_t assets = content.find("Assets");
  // Without "Assets" the last slash is kept: "/game/content" gives "/game/". With no slash either,
  // `npos` + 1 wraps to 0 and the result is empty.
  return content.substr(0, assets != std::string::npos ? assets : content.rfind('/') + 1);
}

Node CustomTools::字符转类(std::string_view text) { return Content::Parse(text, "JSON text"); }
