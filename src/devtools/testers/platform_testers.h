// Test panels for the device services: sign-in with the games service and the social network (directly and through
// the game's own handler), a permission request, the phone number, the settings page and the rewarded video.
#pragma once

#include <memory>
#include <string>

#include "devtools/testers/permission_testers.h"
#include "platform/canvas/immediate_gui.h"
#include "platform/scene/component.h"

namespace NN {
class MediationSystem;
}  // namespace NN

namespace Game {

using NN::MediationSystem;
class SocialHandler;

class LoginTester {
public:
    virtual ~LoginTester() = default;
    virtual void OnGUI_Draw();
    virtual bool IsLogin() const { return false; }

    // As wide as the screen and a tenth of its height; true in the pass in which it is pressed.
    static bool DrawButton(const std::string& label);

    bool IsInit = false;
    std::string UserID;
};

class GPGSTester : public LoginTester {
public:
    void OnGUI_Draw() override;
    bool IsLogin() const override;
};

class FBTester : public LoginTester {
public:
    void OnGUI_Draw() override;
    bool IsLogin() const override;
};

class SocialFBTester : public LoginTester {
public:
    void OnGUI_Draw() override;
    bool IsLogin() const override;

    Handle<SocialHandler> social;
};

class logintest : public Component, public GuiPanel {
public:
    static void Describe(Type<logintest>& type);

    bool IsShow = true;
    int index = -1;
    PermissionTester pt;
    androidPermissionChecker checker;
    GPGSTester gpgs;
    FBTester fb;
    SocialFBTester social;
    // The scene's sign-in handler, which the social tester works through.
    Handle<SocialHandler> socialHandler;

private:
    void OnGUI() override;
    void ShowHashKey();

    // The native side's handles, made on the first "Show HashKey".
    static inline bool Activity = false;
    static inline bool nativeTest = false;
};

class mediationTester : public Component, public GuiPanel {
public:
    static void Describe(Type<mediationTester>& type);

    Handle<MediationSystem> target;

private:
    void OnGUI() override;
};

}  // namespace Game
