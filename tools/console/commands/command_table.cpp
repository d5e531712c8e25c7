/*
 * Turns the declarations of the modules into bound commands, gathered in named groups.
 * `GatherBindingInfo` goes through all modules once for each kind, so within a group methods come
 * first, then properties, auto-call properties and fields. The helpers at the end build
 * declarations whose binding is made only when `bind` is called.
 */
#include "tools/console/commands/command_table.h"

#include "engine/core/log.h"

namespace zestivo::console {
namespace {

using Kind = CommandDeclaration::Kind;

UpdateMode ModeOf(const CommandDeclaration& declaration) {
  if (declaration.kind != Kind::AutoCallProperty) return UpdateMode::OnDemand;
  // If both flags are set, refreshing on enable wins.
  if (declaration.updateOnEnable) return UpdateMode::OnEnable;
  return declaration.updateOnUpdate ? UpdateMode::EveryFrame : UpdateMode::OnDemand;
}

std::vector<CommandData>& GroupOf(CommandGroups& groups, const std::string& name) {
  for (auto& [group, commands] : groups) {
    if (group == name) return commands;
  }
  // New groups go to the end, so they stay in the order in which their first command was bound.
  return groups.emplace_back(name, std::vector<CommandData>{}).second;
}

}  // namespace

std::vector<CommandModule>& CommandTable::Modules() {
  // Built on the first call, so the list is ready even for a caller that runs during static
  // initialisation.
  static std::vector<CommandModule> modules;
  return modules;
}

CommandGroups GatherBindingInfo(std::span<const CommandModule> modules) {
  CommandGroups groups;
  for (const Kind kind : {Kind::Method, Kind::Property, Kind::AutoCallProperty, Kind::Field}) {
    for (const CommandModule& module : modules) {
      for (const CommandDeclaration& declaration : module.commands) {
        if (declaration.kind != kind) continue;
        try {
          // Binding comes before the group is looked up, so a failure leaves no empty group
          // behind. The `try` covers a single declaration, and the rest of the module is still
          // gathered.
          Binding binding = declaration.bind();
          GroupOf(groups, declaration.group)
              .push_back({ModeOf(declaration), declaration.group, declaration.label, std::move(binding)});
        } catch (const std::exception&) {
          Log::Error("Exception occured while trying to reach assembly: " + module.name);
        }
      }
    }
  }
  return groups;
}

CommandDeclaration MethodCommand(std::string label, std::string group, std::function<void()> call) {
  // `bind` copies the call into each binding, so it can be called repeatedly. The arguments are
  // ignored, and the result is an empty `Value`.
  return {.kind = Kind::Method, .label = std::move(label), .group = std::move(group), .bind = [call = std::move(call)] {
            return Binding(MethodBinding{.invoke = [call](const std::vector<Value>&) {
              call();
              return Value();
            }});
          }};
}

CommandDeclaration PropertyCommand(std::string label, std::string group, PropertyBinding property) {
  return {.kind = Kind::Property,
          .label = std::move(label),
          .group = std::move(group),
          .bind = [property = std::move(property)] { return Binding(property); }};
}

}  // namespace zestivo::console
