#include "fps/core/interaction/interactive_object.h"

#include "data/items/item_data.h"
#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(InteractiveObject);

void InteractiveObject::InteractionAudio::Describe(Type<InteractiveObject::InteractionAudio>& type) {
  type.Field("RaycastStartAudio", &InteractiveObject::InteractionAudio::RaycastStartAudio);
  type.Field("RaycastEndAudio", &InteractiveObject::InteractionAudio::RaycastEndAudio);
  type.Field("InteractionStartAudio", &InteractiveObject::InteractionAudio::InteractionStartAudio);
  type.Field("InteractionEndAudio", &InteractiveObject::InteractionAudio::InteractionEndAudio);
}

void InteractiveObject::Describe(Type<InteractiveObject>& type) {
  type.Field("itemData", &InteractiveObject::itemData);
  type.Field("m_InteractionEnabled", &InteractiveObject::m_InteractionEnabled);
  type.Field("m_InteractionAudio", &InteractiveObject::m_InteractionAudio);
  type.Field("m_InteractionEvent", &InteractiveObject::m_InteractionEvent);
  type.Method("SetInteractionEnabled", &InteractiveObject::SetInteractionEnabled);
}

void InteractiveObject::OnCreated() { InteractionText.Set(m_InteractionText()); }

std::string InteractiveObject::m_InteractionText() const {
  if (!itemData) return "???????";
  if (IsBroken()) return itemData->GetName() + "<color=red>(已经损坏)</color>";
  return "点击拾取 " + itemData->titlePro();
}

void InteractiveObject::OnRaycastStart(Ref<Humanoid> /*humanoid*/) { m_InteractionAudio.RaycastStartAudio.Play2D(); }

void InteractiveObject::OnRaycastEnd(Ref<Humanoid> /*humanoid*/) { m_InteractionAudio.RaycastEndAudio.Play2D(); }

void InteractiveObject::OnInteractionStart(Ref<Humanoid> /*humanoid*/) {
  m_InteractionEvent.Invoke();
  m_InteractionAudio.InteractionStartAudio.Play2D();
  m_InteractStart = Time::Now();
}

void InteractiveObject::OnInteractionUpdate(Ref<Humanoid> /*humanoid*/) {
  InteractionProgress.Set(Time::Now() - m_InteractStart);
}

void InteractiveObject::OnInteractionEnd(Ref<Humanoid> /*humanoid*/) {
  InteractionProgress.Set(0);
  m_InteractionAudio.InteractionEndAudio.Play2D();
}

}  // namespace Brackfell
