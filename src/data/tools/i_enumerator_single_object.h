#pragma once

#include "engine/scene/component.h"

/// An object that is there only to run one routine, so that the routine outlives whoever began it.
class IEnumeratorSingleObject : public engine::Component {
 public:
  static void Play(engine::Routine routine);
};
