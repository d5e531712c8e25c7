#pragma once

#include <string>

namespace zestivo::sdk {

/// The 64 letters by which the ads service knows this installation. They are made and stored on first use.
std::string MediationUserId();

}  // namespace zestivo::sdk
