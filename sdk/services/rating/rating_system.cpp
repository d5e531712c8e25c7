#include "sdk/services/rating/rating_system.h"

#include "engine/platform/open_url.h"
#include "sdk/backends/backends.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/utilities/native_utilities.h"

namespace zestivo::sdk {
namespace {

Routine AwaitAndLog(std::shared_ptr<const ReviewService::Operation> operation) {
  while (!operation->isDone) co_await NextFrame();
  if (!operation->error.empty()) QuorvelSDK::LogError("RatingSystem", operation->error);
}

}  // namespace

void RatingSystem::RatingSystemInit() { QuorvelSDK::AddListener(events::kRateRequested, &Rate); }

void RatingSystem::OpenRatePage() {
  OpenUrl(fmt::format("market://details?id={0}&reviewId=0", NativeUtilities::kApplicationId));
}

void RatingSystem::RequestRatingAsync() { QuorvelSDK::CoroutineRunner().StartCoroutine(RequestRatingRoutine()); }

Routine RatingSystem::RequestRatingRoutine() {
  ReviewService& store = *Backends::Get().review;
  const auto request = store.RequestReview();
  co_await AwaitAndLog(request);
  if (!request->error.empty()) co_return;
  const auto launch = store.LaunchReview(request->ticket);
  co_await AwaitAndLog(launch);
}

}  // namespace zestivo::sdk
