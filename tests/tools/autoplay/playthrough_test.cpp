/*
 * Spoils a playthrough of the template game in different ways and checks that the report shows it.
 * Each test hands PlayWith a function that runs when a level session starts, then looks at the
 * result, the exception count or the load cost.
 */
#include "tools/autoplay/playthrough.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/touch_surface.h"
#include "game/framework/levels/level_manager.h"

// The tool is only worth its alarms, so each is set off once.
namespace zestivo::autoplay {
namespace {

using namespace std::chrono_literals;

class PlaythroughTest : public testing::Test {
 protected:
  /// Plays the template game, with something done to it whenever its level starts.
  LevelReport PlayWith(std::function<void()> meddle) {
    // Connected before the playthrough is built, so the first level's start is not missed.
    LevelManager::LevelSessionStarted.Connect(_meddler, std::move(meddle));
    return Playthrough({.game = "TemplateMiniGame"}, {.framesPerSecond = 30}).PlayLevel();
  }

 private:
  Object _meddler;
};

TEST_F(PlaythroughTest, ALevelThatTouchesCannotReachIsStuck) {
  const LevelReport report = PlayWith([] { AddTouchSurface(Scene::Root(), "Glass"); });

  EXPECT_EQ(report.result, Result::Stuck);
  // The play is given up after 180 seconds of game time; the tolerance of 0.1 is three frames at
  // 30 a second.
  EXPECT_NEAR(report.seconds, 180, 0.1);
  EXPECT_TRUE(report.IsFailure());
}

TEST_F(PlaythroughTest, SoIsOneThatStopsTimeForGood) {
  EXPECT_EQ(PlayWith([] { Time::SetScale(0); }).result, Result::Stuck);
}

TEST_F(PlaythroughTest, ASurvivedExceptionIsAFailure) {
  const LevelReport report = PlayWith([] {
    // Throws at the first level alone, so a later session start cannot raise the count above 1.
    // Guarded catches it, which lets the level still be won.
    if (LevelManager::Session().CurrentLevelIndex == 0) Guarded("a test", [] { throw std::runtime_error("Ouch"); });
  });

  EXPECT_EQ(report.result, Result::Won);
  EXPECT_EQ(report.exceptions, 1);
  EXPECT_TRUE(report.IsFailure());
}

TEST_F(PlaythroughTest, ASlowLoadShowsInItsCost) {
  // The sleep happens while the level is starting, and sleep_for does not return early, so 200 is
  // a firm lower bound.
  EXPECT_GE(PlayWith([] { std::this_thread::sleep_for(200ms); }).costs.loadMs, 200);
}

}  // namespace
}  // namespace zestivo::autoplay
