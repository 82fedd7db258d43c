#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One GET of an http, https or `file:` address. It never blocks: ask it once a frame until it has ended.
///
///     HttpRequest request(url, kTimeout);
///     while (!request.Poll()) co_await NextFrame();
///
/// Destroying the request abandons the transfer.
class HttpRequest {
 public:
  static constexpr float kDefaultTimeout = 30;  ///< Seconds.

  explicit HttpRequest(const std::string& url, float timeout_seconds = kDefaultTimeout);
  ~HttpRequest();

  /// Moves the transfer on, and returns whether it has ended, well or badly.
  bool Poll();

  /// Whether a whole response arrived. An error page is one too: see `Status`.
  bool Completed() const;
  /// The HTTP status; 0 for a file, or when there is no response.
  int Status() const;
  const std::string& Body() const;
  /// Why the request did not complete.
  const std::string& Failure() const;

 private:
  struct Transfer;
  std::unique_ptr<Transfer> transfer;
};

/// The `file:` address of a path.
std::string FileUrl(const std::string& path);

/// Escapes a query value as an HTML form does: a space becomes "+", other reserved bytes "%XX".
std::string EscapeFormValue(std::string_view value);

}  // namespace engine
