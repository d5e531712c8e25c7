#pragma once

#include <stop_token>
#include <string>

#include "engine/platform/http.h"

namespace zestivo {

/// One blocking GET, which `stop` cuts short. Game code uses `Http` instead.
HttpResponse TransferOverHttp(const std::string& url, float timeoutSeconds, std::stop_token stop);

}  // namespace zestivo
