#pragma once

#include "engine/prelude.h"
#include "survival/player/player_fixture.h"
#include "world/creatures/character.h"
#include "world/objects/destructible.h"

namespace Thornvale {

/// The player's yard, and a way to put things into it.
class CreatureTest : public PlayerTest {
 protected:
  /// A template at `pos`, with `components` merged into it.
  template <class T>
  static engine::Ref<T> Put(std::string_view path, engine::Vec3 pos, std::string_view components = "",
                            std::string_view uid = "") {
    const std::string own_uid = uid.empty() ? UniqueID::GenerateUniqueID() : std::string(uid);
    return support::Build<T>(
        fmt::format("{{extends: {}, with: {{uid: {}}}, position: [{}, {}, {}], components: {{{}}}}}", path, own_uid,
                    pos.x, pos.y, pos.z, components));
  }

  /// A creature with no mind of its own, which can attack.
  static engine::Ref<Character> PutBody(engine::Vec3 pos, std::string_view settings = "") {
    return Put<Character>("creatures/_creature", pos, fmt::format("Character: {{attack_enabled: true, {}}}", settings));
  }

  float Health() const { return Value(AttributeType::生命); }
};

}  // namespace Thornvale
