#pragma once

#include <span>

#include "tools/console/commands/command_data.h"

namespace zestivo::console {

/// One declared command: a row of a module's table. A member may be declared on several rows, each a command of
/// its own.
struct CommandDeclaration {
  enum class Kind { Method, Property, AutoCallProperty, Field };

  Kind kind = Kind::Method;
  std::string label;
  std::string group;
  /// Auto-call properties only.
  bool updateOnUpdate = false;
  bool updateOnEnable = false;
  /// Reaches the member. A row whose binding throws is left out, and only that row.
  std::function<Binding()> bind;
};

/// The commands of one part of the program, in declaration order.
struct CommandModule {
  std::string name;
  std::vector<CommandDeclaration> commands;
};

/// The commands by group, groups in the order they were first named.
using CommandGroups = std::vector<std::pair<std::string, std::vector<CommandData>>>;

/// The process's table, which the program fills at start-up, module by module in load order.
class CommandTable {
 public:
  static void Set(std::vector<CommandModule> modules) { Modules() = std::move(modules); }
  static std::vector<CommandModule>& Modules();
};

/// Files the declared commands under their groups: all method commands first, in module and declaration order,
/// then the property commands, the auto-call property commands and the field commands likewise. A group comes
/// where it is first named in that order. A binding that fails is logged with its module's name and skipped.
CommandGroups GatherBindingInfo(std::span<const CommandModule> modules);

/// Shorthands for the rows of a table.
CommandDeclaration MethodCommand(std::string label, std::string group, std::function<void()> call);
CommandDeclaration PropertyCommand(std::string label, std::string group, PropertyBinding property);

}  // namespace zestivo::console
