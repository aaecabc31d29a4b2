// The stand-in for the phone's permissions. None is held at first; a request is granted, and the grant is kept.
#pragma once

#include <string>

#include "platform/core/action.h"

namespace Platform::Permissions {

enum class Answer { Granted, Denied, DeniedForGood };

bool IsGranted(const std::string& name);
void Request(const std::string& name, Action<Answer> done);
// There is no settings screen here, so this lifts every refusal.
void OpenSettings();

// For tests: the answer to every request from now on.
void SetAnswer(Answer answer);

}  // namespace Platform::Permissions
