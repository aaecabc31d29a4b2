/*
 * Keeps grants in the preferences, while the answer to requests lasts only for the run. Request
 * reads that answer when its delayed reply runs, so a SetAnswer made in between still counts.
 */
#include "platform/device/permissions.h"

#include "platform/core/per_run.h"
#include "platform/device/preferences.h"
#include "platform/device/service_support.h"

namespace Platform::Permissions {
namespace {

PerRun<Answer> g_Answer;

std::string KeyOf(const std::string& name) {
    return "Permission:" + name;
}

}  // namespace

bool IsGranted(const std::string& name) {
    return Preferences::HasKey(KeyOf(name));
}

void Request(const std::string& name, Action<Answer> done) {
    ServiceSupport::AnswerLater({kUnowned, [name, done] {
                                     if (*g_Answer == Answer::Granted) Preferences::SetInt(KeyOf(name), 1);
                                     // A grant from earlier wins over a present refusal.
                                     done(IsGranted(name) ? Answer::Granted : *g_Answer);
                                 }});
}

void OpenSettings() {
    SetAnswer(Answer::Granted);
}

void SetAnswer(Answer answer) {
    *g_Answer = answer;
}

}  // namespace Platform::Permissions
