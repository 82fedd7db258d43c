#pragma once

#include <functional>
#include <string>
#include <vector>

// Every error that the engine logs, content mistakes included, fails the test unless it is expected in one of these
// two ways.
namespace support {

/// Allows errors that contain `text` from now on, and fails the test if there has been none by its end.
void ExpectError(std::string text);

/// The errors that `action` logs.
std::vector<std::string> ErrorsOf(const std::function<void()>& action);

/// For the test program: starts watching the log, and ends the watch that the calling process began.
void WatchForErrors();
void CheckExpectedErrorsCame();

}  // namespace support
