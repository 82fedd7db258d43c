/*
 * Runs one transfer through libcurl's multi interface, which works in small steps without waiting.
 * The constructor sets up the handle; each `Poll` moves it on, while `AppendToBody` collects what
 * arrives. The first error or finished message goes to `Transfer::End`, which settles the outcome
 * for the other getters. The two functions at the end escape text for addresses and share one set
 * of characters that stay as they are.
 */
#include "engine/platform/http_request.h"

#include <filesystem>

#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::size_t kMaxBodyBytes = 64 << 20;
constexpr long kMaxRedirects = 8;

// The cast keeps bytes above 127 from being formatted as negative numbers: "é" in UTF-8 becomes
// "%C3%A9".
std::string PercentEncoded(char c) { return fmt::format("%{:02X}", static_cast<unsigned char>(c)); }

std::size_t AppendToBody(char* bytes, std::size_t size, std::size_t count, void* destination) {
  std::string& body = *static_cast<std::string*>(destination);
  const std::size_t length = size * count;
  // A body of exactly the limit still passes. Curl takes any count other than the one it offered
  // as a write error.
  if (body.size() + length > kMaxBodyBytes) return 0;  // Fails the transfer.
  body.append(bytes, length);
  return length;
}

bool IsSafeInForm(char c) {
  const bool is_letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return is_letter || (c >= '0' && c <= '9') || std::string_view("*-._").find(c) != std::string_view::npos;
}

}  // namespace

/// The library's handles and what has arrived so far.
struct HttpRequest::Transfer {
  // Members are destroyed in reverse order, so the easy handle goes before the multi handle;
  // `~HttpRequest` has already separated the two.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
  bool ended = false;
  long status = 0;
  std::string body;
  std::string failure;

  // An empty reason means success, which is what `Completed` tests. On failure the partial body is
  // dropped, so that nobody takes it for a whole one.
  void End(std::string why_failed) {
    ended = true;
    failure = std::move(why_failed);
    if (!failure.empty()) body.clear();
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
  }
};

HttpRequest::HttpRequest(const std::string& url, float timeout_seconds) : transfer(std::make_unique<Transfer>()) {
  CURL* handle = transfer->handle.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");  // A server must not point at local files.
  curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  // Limits the whole transfer, not just the connecting: 30 seconds become 30000 ms. Curl takes 0
  // as no limit.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_seconds * 1000));
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
  // The pointer stays good because the transfer lives on the heap until the request is destroyed.
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer->body);
  curl_multi_add_handle(transfer->driver.get(), handle);
}

HttpRequest::~HttpRequest() { curl_multi_remove_handle(transfer->driver.get(), transfer->handle.get()); }

bool HttpRequest::Poll() {
  // Once settled, the outcome does not change, however often this is called.
  if (transfer->ended) return true;
  int unused = 0;
  if (const CURLMcode error = curl_multi_perform(transfer->driver.get(), &unused)) {
    transfer->End(curl_multi_strerror(error));
  } else if (const CURLMsg* outcome = curl_multi_info_read(transfer->driver.get(), &unused)) {
    // The driver has only this one handle, so the first message is about it. A status such as 404
    // still counts as CURLE_OK, since curl is not told to fail on it.
    transfer->End(outcome->data.result == CURLE_OK ? "" : curl_easy_strerror(outcome->data.result));
  }
  return transfer->ended;
}

bool HttpRequest::Completed() const { return transfer->ended && transfer->failure.empty(); }
int HttpRequest::Status() const { return static_cast<int>(transfer->status); }
const std::string& HttpRequest::Body() const { return transfer->body; }
const std::string& HttpRequest::Failure() const { return transfer->failure; }

std::string FileUrl(const std::string& path) {
  std::string url = "file://";
  for (const char c : std::filesystem::absolute(path).string()) {
    url += IsSafeInForm(c) || c == '/' ? std::string(1, c) : PercentEncoded(c);
  }
  return url;
}

std::string EscapeFormValue(std::string_view value) {
  std::string escaped;
  for (const char c : value) {
    if (IsSafeInForm(c)) {
      escaped += c;
    } else if (c == ' ') {
      escaped += '+';
    } else {
      // "a b&c" comes out as "a+b%26c", so the "&" cannot end the value early.
      escaped += PercentEncoded(c);
    }
  }
  return escaped;
}

}  // namespace engine
