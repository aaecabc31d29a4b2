// Where the player types a coupon code. The server decides what the code is worth; the window sends the text as it
// was typed, less any emoji, and shows what came. Its template is named "UICouponNumberWindow".
#pragma once

#include "ui/window/popup_ui.h"

namespace Platform {
class InputField;
}

namespace Game {

struct RewardCouponRecvPacket;

class UICouponWindow : public PopupUI {
public:
    static void Describe(Type<UICouponWindow>& type);

    void Show(const Values& values = {}) override;
    void OnSelectInputField();
    void OnClickBtnSend();

    Handle<InputField> inputField;

protected:
    void AddEventListener() override;
    void RemoveEventListener() override;

private:
    void OnTextChanged(const std::string& text);
    void OnEventNet_Result(const Ref<RewardCouponRecvPacket>& reply);
    void RequestRewardCoupon(const std::string& code);
};

}  // namespace Game
