/*
 * Reads the delivery address from the shared settings and registers the marker component.
 */
#include "frontend/configuration/remote_content_source.h"

#include "data/settings/asset_manager.h"
#include "engine/reflect/type.h"

ENGINE_REGISTER(L_远程资源加载);

const std::string& RemoteContentSource::cdn_url() { return AssetManager::Instance()->cdn_url; }
