/*
 * Each request gets its own thread, or an immediate answer from the responder, and its callback
 * waits for DeliverResponses. The list of requests has no lock, so Fetch and DeliverResponses must
 * share a thread.
 */
#include "engine/platform/http.h"

#include <atomic>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/http_transfer.h"

namespace zestivo {

struct Http::Request {
  Callback done;
  HttpResponse response;
  std::atomic<bool> isFinished = false;
  // Declared last, so it is destroyed, and thereby joined, before the response it writes to.
  std::jthread thread;
};

Http::Http() = default;

Http::~Http() {
  for (const auto& request : _requests) request->thread.request_stop();
}

void Http::Fetch(const std::string& url, Callback done, float timeoutSeconds) {
  auto request = std::make_unique<Request>();
  request->done = std::move(done);
  if (Get()._responder) {
    request->response = Get()._responder(url);
    request->isFinished = true;
  } else {
    request->thread = std::jthread([&running = *request, url, timeoutSeconds](std::stop_token stop) {
      running.response = TransferOverHttp(url, timeoutSeconds, stop);
      // Set after the response is complete, because DeliverResponses reads the response once it
      // sees true.
      running.isFinished = true;
    });
  }
  Get()._requests.push_back(std::move(request));
}

void Http::DeliverResponses() {
  std::vector<std::unique_ptr<Request>> finished;
  for (auto& request : _requests) {
    if (request->isFinished) finished.push_back(std::move(request));
  }
  std::erase(_requests, nullptr);
  for (const auto& request : finished) Guarded("an HTTP callback", [&] { request->done(request->response); });
}

}  // namespace zestivo
