/*
 * Ties each renderer of the model to its field name through a single table, which registration,
 * lookup by garment and the listing of objects all walk. A piece left out of that table would be
 * unknown to all three.
 */
#include "survival/player/skinned_manage.h"

#include <string_view>

#include "engine/prelude.h"
#include "engine/render/skinned_mesh_renderer.h"

using namespace engine;

namespace {

/// One field of the record, under its name.
struct Piece {
  std::string_view name;
  // A pointer to member, so one constant table serves any instance; it is applied with `this->*`.
  SkinnedManage::Renderer SkinnedManage::*renderer;
};

// Each name must match its field and also the enumerator of the garment, since lookup compares the
// two as text.
constexpr Piece kPieces[] = {
    {"m_旅行帽", &SkinnedManage::m_旅行帽},
    {"m_兜帽", &SkinnedManage::m_兜帽},
    {"m_头巾", &SkinnedManage::m_头巾},
    {"m_头带", &SkinnedManage::m_头带},
    {"m_耳机", &SkinnedManage::m_耳机},
    {"m_防毒面具", &SkinnedManage::m_防毒面具},
    {"m_太阳镜", &SkinnedManage::m_太阳镜},
    {"m_防水镜", &SkinnedManage::m_防水镜},
    {"m_军用头盔", &SkinnedManage::m_军用头盔},
    {"m_防弹头盔", &SkinnedManage::m_防弹头盔},
    {"m_安全帽", &SkinnedManage::m_安全帽},
    {"m_骑行头盔", &SkinnedManage::m_骑行头盔},
    {"m_头", &SkinnedManage::m_头},
    {"m_头套", &SkinnedManage::m_头套},
    {"m_上半身", &SkinnedManage::m_上半身},
    {"m_小防弹衣", &SkinnedManage::m_小防弹衣},
    {"m_大防弹衣", &SkinnedManage::m_大防弹衣},
    {"m_腰带", &SkinnedManage::m_腰带},
    {"m_护膝", &SkinnedManage::m_护膝},
    {"m_护肩", &SkinnedManage::m_护肩},
    {"m_空手枪套", &SkinnedManage::m_空手枪套},
    {"m_实手枪套", &SkinnedManage::m_实手枪套},
    {"m_长袖", &SkinnedManage::m_长袖},
    {"m_短袖", &SkinnedManage::m_短袖},
    {"m_短袖手", &SkinnedManage::m_短袖手},
    {"m_卷袖", &SkinnedManage::m_卷袖},
    {"m_短手", &SkinnedManage::m_短手},
    {"m_短手套", &SkinnedManage::m_短手套},
    {"m_下半身", &SkinnedManage::m_下半身},
    {"m_丛彩裤", &SkinnedManage::m_丛彩裤},
    {"m_沙漠裤", &SkinnedManage::m_沙漠裤},
    {"m_牛仔裤", &SkinnedManage::m_牛仔裤},
    {"m_脚", &SkinnedManage::m_脚},
    {"m_皮鞋", &SkinnedManage::m_皮鞋},
    {"m_靴子", &SkinnedManage::m_靴子},
    {"m_小背包", &SkinnedManage::m_小背包},
    {"m_大背包", &SkinnedManage::m_大背包},
};

}  // namespace

void SkinnedManage::Describe(Type<SkinnedManage>& type) {
  for (const Piece& piece : kPieces) type.Field(piece.name, piece.renderer);
}

// Matches the enumerator's name against the table from the top. An enumerator without a row gives
// nothing, and so does a row whose renderer is not set, so callers have to check the result.
SkinnedManage::Renderer SkinnedManage::getSkinnedMeshRenderer(SkineEnum skin) const {
  for (const Piece& piece : kPieces) {
    if (piece.name == EnumName(skin)) return this->*piece.renderer;
  }
  return nullptr;
}

std::unordered_map<std::string, Ref<SceneObject>> SkinnedManage::ObjectsByName() const {
  std::unordered_map<std::string, Ref<SceneObject>> objects;
  for (const Piece& piece : kPieces) {
    // Unset renderers are skipped, so the objects in the result can be used without a null check.
    if (const Renderer renderer = this->*piece.renderer) objects.emplace(piece.name, renderer->Owner());
  }
  return objects;
}
