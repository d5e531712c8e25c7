/*
 * Answers review requests without a store: each call returns an unfinished operation that the
 * reply queue completes in a later frame, so callers watch isDone.
 */
#pragma once

#include "sdk/backends/local/local_settings.h"
#include "sdk/backends/local/replies.h"
#include "sdk/backends/review_service.h"

namespace zestivo::sdk {

/// A store that always decides against showing its sheet.
class LocalReview final : public ReviewService {
 public:
  explicit LocalReview(const LocalSettings& settings) : _settings(settings) {}

  std::shared_ptr<const Operation> RequestReview() override {
    const bool fails = _settings.offline || _settings.review.failRequest;
    return Finish(fails ? Operation{.error = "RequestFailed"} : Operation{.ticket = kTicket});
  }

  std::shared_ptr<const Operation> LaunchReview(const std::string& ticket) override {
    // The launch works only with the ticket that RequestReview gives; any other ends in
    // LaunchFailed.
    return Finish({.error = _settings.review.failLaunch || ticket != kTicket ? "LaunchFailed" : ""});
  }

 private:
  static constexpr const char* kTicket = "local";

  std::shared_ptr<const Operation> Finish(Operation outcome) {
    outcome.isDone = true;
    auto operation = std::make_shared<Operation>();
    // The caller watches this same object through a const pointer. The outcome is assigned in one
    // go, so isDone never turns true ahead of the error or the ticket, and the captured pointer
    // keeps the object alive if the caller drops it.
    _replies.NextFrame([operation, outcome] { *operation = outcome; });
    return operation;
  }

  LocalSettings _settings;
  Replies _replies;
};

}  // namespace zestivo::sdk
