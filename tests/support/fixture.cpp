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

/// Links every shipped file into the test's own content folder.
void MirrorShippedContent() {
  const fs::path shipped = ProjectFolder() / "content";
  UseEmptyContent();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
    const fs::path mirrored = OwnContent() / entry.path().lexically_relative(shipped);
    if (entry.is_directory()) {
      fs::create_directory(mirrored);
    } else {
      fs::create_symlink(entry.path(), mirrored);
    }
  }
}

}  // namespace

void UseEmptyContent() {
  fs::create_directory(OwnContent());
  Content::SetRoot(OwnContent());
}

void WriteContent(std::string_view path, std::string_view text) {
  if (!fs::exists(OwnContent())) MirrorShippedContent();
  if (Content::Root() != OwnContent()) Content::SetRoot(OwnContent());
  const fs::path file = OwnContent() / path;
  fs::create_directories(file.parent_path());
  fs::remove(file);  // Writing through a link would change the shipped file.
  std::ofstream(file) << text;
}

void LoadScene(std::string name) {
  engine::Scene::Load(std::move(name));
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
