#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/platform/paths.h"
#include "sdk/backends/local/id_source.h"
#include "sdk/backends/local/local_settings.h"
#include "sdk/backends/local/replies.h"
#include "tests/sdk/core/core_test.h"

namespace zestivo::sdk {
namespace {

using LocalBackends = CoreTest;

TEST_F(LocalBackends, AnswerInALaterFrameAndSurviveAFailingAnswer) {
  Replies replies;
  replies.After(1, Note('c'));
  // Queued ahead of the reply that adds a, to show that a failing reply does not cost the ones
  // after it.
  replies.NextFrame([] { throw std::runtime_error("broken"); });
  replies.NextFrame([&] {
    trace += 'a';
    // Asked for inside a reply, b waits for a further frame, so the first frame leaves just a in
    // the trace.
    replies.NextFrame(Note('b'));
  });
  RunFrames();
  EXPECT_EQ(trace, "a");
  RunSeconds(1);
  EXPECT_EQ(trace, "abc");
  EXPECT_THAT(TakeExceptions(), testing::SizeIs(1));
}

TEST_F(LocalBackends, IdsFollowTheSeedAndLeaveTheGamesGeneratorAlone) {
  // A copy of the generator's state. Drawing from both later gives equal bits only if making the
  // ids drew nothing from the original.
  RandomStream before = Random();
  const std::string id = IdSource("a").NextUuid();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_EQ(IdSource("a").NextUuid(), id);
  EXPECT_EQ(Random().Bits(), before.Bits());
  // With the generator replaced, the same name must give a different id.
  Random() = RandomStream(99);
  EXPECT_NE(IdSource("a").NextUuid(), id);
}

TEST_F(LocalBackends, RefuseSettingsThatWouldBeSilentlyIgnored) {
  EXPECT_NO_THROW(LocalSettings::Load(Paths::Config("services.json")));
  EXPECT_THROW(LocalSettings::Load("missing.json"), FormatError);
  // In turn: an unknown key, text where a boolean belongs, a negative number and an http address.
  for (const char* text : {R"({"ofline":true})", R"({"offline":"yes"})", R"({"ads":{"loadSeconds":-1}})",
                           R"({"country":{"address":"http://example.org"}})"}) {
    EXPECT_THROW(LocalSettings::From(ParseJson(text).As<Table>()), FormatError) << text;
  }
}

TEST_F(LocalBackends, RefuseNumbersBeyondASaneBoundAsTheyRefuseNegativeOnes) {
  const std::pair<const char*, const char*> refused[] = {
      {R"({"analytics":{"dependencyCheckSeconds":1e300}})",
       "'analytics.dependencyCheckSeconds' must be a number from 0 to 3600"},
      {R"({"country":{"timeoutSeconds":1e300}})", "'country.timeoutSeconds' must be a number from 0 to 3600"},
      {R"({"country":{"timeoutSeconds":-1}})", "'country.timeoutSeconds' must be a number from 0 to 3600"},
      {R"({"ads":{"rewarded":{"revenue":1e7}}})", "'ads.rewarded.revenue' must be a number from 0 to 1000000"},
  };
  for (const auto& [text, message] : refused) {
    EXPECT_THAT([text] { LocalSettings::From(ParseJson(text).As<Table>()); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr(message)));
  }
  // The bounds themselves are allowed: 3600 seconds and a revenue of 1000000 are accepted.
  const LocalSettings largest = LocalSettings::From(
      ParseJson(R"({"country":{"timeoutSeconds":3600},"ads":{"banner":{"revenue":1000000}}})").As<Table>());
  EXPECT_EQ(largest.country.timeoutSeconds, 3600);
  EXPECT_EQ(largest.ads.banner.revenue, 1'000'000);
}

}  // namespace
}  // namespace zestivo::sdk
