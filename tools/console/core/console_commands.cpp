/*
 * Builds the console's own module for the commands table: two method commands and one property
 * command, all under one group. Making a method row changes no setting, because the row only
 * carries a `bind` function that describes the parameters and the call. The call itself goes to
 * InGameConsoleConfig, whose setters raise signals that an attached console answers.
 */
#include "tools/console/core/console_commands.h"

#include "tools/console/core/in_game_console_config.h"

namespace zestivo::console {
namespace {

constexpr const char* kGroup = "In Game Console";

// Without a second argument the parameter is declared with no default. Among the tracking flags
// only trackException has one, matching the default argument of SetTrackingLogTypes.
Parameter Flag(std::string name, std::optional<Value> defaultValue = std::nullopt) {
  return {.name = std::move(name), .type = {ValueType::Bool}, .defaultValue = std::move(defaultValue)};
}

CommandDeclaration TrackingLogTypes() {
  return {.kind = CommandDeclaration::Kind::Method, .label = "Set Tracking Log Types", .group = kGroup, .bind = [] {
            // The order must stay that of the parameters of SetTrackingLogTypes, since the values
            // are passed on by position: index 0 is trackError and index 4 is trackException.
            return Binding(MethodBinding{.parameters = {Flag("trackError"), Flag("trackAssert"), Flag("trackWarning"),
                                                        Flag("trackLog"), Flag("trackException", true)},
                                         .invoke = [](const std::vector<Value>& flags) {
                                           // `at` throws when fewer than five values arrive, and
                                           // it does so before the call, so no partial set of
                                           // types is raised.
                                           InGameConsoleConfig::SetTrackingLogTypes(
                                               flags.at(0).As<bool>(), flags.at(1).As<bool>(), flags.at(2).As<bool>(),
                                               flags.at(3).As<bool>(), flags.at(4).As<bool>());
                                           return Value();
                                         }});
          }};
}

CommandDeclaration BufferedLogCount() {
  return {.kind = CommandDeclaration::Kind::Method, .label = "Set Buffered Log Count", .group = kGroup, .bind = [] {
            return Binding(MethodBinding{.parameters = {{.name = "maxTrackedLogCount", .type = {ValueType::Int32}}},
                                         .invoke = [](const std::vector<Value>& count) {
                                           InGameConsoleConfig::SetMaxTrackedLogCount(count.at(0).As<int32_t>());
                                           return Value();
                                         }});
          }};
}

}  // namespace

CommandModule ConsoleCommands() {
  return {.name = "Console",
          .commands = {
              TrackingLogTypes(), BufferedLogCount(),
              PropertyCommand(
                  "Stop Tracking After An Exception", kGroup,
                  {.type = {ValueType::Bool},
                   .get = [] { return Value(InGameConsoleConfig::StopAfterAnyException()); },
                   .set = [](const Value& stop) { InGameConsoleConfig::SetStopAfterAnyException(stop.As<bool>()); }})}};
}

}  // namespace zestivo::console
