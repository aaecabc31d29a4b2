// A label that counts down to a moment of the server's clock, once a second, and is empty at the end.
#pragma once

#include <string>

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Platform {
class Text;
}

namespace Game {

class UserDatabase;

class NRVWTimeText : public Component {
public:
    static void Describe(Type<NRVWTimeText>& type);

    // A moment in the past is ignored. An inactive label starts when it is shown.
    void SetServerEndTime(int64_t svrEndTime);
    void SetServerEndTime(int64_t svrStartTime, int64_t svrEndTime);
    // A countdown that is running ends at its next tick.
    void SetText(const std::string& text);
    // "{0}" is the remaining time; after SetGetOnlyNum, "{0}:{1}:{2}" are its three units as two digits each.
    void SetTextFormat(const std::string& format) { textFormat = format; }
    void SetGetOnlyNum() { isGetOnlyNum = true; }

    void SetTimeText(int64_t timeLeftTicks);
    void SetTimeText(const std::string& str);

    Handle<Text> text_Time;
    Handle<Text> timeTextU;
    // Runs once.
    Action<> timeEndAction;
    Action<> onUpdateAction;
    int64_t serverEndTime = 0;
    int64_t serverStartTime = 0;
    // Its environment model holds the server's clock.
    Ref<UserDatabase> userDB;

private:
    void OnEnable() override;
    int64_t Now() const;
    void Restart();
    Routine CheckTime();
    std::string Written(int64_t ticks) const;

    int textNumberSize = 0;
    bool isGetOnlyNum = false;
    std::string textFormat;
};

}  // namespace Game
