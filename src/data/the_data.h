#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Thornvale {

class AssetData;
class GameData;

/// Starts a survival scene: loads the data tables and creates the services that the scene does not bring itself.
class TheData : public engine::Component {
 public:
  engine::Ref<GameData> data;
  engine::Ref<AssetData> assets;
  std::string load_folder;  ///< Within the resources; empty for all of them.

  static void Describe(engine::Type<TheData>& type);

  static engine::Ref<TheData> Get();
  static void LoadTables(const std::string& folder);

 private:
  void OnCreated() override;

  static inline engine::Ref<TheData> _instance;
};

}  // namespace Thornvale
