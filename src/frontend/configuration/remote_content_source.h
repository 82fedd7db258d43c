#pragma once

#include <string>

#include "engine/scene/component.h"

/// Where downloadable content would come from.
class RemoteContentSource {
 public:
  /// The address of the content-delivery service, from the settings.
  static const std::string& cdn_url();
};

/// Remote resource loading: marks the object that would load it. Nothing but the configuration is remote.
class L_远程资源加载 : public engine::Component {};
