#include "sdk/core/function_binder.h"

#include <fmt/core.h>

namespace zestivo::sdk {

bool FunctionBinder::ContainsKey(std::string_view key) {
  return TableOf<void()>().contains(key) || TableOf<Value()>().contains(key) ||
         TableOf<Value(const Value&)>().contains(key) || TableOf<Value(const Value&, const Value&)>().contains(key);
}

void FunctionBinder::ThrowUnbound(std::string_view key) {
  throw std::out_of_range(fmt::format("No operation of this kind is bound under '{}'", key));
}

}  // namespace zestivo::sdk
