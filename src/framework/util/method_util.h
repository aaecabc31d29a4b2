// Calls by method name, and waiting for background work from a routine.
#pragma once

#include <chrono>
#include <future>
#include <string>

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace NN::MethodUtil {

// Calls a method without arguments; the parameters are not passed on. An unknown name does nothing.
// C++ cannot look up a class's methods by name, so only the methods a component describes can be found.
inline void CallMethod(const Handle<Component>& object, const std::string& methodName, const Values& parameters = {}) {
    object->CallByName(methodName);
}

// Ends when the task has, and throws what the task threw.
inline Routine AsIEnumerator(std::shared_future<void> task) {
    while (task.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) co_await NextFrame();
    task.get();
}

}  // namespace NN::MethodUtil
