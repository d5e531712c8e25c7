#pragma once

#include "engine/core/value.h"

namespace zestivo::sdk {

/// Values that live for the process and are never written anywhere. Main thread only.
class UserSessionData {
 public:
  static Value GetUserSessionValue(std::string_view key, const Value& defaultValue) {
    const Value* value = Values().Find(key);
    return value ? *value : defaultValue;
  }
  static void SetUserSessionValue(std::string_view key, Value value) { Values().Set(key, std::move(value)); }

 private:
  static Table& Values() {
    static Table values;
    return values;
  }
};

}  // namespace zestivo::sdk
