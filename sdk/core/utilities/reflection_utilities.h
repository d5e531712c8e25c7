#pragma once

#include <fmt/core.h>

#include <concepts>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace zestivo::sdk {

/// A type opts in to being described by listing its public fields and then its properties, each with its value.
template <class T>
concept Described = requires(const T& object) {
  { object.Fields() } -> std::same_as<Table>;
};

namespace ReflectionUtilities {

Table GetFields(const Described auto& object) { return object.Fields(); }

void LogAllFields(const Described auto& object) {
  std::string text = fmt::format("\n+{} :\n", TypeName(typeid(object)));
  for (const auto& [name, value] : GetFields(object)) text += fmt::format("|-{} : {} \n", name, value.ToText());
  Log::Info(text);
}

}  // namespace ReflectionUtilities

namespace SerializingUtility {

inline std::string ToJson(const Value& value) { return zestivo::ToJson(value); }
std::string ToJson(const Described auto& object) { return zestivo::ToJson(object.Fields()); }

}  // namespace SerializingUtility

}  // namespace zestivo::sdk
