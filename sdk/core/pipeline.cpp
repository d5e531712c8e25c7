#include "sdk/core/pipeline.h"

#include <set>

#include "sdk/core/event_bus.h"
#include "sdk/core/event_names.h"

namespace zestivo::sdk {
namespace {

std::set<std::shared_ptr<Pipeline>>& BoundPipelines() {
  static std::set<std::shared_ptr<Pipeline>> pipelines;
  return pipelines;
}

/// Asks the conditions in order until one gives that answer.
bool AnyAnswers(const std::deque<std::function<bool()>>& conditions, bool answer) {
  for (size_t i = 0; i < conditions.size(); ++i) {
    if (conditions[i]() == answer) return true;
  }
  return false;
}

void RunAll(const std::deque<std::function<void()>>& callbacks) {
  const size_t count = callbacks.size();
  for (size_t i = 0; i < count; ++i) {
    if (callbacks[i]) callbacks[i]();
    if (callbacks.size() != count) throw std::logic_error("A pipeline's callbacks changed while they ran");
  }
}

}  // namespace

Pipeline& Pipeline::AddSuccessCondition(std::function<bool()> condition) {
  _successPreconditions.push_back(std::move(condition));
  return *this;
}

Pipeline& Pipeline::AddSuccessCondition(std::function<bool(const std::string&)> condition) {
  _successStringInputPreconditions.push_back(std::move(condition));
  return *this;
}

Pipeline& Pipeline::AddFailCondition(std::function<bool()> condition) {
  _failPreconditions.push_back(std::move(condition));
  return *this;
}

Pipeline& Pipeline::AddSuccessCallback(std::function<void()> callback) {
  _successCallbacks.push_back(std::move(callback));
  return *this;
}

Pipeline& Pipeline::AddFailCallback(std::function<void()> callback) {
  _failCallbacks.push_back(std::move(callback));
  return *this;
}

Pipeline& Pipeline::SetRunOnce() {
  _runOnce = true;
  return *this;
}

Pipeline& Pipeline::SetRunRepeatedly() {
  _runOnce = false;
  return *this;
}

Pipeline& Pipeline::BindEvaluationToEngineUpdate() {
  BoundPipelines().insert(shared_from_this());
  EventBus::AddListener(events::kUpdate, {this, &Pipeline::Evaluate});
  return *this;
}

std::shared_ptr<Pipeline> Pipeline::UnbindEvaluationFromEngineUpdate() {
  EventBus::RemoveListener(events::kUpdate, {this, &Pipeline::Evaluate});
  auto self = shared_from_this();
  BoundPipelines().erase(self);
  return self;
}

void Pipeline::Evaluate() {
  if (_runOnce && _evaluated) return;
  const auto keepAlive = shared_from_this();  // A callback may unbind this pipeline.
  if (!AnyAnswers(_failPreconditions, true) && !AnyAnswers(_successPreconditions, false)) {
    _evaluated = true;
    RunAll(_successCallbacks);
  } else {
    RunAll(_failCallbacks);
    _evaluated = true;
  }
}

}  // namespace zestivo::sdk
