#include "data/tools/bug.h"

#include <utility>

#include "engine/prelude.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_REGISTER(BUG);

void BUG::Describe(Type<BUG>& type) { type.Field("text", &BUG::text).Required(); }

void BUG::Log(std::string info) {
  bugInfo = std::move(info);
  Scene::LoadOverriding("BUG");
}

void BUG::OnFirstFrame() { text->text = bugInfo; }
