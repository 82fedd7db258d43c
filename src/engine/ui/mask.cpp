/*
 * Registers the mask; the clipping itself happens when elements are collected.
 */
#include "engine/ui/mask.h"

#include "engine/prelude.h"

namespace engine::ui {

ENGINE_REGISTER(Mask);

}  // namespace engine::ui
