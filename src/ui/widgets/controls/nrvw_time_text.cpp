/*
 * Shows the time left until an end moment on the server's clock and rewrites it once a second.
 * Setting an end starts the countdown routine if the node is active; otherwise OnEnable starts it
 * later. Each pass reads the clock again instead of subtracting a second, so a late wake-up adds
 * no drift. An end of 0 stands for no countdown.
 */
#include "ui/widgets/controls/nrvw_time_text.h"

#include "data/player/user_database.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "framework/util/std.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr char kCountdown[] = "CheckTime";
constexpr int kWordUnits = 2;
constexpr int kClockUnits = 3;

}  // namespace

NEROVA_DESCRIBE(NRVWTimeText, FIELDS(textNumberSize, text_Time, timeTextU, isGetOnlyNum, textFormat));
NEROVA_COMPONENT(NRVWTimeText);

void NRVWTimeText::OnEnable() {
    if (Framework::instance) userDB = UserDB();
    // An end that passed while the label was hidden also comes through here: the loop in CheckTime
    // is then skipped and the end is handled at once.
    if (serverEndTime != 0) Restart();
}

// A label that has not been shown yet takes the clock of the database that is loaded.
int64_t NRVWTimeText::Now() const {
    return (userDB ? userDB : UserDB())->environmentModel->Get_CurrTick();
}

void NRVWTimeText::SetServerEndTime(int64_t svrEndTime) {
    // A refused end leaves the earlier one and its countdown untouched. An end equal to the
    // present moment is accepted and finishes without a tick.
    if (svrEndTime < 1 || svrEndTime < Now()) return;
    serverEndTime = svrEndTime;
    if (GetNode()->IsActiveInHierarchy()) Restart();
}

void NRVWTimeText::SetServerEndTime(int64_t svrStartTime, int64_t svrEndTime) {
    serverStartTime = svrStartTime;
    SetServerEndTime(svrEndTime);
}

void NRVWTimeText::SetText(const std::string& text) {
    serverEndTime = 0;
    SetTimeText(text);
}

void NRVWTimeText::Restart() {
    // Stopping by name first keeps a single routine writing to the label, however often the end is
    // set.
    StopRoutine(kCountdown);
    StartRoutine(CheckTime(), kCountdown);
}

Routine NRVWTimeText::CheckTime() {
    if (serverEndTime < 1) co_return;
    for (int64_t now = Now(); now < serverEndTime; now = Now()) {
        SetTimeText(serverEndTime - now);
        onUpdateAction();
        co_await Seconds(1);
    }
    SetTimeText(std::string());
    timeEndAction.RunOnce();
}

void NRVWTimeText::SetTimeText(int64_t timeLeftTicks) {
    SetTimeText(timeLeftTicks < 1 ? std::string() : Written(timeLeftTicks));
}

void NRVWTimeText::SetTimeText(const std::string& str) {
    // text_Time wins when both labels are set; with neither, the text is dropped.
    if (const Handle<Text> label = text_Time ? text_Time : timeTextU) label->SetText(str);
}

std::string NRVWTimeText::Written(int64_t ticks) const {
    // The separate units need both the flag and a format to place them in; the flag alone still
    // gives the worded time.
    if (!textFormat.empty() && isGetOnlyNum) {
        const std::vector<std::string> units = DateTimeUtil::ConvertSecToRemainingTime_Format(ticks, kClockUnits);
        return FormatList(textFormat, std::vector<FormatArg>(units.begin(), units.end()));
    }
    const std::string words = DateTimeUtil::ConvertSecToRemainingTime2(ticks, kWordUnits);
    return textFormat.empty() ? words : STD::Format(textFormat, words);
}

}  // namespace Game
