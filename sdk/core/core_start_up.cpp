/*
 * Lists the start-up hooks of the kit's core, each with its load phase, a label and the function
 * to run.
 */
#include "sdk/core/core_start_up.h"

#include "sdk/core/coroutine_runner.h"
#include "sdk/core/quorvel_runtime.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/project_git_status.h"
#include "sdk/core/utilities/touch_tracking_utility.h"

namespace zestivo::sdk {

std::vector<LoadHook> CoreStartUpList() {
  using enum LoadPhase;
  // The task runner's Init sends an event through QuorvelSDK, so its row stands after the event
  // bus, in another phase.
  return {
      {AfterCodeLoaded, "Event bus", &QuorvelSDK::Init},
      {AfterCodeLoaded, "Player data", &UserData::Init},
      {BeforeScene, "Engine bridge", &QuorvelRuntime::Initialize},
      {BeforeScene, "Task runner", &QuorvelCoroutineRunner::Init},
      {BeforeScene, "Revisions", &ProjectGitStatus::TEST},
      {AfterScene, "Touch tracking", &TouchTrackingUtility::Initialize},
  };
}

}  // namespace zestivo::sdk
