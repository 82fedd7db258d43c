#pragma once

// All that a test of a rule needs. Each test begins with an empty scene, the shipped content, a seeded generator and
// an empty data folder.

#include <gmock/gmock.h>

#include <string_view>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/errors.h"
#include "support/sandbox.h"
#include "support/stepping.h"

namespace support {

/// Builds an object in the scene from text in the form of a template.
inline engine::Ref<engine::SceneObject> Build(std::string_view yaml) { return engine::Content::Build(yaml); }

/// The same, and answers its first component of that class, at any depth.
template <class T>
engine::Ref<T> Build(std::string_view yaml) {
  return Build(yaml)->GetComponentInChildren<T>(engine::Inactive::kInclude);
}

/// Hides the shipped content from this test. Call it before anything is loaded.
void UseEmptyContent();

/// Adds or replaces a content file, such as "scenes/yard.yaml", for this test. Call it before anything is loaded.
void WriteContent(std::string_view path, std::string_view text);

/// The same for every file below a folder of the project.
void AddContent(std::string_view folder);

/// Loads a scene at once, and runs its first frame.
void LoadScene(std::string name);

/// For the test program: puts a process into the state in which every test begins.
void PrepareProcess();

}  // namespace support
