#include "fps/core/input/player_input_android.h"

#include "data/settings/asset_manager.h"
#include "engine/prelude.h"
#include "fps/core/input/fps_mobile_control.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(PlayerInput_Android);

void PlayerInput_Android::OnFirstFrame() {
  const bool is_touch = AssetManager::m_安卓控制系统();
  m_MobileControl = FPS_MobileControl::Instance()->Owner();
  m_MobileControl->SetActive(is_touch);
  SetEnabled(is_touch);
}

}  // namespace Brackfell
