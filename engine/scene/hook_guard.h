#pragma once

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/node.h"

namespace zestivo {

/// Like `Guarded`, for a hook of a component: the log names the class, the hook and the node.
template <class Hook>
void GuardedHook(const Component& component, const char* hookName, Hook&& hook) {
  try {
    hook();
  } catch (const std::exception& exception) {
    Log::Exception(exception, TypeName(typeid(component)) + "::" + hookName + " on " + component.GetNode().Path());
  }
}

}  // namespace zestivo
