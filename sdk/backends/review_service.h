#pragma once

#include <memory>
#include <string>

namespace zestivo::sdk {

/// The store's in-app review. The store decides whether its sheet shows.
class ReviewService {
 public:
  /// The service fills it in when it finishes.
  struct Operation {
    bool isDone = false;
    std::string error;   ///< The name of the error code; empty on success.
    std::string ticket;  ///< What a request gives, to launch the review with.
  };

  virtual ~ReviewService() = default;

  virtual std::shared_ptr<const Operation> RequestReview() = 0;
  virtual std::shared_ptr<const Operation> LaunchReview(const std::string& ticket) = 0;
};

}  // namespace zestivo::sdk
