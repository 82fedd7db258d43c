/*
 * Runs a small HTTP server in a forked child, so that a test can make real requests without a
 * network. The parent sets the reply and the child records the targets asked for, both through
 * values that the two processes share. Connections are served one at a time, each with the reply
 * that is set at that moment.
 */
#include "support/loopback_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <system_error>

namespace support {
namespace {

/// A socket that holds a free loopback port.
struct BoundSocket {
  int descriptor = 0;
  int port = 0;
};

BoundSocket BindFreePort() {
  const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at 0, which lets the system choose a free one; getsockname then tells which.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (descriptor < 0 || bind(descriptor, generic, length) != 0 || getsockname(descriptor, generic, &length) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot bind a loopback port");
  }
  return {descriptor, ntohs(address.sin_port)};
}

std::string UrlOf(int port, std::string_view path) { return fmt::format("http://127.0.0.1:{}{}", port, path); }

/// Reads a request's head and returns its path and query.
std::string ReadTarget(int connection) {
  std::string head;
  // Reads byte by byte up to the blank line that ends the head, or until the connection ends. A
  // body is left unread.
  for (char byte = 0; !head.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;) head += byte;
  std::string method;
  std::string target;
  std::istringstream(head) >> method >> target;
  return target;
}

}  // namespace

LoopbackServer::LoopbackServer() {
  Reply(200, "");
  const BoundSocket listener = BindFreePort();
  port = listener.port;
  // Listening starts before the fork, so a client can connect as soon as the constructor returns,
  // even if the child is not yet accepting.
  listen(listener.descriptor, SOMAXCONN);
  process = fork();
  // Serve never returns, so the child does not run the rest of the constructor.
  if (process == 0) Serve(listener.descriptor);
  close(listener.descriptor);
  if (process < 0) throw std::system_error(errno, std::generic_category(), "fork");
}

LoopbackServer::~LoopbackServer() {
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);
}

void LoopbackServer::Serve(int listener) const {
  // The kernel kills the server if its parent dies without running the destructor.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  while (true) {
    const int connection = accept(listener, nullptr, nullptr);
    const std::string target = ReadTarget(connection);
    if (!target.empty()) requests.Set(requests.Get() + target + "\n");
    const std::string reply = response.Get();
    if (reply.empty()) continue;  // The connection stays open, unanswered.
    // Without the flag, a client that has already hung up would end the server with SIGPIPE.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(connection);
  }
}

void LoopbackServer::Reply(int status, std::string_view body, std::string_view headers) const {
  // Each line in `headers` must bring its own "\r\n"; the one after it makes the blank line before
  // the body.
  response.Set(fmt::format("HTTP/1.1 {} Reply\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status,
                           body.size(), headers, body));
}

void LoopbackServer::Stall() const { response.Set(""); }

std::string LoopbackServer::Url(std::string_view path) const { return UrlOf(port, path); }

std::vector<std::string> LoopbackServer::Requests() const { return requests.Lines(); }

std::string LoopbackServer::RefusingUrl() {
  // The socket stays bound but never listens, so that no other test can take its port.
  return UrlOf(BindFreePort().port, "/");
}

}  // namespace support
