// Where the player types a coupon code. The server decides what the code is worth; the window sends the text as it
// was typed, less any emoji, and shows what came. Its template is named "UICouponNumberWindow".

#include "data/account/user_account_system.h"
#include "features/production/windows/result/reward_result.h"
#include "framework/core/logger.h"
#include "framework/util/io.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "packets/auth_packets.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/window/popup_ui.h"

namespace Game {

// Sends a typed coupon code and shows the reply. Each text change passes through OnTextChanged,
// which strips emoji, so OnClickBtnSend reads text that is already filtered. RequestRewardCoupon
// queues the packet, and the reply arrives in OnEventNet_Result, which opens the result popup and
// hides this window.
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

NEROVA_DESCRIBE(UICouponWindow, FIELDS(inputField), METHODS(OnSelectInputField, OnClickBtnSend));
NEROVA_COMPONENT(UICouponWindow);

void UICouponWindow::AddEventListener() {
    ListenFor<RewardCouponRecvPacket>(&UICouponWindow::OnEventNet_Result);
    inputField->onValueChanged.Add(this, &UICouponWindow::OnTextChanged);
}

// Takes the same object and method as the Add in AddEventListener, so the two have to change
// together.
void UICouponWindow::RemoveEventListener() {
    inputField->onValueChanged.Remove(this, &UICouponWindow::OnTextChanged);
}

void UICouponWindow::Show(const Values& values) {
    PopupUI::Show(values);
    inputField->SetText({});
}

// Selecting the field drops whatever was typed before, so a code is always entered from the start.
void UICouponWindow::OnSelectInputField() {
    inputField->SetText({});
}

void UICouponWindow::OnTextChanged(const std::string& text) {
    // SetText runs only when the helper returns true; that condition is what ends the chain of
    // change notices.
    std::string withoutEmoji;
    // Writing back reports another change, which finds nothing more to remove.
    if (NN::IO::GetEmojiRemovedString(text, withoutEmoji)) inputField->SetText(withoutEmoji);
}

void UICouponWindow::OnClickBtnSend() {
    const std::string code = inputField->GetText();
    // An empty field sends nothing and leaves the window open.
    if (!code.empty()) RequestRewardCoupon(code);
}

void UICouponWindow::RequestRewardCoupon(const std::string& code) {
    // Without a network system the assertion fails and the request is dropped, not kept for later.
    if (Checker::Assert(static_cast<bool>(GameNetworkSystem::Get()))) QueuePacket<RewardCouponSendPacket>(code);
}

void UICouponWindow::OnEventNet_Result(const Ref<RewardCouponRecvPacket>& reply) {
    const auto& message = *reply->netResponse;
    // Copied into a local vector because the popup call takes a pointer to one; the copy lives
    // only until this handler returns.
    std::vector<Protocol::Item2> items(message.items().begin(), message.items().end());
    UserAccountSys()->ShowResultPopup(message.life(), message.nerovacash(), message.ao(), message.coral(),
                                      message.seaweed(), &items, nullptr, eResultOpenType::Coupon,
                                      {this, [](const Handle<PopupUI>&) {
                                           // Looked up when the callback runs, since the root page
                                           // or its panel may be absent by then. Nothing of this
                                           // window is used, which is already hidden.
                                           const auto page = UIFieldRootPageWindow::GetInstance();
                                           if (const auto panel = page ? page->GetUserDataWindow() : nullptr) {
                                               panel->UpdateUserDataUI();
                                           }
                                       }});
    Hide();
}

}  // namespace Game
