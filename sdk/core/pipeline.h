#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"

namespace zestivo::sdk {

/// A gate: preconditions choose between a list of success callbacks and a list of fail callbacks.
class Pipeline : public Object, public std::enable_shared_from_this<Pipeline> {
 public:
  /// An empty pipeline that runs once.
  static std::shared_ptr<Pipeline> Create() { return std::shared_ptr<Pipeline>(new Pipeline); }

  Pipeline& AddSuccessCondition(std::function<bool()> condition);
  /// Kept, but never asked: an evaluation has no text to give it.
  Pipeline& AddSuccessCondition(std::function<bool(const std::string&)> condition);
  /// Any of these that holds forces the fail path.
  Pipeline& AddFailCondition(std::function<bool()> condition);
  Pipeline& AddSuccessCallback(std::function<void()> callback);
  Pipeline& AddFailCallback(std::function<void()> callback);
  Pipeline& SetRunOnce();
  Pipeline& SetRunRepeatedly();

  /// Evaluates every frame, and stays alive, until it is unbound.
  Pipeline& BindEvaluationToEngineUpdate();
  /// Gives a share, since the binding may have been the last holder.
  std::shared_ptr<Pipeline> UnbindEvaluationFromEngineUpdate();

  /// Throws `std::logic_error` when a callback adds to the list that is being run.
  void Evaluate();

 private:
  Pipeline() = default;

  // Deques, so that an entry stays in place when it adds another while it runs.
  std::deque<std::function<bool()>> _successPreconditions;
  std::deque<std::function<bool(const std::string&)>> _successStringInputPreconditions;
  std::deque<std::function<bool()>> _failPreconditions;
  std::deque<std::function<void()>> _successCallbacks;
  std::deque<std::function<void()>> _failCallbacks;
  bool _runOnce = true;
  bool _evaluated = false;
};

}  // namespace zestivo::sdk
