#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/delegate.h"

namespace zestivo {

struct HttpResponse {
  int status = 0;  ///< 0 when no whole answer came.
  std::string body;
  std::string error;  ///< Why it failed; empty on success.

  bool Succeeded() const { return status >= 200 && status < 300; }
};

/// HTTP and HTTPS requests that never block a frame. Certificates are checked.
class Http : public Current<Http> {
 public:
  using Callback = Delegate<const HttpResponse&>;
  using Responder = std::function<HttpResponse(const std::string& url)>;

  static constexpr float kDefaultTimeoutSeconds = 15;

  /// Calls `done` once, on the main thread, in a later frame, whatever the outcome. Quitting abandons the request.
  static void Fetch(const std::string& url, Callback done, float timeoutSeconds = kDefaultTimeoutSeconds);
  /// Answers later requests in the next frame, in place of the network. Null restores the network.
  static void AnswerWith(Responder responder) { Get()._responder = std::move(responder); }

  Http();
  ~Http();

  void DeliverResponses();

 private:
  struct Request;

  std::vector<std::unique_ptr<Request>> _requests;
  Responder _responder;
};

}  // namespace zestivo
