#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

namespace zestivo {

class Value;
class Table;
using List = std::vector<Value>;

/// A dynamic value with an exact type tag. Reads are checked and never convert: an int32 is not an int64, and null is
/// not "". Lists, tables and records are immutable once inside a value, so copies are cheap and safe across threads.
class Value {
 public:
  enum class Type { Null, Bool, Int32, Int64, Float, Double, Text, List, Table, Record };

  constexpr Value() = default;
  constexpr Value(std::nullptr_t) {}
  Value(bool value) : _data(value) {}
  Value(int32_t value) : _data(value) {}
  Value(int64_t value) : _data(value) {}
  Value(float value) : _data(value) {}
  Value(double value) : _data(value) {}
  Value(std::string text) : _data(std::move(text)) {}
  Value(std::string_view text) : _data(std::string(text)) {}
  Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
  Value(const std::optional<std::string>& text) : Value(text ? Value(*text) : Value()) {}
  Value(List list);
  Value(Table table);
  /// Keeps other pointers from passing as a bool.
  Value(const void*) = delete;

  /// Wraps any copyable C++ value, such as an event's payload. Read it back with `As<T>`.
  template <class T>
  static Value Record(T record) {
    Value value;
    value._data = std::make_shared<const std::any>(std::move(record));
    return value;
  }

  Type GetType() const { return static_cast<Type>(_data.index()); }
  bool IsNull() const { return GetType() == Type::Null; }

  /// `T` is bool, int32_t, int64_t, float, double, std::string, List, Table or a record's type.
  template <class T>
  const T* TryAs() const {
    if constexpr (std::is_same_v<T, List> || std::is_same_v<T, Table>) {
      const auto* shared = std::get_if<std::shared_ptr<const T>>(&_data);
      return shared ? shared->get() : nullptr;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      return std::get_if<T>(&_data);
    } else {
      const auto* record = std::get_if<std::shared_ptr<const std::any>>(&_data);
      return record ? std::any_cast<T>(record->get()) : nullptr;
    }
  }
  template <class T>
  bool Is() const {
    return TryAs<T>() != nullptr;
  }
  /// Throws `NullError` for null and `CastError` for any other type than `T`.
  template <class T>
  const T& As() const {
    const T* value = TryAs<T>();
    if (!value) ThrowMismatch(typeid(T));
    return *value;
  }

  /// The one text form, the same in every locale. Null gives "", bools "True" and "False", and numbers the shortest
  /// digits that read back exactly.
  std::string ToText() const;

  /// Same type and same content; records are equal only to their copies.
  bool operator==(const Value& other) const;

 private:
  [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

  std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, std::shared_ptr<const List>,
               std::shared_ptr<const Table>, std::shared_ptr<const std::any>>
      _data;
};

/// Values by text key, in the order the keys were first set.
class Table {
 public:
  using Entry = std::pair<std::string, Value>;

  Table() = default;
  Table(std::initializer_list<Entry> entries);

  void Set(std::string_view key, Value value);
  bool Remove(std::string_view key);
  const Value* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  /// Throws `std::out_of_range` for a missing key.
  const Value& At(std::string_view key) const;

  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  bool operator==(const Table&) const = default;

 private:
  std::vector<Entry> _entries;
};

}  // namespace zestivo
