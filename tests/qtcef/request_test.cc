// CefRequest's referrer, which only an http or https URL can be.

#include "gtest/gtest.h"
#include "include/cef_request.h"

namespace {

TEST(qtcef_Request, ReferrerKeepsNoCredentialsOrFragment) {
  const struct {
    const char* given;
    const char* kept;
  } cases[] = {
      {"https://game.example/play?x=1", "https://game.example/play?x=1"},
      {"http://player:secret@game.example/a#top", "http://game.example/a"},
      {"file:///home/player/.ssh/id", ""},
      {"javascript:alert(1)", ""},
      {"not a url", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    CefRefPtr<CefRequest> request = CefRequest::Create();
    request->SetReferrer(c.given, REFERRER_POLICY_ORIGIN);
    EXPECT_EQ(request->GetReferrerURL().ToString(), c.kept) << c.given;
    EXPECT_EQ(request->GetReferrerPolicy(), REFERRER_POLICY_ORIGIN);
  }
}

}  // namespace
