/*
 * Registers the component's type with the engine, with no fields to describe.
 */
#include "frontend/windows/research_shop_window.h"

#include "engine/reflect/type.h"

ENGINE_REGISTER(L_研发商店窗口);
