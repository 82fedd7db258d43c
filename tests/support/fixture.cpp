/*
 * Sets up the content and process state that tests start from. The shipped content is used in
 * place until a test changes it; then the root moves to a scratch folder of links, where files can
 * be replaced singly.
 */
#include "support/fixture.h"

#include <fstream>

#include "app/identity.h"
#include "engine/math/random.h"
#include "engine/platform/platform.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using engine::Content;
using engine::Platform;

constexpr int kSeed = 1;

fs::path OwnContent() { return ScratchFolder() / "content"; }

/// Links every file below `folder` into the test's own content.
void Mirror(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path mirrored = OwnContent() / entry.path().lexically_relative(folder);
    if (entry.is_directory()) {
      fs::create_directory(mirrored);
    } else {
      // A link cannot be created over an existing file, so the old one goes first. This lets a
      // folder mirrored later replace files of an earlier one.
      fs::remove(mirrored);
      fs::create_symlink(entry.path(), mirrored);
    }
  }
}

void MakeContentWritable() {
  // The folder's existence marks that the root has moved. After UseEmptyContent nothing shipped is
  // therefore linked in.
  if (fs::exists(OwnContent())) return;
  UseEmptyContent();
  Mirror(ProjectFolder() / "content");
}

}  // namespace

void UseEmptyContent() {
  fs::create_directory(OwnContent());
  Content::SetRoot(OwnContent());
}

void WriteContent(std::string_view path, std::string_view text) {
  MakeContentWritable();
  const fs::path file = OwnContent() / path;
  fs::create_directories(file.parent_path());
  fs::remove(file);  // Writing through a link would change the shipped file.
  std::ofstream(file) << text;
}

void AddContent(std::string_view folder) {
  MakeContentWritable();
  Mirror(ProjectFolder() / folder);
}

void LoadScene(std::string name) {
  engine::Scene::Load(std::move(name));
  // Load only files the request; this carries it out without waiting for a frame.
  engine::Scene::LoadRequested();
  Step();
}

void PrepareProcess() {
  WatchForErrors();
  Platform::SetApplication(Thornvale::Identity());
  Platform::SetDataFolder(ScratchFolder() / "data");
  Platform::SetLinkOpener([](const std::string&) { return true; });
  Content::SetRoot(ProjectFolder() / "content");
  engine::Random::SetLaunchSeed(kSeed);
}

}  // namespace support
