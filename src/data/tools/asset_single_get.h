#pragma once

#include "engine/content/asset.h"
#include "engine/content/content.h"

/// Base of a data asset of which the content holds one: `class GameData : public AssetSingleGet<GameData>`.
template <class T>
class AssetSingleGet : public engine::Asset {
 public:
  /// The first T of the resources folder, or nothing.
  static engine::Ref<T> Instance() {
    if (!m_Instance) {
      const auto all = engine::Content::LoadAll<T>("");
      if (!all.empty()) m_Instance = all.front();
    }
    return m_Instance;
  }

 private:
  static inline engine::Ref<T> m_Instance;
};
