#pragma once

#include <stdexcept>

namespace zestivo {

/// Something absent was used: an empty or dead handle, a null value, a missing component.
struct NullError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value was read as a type that it does not have.
struct CastError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Text does not have the form that its reader expects.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace zestivo
