#pragma once

#include "sdk/core/function_binder.h"
#include "sdk/core/sdk_query.h"

namespace zestivo::sdk {

/// Binds the six remote getters of the registry to the six forms of `Reader::GetValue<T>(key, defaultValue)`.
template <class Reader>
void BindRemoteGetters() {
  using namespace SDKQuery::RemoteConfig;
  FunctionBinder::Bind(GET_STRING, &Reader::template GetValue<std::string>);
  FunctionBinder::Bind(GET_DOUBLE, &Reader::template GetValue<double>);
  FunctionBinder::Bind(GET_LONG, &Reader::template GetValue<int64_t>);
  FunctionBinder::Bind(GET_BOOL, &Reader::template GetValue<bool>);
  FunctionBinder::Bind(GET_INT, &Reader::template GetValue<int32_t>);
  FunctionBinder::Bind(GET_FLOAT, &Reader::template GetValue<float>);
}

}  // namespace zestivo::sdk
