/*
 * Builds the debugging panel as a table of rows, each bound to static functions of `Debugging`.
 * Actions with no argument and no result go in directly as function pointers, while state goes
 * through `Flag` or `ReadOnlyText`, which turn getters and setters into bindings over `Value`. The
 * method that takes an argument and the one that returns a text have helpers of their own. The
 * table keeps no state: what a row shows or changes lives behind the functions it calls.
 */
#include "tools/console/debugging/debugging.h"

namespace zestivo::console {
namespace {

// The lambdas capture the function pointers by value, so the binding outlives this call. Each read
// calls the getter again and so gives the present state, even after a change made elsewhere.
PropertyBinding Flag(bool (*get)(), void (*set)(bool)) {
  return {.type = {ValueType::Bool},
          .get = [get] { return Value(get()); },
          .set = [set](const Value& value) { set(value.As<bool>()); }};
}

// Leaves `set` at its default, as there is nothing to write back to.
PropertyBinding ReadOnlyText(std::string (*get)()) {
  return {.type = {ValueType::Text}, .get = [get] { return Value(get()); }};
}

CommandDeclaration LogLevelCommand() {
  return {.kind = CommandDeclaration::Kind::Method,
          .label = "Event Analytics Log Level",
          .group = "ANALYTICS DEBUGGING",
          .bind = [] {
            // The number that arrives is cast straight to `LogLevel`, so these names must stand in
            // the order of its enumerators: "Warning" is at 3, and so is `LogLevel::Warning`.
            const Parameter logLevel{
                .name = "logLevel",
                .type = {ValueType::Enumeration, {"Verbose", "Debug", "Info", "Warning", "Error", "Assert"}}};
            return Binding(MethodBinding{.parameters = {logLevel}, .invoke = [](const std::vector<Value>& arguments) {
                                           Debugging::SetEventAnalyticsLogLevel(
                                               static_cast<Debugging::LogLevel>(arguments.at(0).As<int32_t>()));
                                           // The setter has no result, so an empty value stands
                                           // for it.
                                           return Value();
                                         }});
          }};
}

// Written out because `CopyUserId` returns a text, which the binding passes on as its result; the
// functions given to `MethodCommand` below return nothing.
CommandDeclaration CopyUserIdCommand() {
  return {
      .kind = CommandDeclaration::Kind::Method, .label = "Copy User Id", .group = "MEDIATION DEBUGGING", .bind = [] {
        return Binding(
            MethodBinding{.invoke = [](const std::vector<Value>&) { return Value(Debugging::CopyUserId()); }});
      }};
}

}  // namespace

CommandModule Debugging::Commands() {
  return {.name = "Debugging",
          .commands = {
              MethodCommand("Incr Res", "RESOLUTION", &IncrResolution),
              MethodCommand("Decr Res", "RESOLUTION", &DecrResolution),
              PropertyCommand("CurrentResolution", "RESOLUTION", ReadOnlyText(&Resolution)),
              MethodCommand("Show Config Values", "SDK CONFIG", &ShowConfigValues),
              CopyUserIdCommand(),
              MethodCommand("Mediation Validator", "MEDIATION DEBUGGING", &ValidateMediation),
              MethodCommand("Show Mediation Debugger", "MEDIATION DEBUGGING", &ShowMediationDebugger),
              PropertyCommand("AreBannerAdsEnabled", "MEDIATION DEBUGGING",
                              Flag(&AreBannerAdsEnabled, &SetBannerAdsEnabled)),
              PropertyCommand("AreInterstitialAdsEnabled", "MEDIATION DEBUGGING",
                              Flag(&AreInterstitialAdsEnabled, &SetInterstitialAdsEnabled)),
              MethodCommand("Show Analytic Events", "ANALYTICS DEBUGGING", &ShowAnalyticEvents),
              LogLevelCommand(),
              MethodCommand("CrashReport-FakeCrash", "ANALYTICS DEBUGGING", &FakeCrash),
              MethodCommand("Toggle TimeScale Display", "TIMING DEBUGGING", &TimeScale),
              MethodCommand("Toggle FPS Counter", "PERFORMANCE DEBUGGING", &ToggleFPSCounter),
              MethodCommand("Delete User Data", "USER DATA", &DeleteUserData),
              MethodCommand("Show Git Heads", "APP INFO", &ShowGitHeads),
              {.kind = CommandDeclaration::Kind::AutoCallProperty,
               .label = "Version",
               .group = "APP INFO",
               .updateOnUpdate = false,
               .updateOnEnable = true,
               .bind = [] { return Binding(ReadOnlyText(&AppVersion)); }},
          }};
}

}  // namespace zestivo::console
