// What the stand-ins for a phone's services share: they answer late, and what they would send goes into a local file.
#pragma once

#include <string>

#include "platform/core/action.h"

namespace Platform::ServiceSupport {

// Runs the answer a few frames from now. Answers keep their order.
void AnswerLater(Action<> answer);
// Appends a dated line to that file in the folder of the saved data. A file that has grown large starts afresh.
void Record(const std::string& fileName, const std::string& line);

}  // namespace Platform::ServiceSupport
