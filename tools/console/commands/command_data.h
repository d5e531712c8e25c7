#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/value.h"

namespace zestivo::console {

/// The value types that the commands panel has editors for; any other is `Other`.
struct ValueType {
  enum Kind { Bool, UInt32, Int32, Int64, UInt64, Float, Double, Decimal, Text, Enumeration, Other };
  Kind kind = Other;
  /// An enumeration's member names, by ascending value.
  std::vector<std::string> memberNames;
};

struct Parameter {
  std::string name;
  ValueType type;
  /// The declared default, which the editor starts from.
  std::optional<Value> defaultValue;
};

/// Every bound member is static: calls take no object.
struct MethodBinding {
  std::vector<Parameter> parameters;
  /// Takes one value per parameter; the result is null for a method that gives none.
  std::function<Value(const std::vector<Value>&)> invoke;
};

/// Either accessor may be missing.
struct PropertyBinding {
  ValueType type;
  std::function<Value()> get;
  std::function<void(const Value&)> set;
};

struct FieldBinding {
  ValueType type;
  std::function<Value()> read;
  std::function<void(const Value&)> write;
};

using Binding = std::variant<MethodBinding, PropertyBinding, FieldBinding>;

/// How a command's shown value is refreshed.
enum class UpdateMode { OnDemand = 0, OnEnable = 1, EveryFrame = 2 };

struct CommandData {
  UpdateMode updateMode = UpdateMode::OnDemand;
  std::string group;
  std::string label;
  Binding binding;
};

}  // namespace zestivo::console
