#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "win32/https_address.h"

namespace {

TEST(HttpsAddress, CracksOnlyHttpsAddressesWithAHost) {
  struct Case {
    const wchar_t* address;
    std::optional<HttpsAddress> parts;
  };
  const Case cases[] = {
      {L"https://www.example.net/tickertext/ticker.txt",
       HttpsAddress{L"www.example.net", 443, L"/tickertext/ticker.txt"}},
      {L"HTTPS://localhost:8443/a?b=c", HttpsAddress{L"localhost", 8443, L"/a?b=c"}},
      {L"https://localhost", HttpsAddress{L"localhost", 443, L"/"}},
      {L"http://www.example.net/ticker.txt", std::nullopt},
      {L"ftp://www.example.net/ticker.txt", std::nullopt},
      {L"file:///C:/ticker.txt", std::nullopt},
      {L"/tickertext/ticker.txt", std::nullopt},
      {L"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CrackHttpsAddress(c.address), c.parts);
  }
}

TEST(HttpsAddress, RedirectTargetsResolveAgainstTheCurrentAddress) {
  const HttpsAddress from{L"localhost", 8443, L"/tickertext/ticker.txt?x=1"};
  struct Case {
    const wchar_t* location;
    const wchar_t* target;
  };
  const Case cases[] = {
      {L"https://other.test/news.txt", L"https://other.test/news.txt"},
      {L"http://other.test/news.txt", L"http://other.test/news.txt"},
      {L"//other.test/news.txt", L"https://other.test/news.txt"},
      {L"/moved?y=2", L"https://localhost:8443/moved?y=2"},
      {L"news.txt", L"https://localhost:8443/tickertext/news.txt"},
      {L"news.txt?next=http://x", L"https://localhost:8443/tickertext/news.txt?next=http://x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RedirectTarget(from, c.location), c.target);
  }
}

}  // namespace
