#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/sandbox.h"

namespace support {

/// A real HTTP server on 127.0.0.1 that gives every request the same reply. It runs in a process of its own, so it
/// serves, and remembers, across several runs of the game. Create it before the first run.
class LoopbackServer {
 public:
  /// Replies "200" with an empty body until told otherwise.
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  /// `headers` are whole lines, each ended by "\r\n".
  void Reply(int status, std::string_view body, std::string_view headers = "") const;
  /// Accepts requests and never answers them.
  void Stall() const;

  /// "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(std::string_view path = "") const;
  /// The path and query of each request so far.
  std::vector<std::string> Requests() const;

  /// An address at which the connection is refused.
  static std::string RefusingUrl();

 private:
  [[noreturn]] void Serve(int listener) const;

  CarriedText response;  ///< Empty while stalling.
  CarriedText requests;  ///< One to a line.
  int port = 0;
  pid_t process = 0;
};

}  // namespace support
