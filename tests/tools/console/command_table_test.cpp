/*
 * Checks how GatherBindingInfo turns modules of declarations into ordered groups of commands. Row
 * makes a declaration with a dummy binding, and Names flattens the result into "group/label"
 * strings, so that one comparison covers the order of groups and rows together. The last test
 * sends the program's own modules down the same path and pins their groups, some of their commands
 * and the defaults of one method.
 */
#include "tools/console/commands/command_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tools/console/core/console_commands.h"
#include "tools/console/debugging/debugging.h"

namespace zestivo::console {
namespace {

using testing::ElementsAre;
using Kind = CommandDeclaration::Kind;

// The binding is an empty property whatever the kind, so rows made here suit checks of order and
// update mode but not of the bound values.
CommandDeclaration Row(Kind kind, std::string label, std::string group, bool onUpdate = false, bool onEnable = false) {
  return {.kind = kind,
          .label = std::move(label),
          .group = std::move(group),
          .updateOnUpdate = onUpdate,
          .updateOnEnable = onEnable,
          .bind = [] { return Binding(PropertyBinding{}); }};
}

std::vector<std::string> Names(const CommandGroups& groups) {
  std::vector<std::string> names;
  for (const auto& [group, commands] : groups) {
    for (const CommandData& command : commands) names.push_back(group + "/" + command.label);
  }
  return names;
}

TEST(CommandTableTest, FilesMethodsThenPropertiesThenAutoCallsThenFieldsAcrossModules) {
  // LIVE is declared before B yet is expected last: methods are filed first, so A and B already
  // have their places when the first property is reached. The two equal "again" rows must both
  // survive.
  const CommandModule modules[] = {
      {"first",
       {Row(Kind::Field, "field", "A"), Row(Kind::AutoCallProperty, "both", "A", true, true),
        Row(Kind::Property, "live", "LIVE"), Row(Kind::Method, "call", "A"), Row(Kind::Method, "again", "B"),
        Row(Kind::Method, "again", "B")}},
      {"second",
       {Row(Kind::AutoCallProperty, "neither", "A"), Row(Kind::AutoCallProperty, "frame", "B", true),
        Row(Kind::Method, "late", "A")}},
  };
  const CommandGroups groups = GatherBindingInfo(modules);
  EXPECT_THAT(Names(groups), ElementsAre("A/call", "A/late", "A/both", "A/neither", "A/field", "B/again", "B/again",
                                         "B/frame", "LIVE/live"));
  const auto& a = groups[0].second;
  // The row with both update flags becomes OnEnable, so that flag wins over onUpdate. With neither
  // flag the mode is OnDemand, and with onUpdate alone it is EveryFrame.
  EXPECT_EQ(a[2].updateMode, UpdateMode::OnEnable);
  EXPECT_EQ(a[3].updateMode, UpdateMode::OnDemand);
  EXPECT_EQ(groups[1].second[2].updateMode, UpdateMode::EveryFrame);
}

TEST(CommandTableTest, ABindingThatFailsCostsOnlyItsRow) {
  std::vector<std::string> lines;
  const Log::Listener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  CommandDeclaration broken = Row(Kind::Method, "broken", "A");
  // The return type must be written out, because a lambda that only throws would otherwise be
  // deduced to return void.
  broken.bind = []() -> Binding { throw std::runtime_error("gone"); };
  const CommandModule modules[] = {{"module", {broken, Row(Kind::Method, "kept", "A")}}};
  EXPECT_THAT(Names(GatherBindingInfo(modules)), ElementsAre("A/kept"));
  EXPECT_THAT(lines, ElementsAre("Exception occured while trying to reach assembly: module"));
}

TEST(CommandTableTest, TheProgramsCommandsComeInTheirGroups) {
  const CommandModule modules[] = {ConsoleCommands(), Debugging::Commands()};
  const CommandGroups groups = GatherBindingInfo(modules);
  std::vector<std::string> names;
  for (const auto& group : groups) names.push_back(group.first);
  EXPECT_THAT(names,
              ElementsAre("In Game Console", "RESOLUTION", "SDK CONFIG", "MEDIATION DEBUGGING", "ANALYTICS DEBUGGING",
                          "TIMING DEBUGGING", "PERFORMANCE DEBUGGING", "USER DATA", "APP INFO"));
  // The braces make a list of one group, so Names can serve here too.
  EXPECT_THAT(Names({groups[4]}),
              ElementsAre("ANALYTICS DEBUGGING/Show Analytic Events", "ANALYTICS DEBUGGING/Event Analytics Log Level",
                          "ANALYTICS DEBUGGING/CrashReport-FakeCrash"));
  EXPECT_THAT(Names({groups[0]}),
              ElementsAre("In Game Console/Set Tracking Log Types", "In Game Console/Set Buffered Log Count",
                          "In Game Console/Stop Tracking After An Exception"));
  const auto& trackTypes = std::get<MethodBinding>(groups[0].second[0].binding);
  ASSERT_EQ(trackTypes.parameters.size(), 5u);
  EXPECT_EQ(trackTypes.parameters[4].defaultValue, Value(true));
  EXPECT_EQ(trackTypes.parameters[0].defaultValue, std::nullopt);
}

}  // namespace
}  // namespace zestivo::console
