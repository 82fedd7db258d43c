/*
 * Hides the cursor once, on the first frame, but sets the lock again every frame.
 */
#include "data/components/cursor_lock_hide.h"

#include "engine/platform/screen.h"
#include "engine/prelude.h"

using namespace engine;

ENGINE_REGISTER(CursorLockHide);

void CursorLockHide::OnFirstFrame() { Screen::SetCursorVisible(false); }

void CursorLockHide::OnFrame() { Screen::SetCursorLocked(true); }
