/*
 * Keeps program-wide state in variables of this namespace, which the static methods read and set.
 * The application's identity has to be set before the device identifier or the default data folder
 * is asked for, since both are made from it. SDL finds the standard folders and, unless another
 * opener is set, opens links; a folder that cannot be found is thrown as `Error`.
 */
#include "engine/platform/platform.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <random>

#include "engine/core/log.h"

namespace engine {
namespace {

bool OpenInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

PlatformKind platform_kind = PlatformKind::Desktop;
ApplicationIdentity application;
std::filesystem::path data_folder;
std::function<bool(const std::string&)> link_opener = OpenInBrowser;
bool quit_requested = false;

/// Takes over a path that SDL allocated.
std::filesystem::path AdoptPath(char* text, std::string_view what) {
  const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
  if (!text) throw Error(fmt::format("cannot find {} ({})", what, SDL_GetError()));
  return std::filesystem::path(text).parent_path();  // Drops the trailing separator.
}

bool IsWebLink(std::string_view url) {
  // Refuses spaces and control characters, line breaks included. As signed values, UTF-8 bytes
  // above 127 would be negative and count as blanks too.
  const bool has_blanks = std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; });
  return !has_blanks && (url.starts_with("http://") || url.starts_with("https://"));
}

std::string MachineId() {
  std::string id;
  std::ifstream("/etc/machine-id") >> id;
  // A missing or empty file leaves the string empty, and the C library's host number takes its
  // place.
  return id.empty() ? std::to_string(gethostid()) : id;
}

}  // namespace

PlatformKind Platform::Kind() { return platform_kind; }
bool Platform::IsMobile() { return platform_kind == PlatformKind::Android; }
void Platform::SetKind(PlatformKind kind) { platform_kind = kind; }

const ApplicationIdentity& Platform::Application() { return application; }
void Platform::SetApplication(ApplicationIdentity identity) { application = std::move(identity); }

std::string Platform::DeviceIdentifier() {
  // Folding the machine's id to 64 bits first loses half of it for good.
  const std::string source = application.identifier + MachineId();
  // The standard fixes the output of both `seed_seq` and `mt19937_64`, so the same source gives
  // the same digits on each run and with each library. A change to the application's identifier
  // changes the source, and so the result.
  std::seed_seq mixer(source.begin(), source.end());
  std::array<std::uint32_t, 2> folded{};
  mixer.generate(folded.begin(), folded.end());
  std::mt19937_64 digits(std::uint64_t{folded[0]} << 32 | folded[1]);
  const std::uint64_t high = digits();
  const std::uint64_t low = digits();
  // Padding with zeros keeps the length at 32 even when a number starts with small digits.
  return fmt::format("{:016x}{:016x}", high, low);
}

const std::filesystem::path& Platform::DataFolder() {
  // Asked of SDL once and then kept, so a later change of the product name does not move the
  // folder. SDL also creates it.
  if (data_folder.empty()) {
    data_folder = AdoptPath(SDL_GetPrefPath("", application.product_name.c_str()), "the user's data folder");
  }
  return data_folder;
}

void Platform::SetDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw Error(fmt::format("cannot create the data folder {} ({})", folder.string(), error.message()));
  // Stored only after the folder exists, and as an absolute path, so that a later change of the
  // working directory does not redirect saves.
  data_folder = std::filesystem::absolute(folder);
}

std::filesystem::path Platform::ProgramFolder() { return AdoptPath(SDL_GetBasePath(), "the program's folder"); }

bool Platform::OpenLink(const std::string& url) {
  // The check comes first, so an opener set by `SetLinkOpener` gets only web links too.
  if (IsWebLink(url) && link_opener(url)) return true;
  Log::Warning("cannot open the link \"{}\"", url);
  return false;
}

// The opener must not be empty: calling an empty `std::function` throws.
void Platform::SetLinkOpener(std::function<bool(const std::string&)> opener) { link_opener = std::move(opener); }

void Platform::Quit() { quit_requested = true; }
bool Platform::QuitRequested() { return quit_requested; }

}  // namespace engine
