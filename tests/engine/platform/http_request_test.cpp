/*
 * Sends requests to loopback servers and file links and checks completion, status, body and
 * failure, then how form values are escaped. A request is constructed, polled to its end by
 * Finish, and only then asked for its results.
 */
#include "engine/platform/http_request.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "support/loopback_server.h"

namespace engine {
namespace {

using support::LoopbackServer;

// Has no limit of its own: it ends when Poll returns true.
void Finish(HttpRequest& request) {
  while (!request.Poll()) std::this_thread::yield();
}

std::string UrlOfNewFile(std::string_view text) {
  const std::filesystem::path file = support::ScratchFolder() / "file";
  std::ofstream(file) << text;
  return "file://" + file.string();
}

TEST(HttpRequest, DeliversAnyWholeResponse) {
  const LoopbackServer server;
  // The explicit length keeps the zero byte; from the bare literal the string would end after the
  // first letter.
  const std::string body("a\0b", 3);
  for (const int status : {200, 404}) {
    server.Reply(status, body);
    HttpRequest request(server.Url("/config?v=1"));
    Finish(request);
    EXPECT_TRUE(request.Completed());
    EXPECT_EQ(request.Status(), status);
    EXPECT_EQ(request.Body(), body);
  }
  EXPECT_THAT(server.Requests(), testing::ElementsAre("/config?v=1", "/config?v=1"));
}

TEST(HttpRequest, ReadsAFile) {
  HttpRequest request(UrlOfNewFile("公告"));
  Finish(request);
  EXPECT_TRUE(request.Completed());
  EXPECT_EQ(request.Body(), "公告");
}

TEST(HttpRequest, EndsIncompleteWhenNothingProperAnswers) {
  const LoopbackServer stalling;
  stalling.Stall();
  const LoopbackServer prying;
  // The redirect leads to a file that exists, so the empty body below shows that it was not
  // followed.
  prying.Reply(302, "", "Location: " + UrlOfNewFile("secret") + "\r\n");

  for (const std::string& url :
       {stalling.Url(), prying.Url(), LoopbackServer::RefusingUrl(), std::string("file:///no/such"), std::string()}) {
    HttpRequest request(url, 0.2F);
    Finish(request);
    EXPECT_FALSE(request.Completed()) << url;
    EXPECT_NE(request.Failure(), "") << url;
    EXPECT_EQ(request.Body(), "") << url;
  }
}

TEST(HttpRequest, EscapesFormValues) { EXPECT_EQ(EscapeFormValue("a.b c&d=谷"), "a.b+c%26d%3D%E8%B0%B7"); }

}  // namespace
}  // namespace engine
