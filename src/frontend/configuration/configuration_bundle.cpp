/*
 * Turns downloaded bytes into a configuration record in two stages: Open parses them and accepts
 * only a file with a class entry, and LoadConfiguration then checks which class it is before it
 * reads the record.
 */
#include "frontend/configuration/configuration_bundle.h"

#include "engine/content/content.h"
#include "engine/content/reader.h"
#include "engine/platform/http_request.h"
#include "frontend/configuration/game_info_asset.h"

using namespace engine;

std::string ConfigurationBundle::UrlOf(const std::string& address) {
  return address.find("://") != std::string::npos ? address : FileUrl(Content::Root() + "/" + address);
}

std::optional<ConfigurationBundle> ConfigurationBundle::Open(std::string_view bytes) {
  try {
    const Node file = Content::Parse(bytes, "the remote configuration");
    const Node* type = file.Find("class");
    // LoadConfiguration relies on this check when it uses the class entry without testing for
    // null.
    if (type && type->IsScalar()) return ConfigurationBundle(file);
  } catch (const ContentError& mistake) {
    Log::Warning("{}", mistake.what());
  }
  return std::nullopt;
}

std::shared_ptr<BateInfo> ConfigurationBundle::LoadConfiguration() const {
  // Only the one plain record is read, so that text from outside can name no file and create nothing else.
  const Node* record = asset.Find("bateInfo");
  if (asset.Find("class")->Text() != TypeOf<GameInfoAsset>().ShortName() || !record || !record->IsMap()) return nullptr;
  return Read<std::shared_ptr<BateInfo>>(*record);
}
