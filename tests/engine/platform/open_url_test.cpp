/*
 * Checks which addresses get opened, by the line logged for each, and how a path becomes a file
 * URL.
 */
#include "engine/platform/open_url.h"

#include "engine/platform/paths.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

using OpenUrlTest = EngineTest;

TEST_F(OpenUrlTest, OpensOnlyWebPagesAndShippedPages) {
  const std::pair<std::string, bool> cases[] = {
      {"https://example.org/privacy", true},
      {FileUrl(Paths::Asset("privacy.html")), true},
      {FileUrl(Paths::Asset("../play")), false},
      {FileUrl(Paths::Asset("")) + "%2E%2E/play", false},
      {"file:///etc/passwd", false},
      {"--help", false},
  };
  // Two cases climb out of the asset folder, one with plain dots and one with %2E%2E, which is the
  // same once decoded.
  for (const auto& [url, opens] : cases) {
    OpenUrl(url);
    EXPECT_EQ(WasLogged("Opening " + url), opens) << url;
  }
  EXPECT_EQ(FileUrl("/my games/é#1.html"), "file:///my%20games/%C3%A9%231.html");
}

}  // namespace
}  // namespace zestivo
