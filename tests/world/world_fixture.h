#pragma once

#include <algorithm>

#include "engine/content/content.h"
#include "frontend/messages/message.h"
#include "frontend/messages/message_log.h"
#include "survival/player/player_fixture.h"
#include "world/objects/item.h"

namespace Thornvale {

/// The player's bare yard, to be furnished with shipped templates.
class WorldTest : public PlayerTest {
 protected:
  static constexpr engine::Vec3 kSpot{5, 0, 5};  ///< Clear of the player.

  /// As a scene would hold it. `components` are changes to the template's.
  template <class T>
  static engine::Ref<T> Place(std::string_view name, std::string_view uid, engine::Vec3 at = kSpot,
                              std::string_view components = "") {
    const auto placed = support::Build<T>(
        fmt::format("{{extends: world/{}, with: {{uid: '{}'}}, position: [{}, {}, {}], components: {{{}}}}}", name, uid,
                    at.x, at.y, at.z, components));
    support::Step();
    return placed;
  }

  template <class T>
  static engine::Ref<T> Row(std::string_view path) {
    return engine::Content::Load<T>(path);
  }

  /// The units of an item that lie on the ground.
  static int Dropped(const std::string& item_id) {
    int units = 0;
    for (const auto item : Item::GetAllOf(ItemData::Get(item_id))) units += item->quantity;
    return units;
  }

  static bool WasTold(std::string_view text) {
    return std::ranges::any_of(L_消息记录::strLisyt,
                               [text](const std::string& line) { return line.find(text) != std::string::npos; });
  }
};

}  // namespace Thornvale
