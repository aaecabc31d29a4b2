/*
 * Runs one input window in three modes, chosen by the first opening argument: world name, greeting
 * or friend memo. Show fills the title, limit, text and buttons for the mode, and OnClickBtnSend
 * checks the text and passes it to the matching request. The window stays open after sending; the
 * handler of the reply stores the result and hides it. The opening arguments are kept in param,
 * because the memo's friend is looked up in them again when sending and when the reply arrives.
 */
#include "features/social/profile/ui_text_edit_window.h"

#include <utf8.h>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "features/social/community/community_system.h"
#include "features/social/community/windows/ui_community_window.h"
#include "features/social/tables/bad_word_tables.h"
#include "framework/core/framework.h"
#include "framework/util/io.h"
#include "net/game_network_system.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

// The friend whose memo is edited, from the second opening argument.
std::optional<UICommunityWindow::UIFriendListItemInfo> MemoRecord(const Values& values) {
    return values.Has(1) ? values[1].TryGet<UICommunityWindow::UIFriendListItemInfo>() : std::nullopt;
}

}  // namespace

// Characters outside the basic plane take two units, so "a" followed by U+1F600 counts 3. The text
// must be valid UTF-8, as the checked conversion throws on malformed input.
int Utf16Length(const std::string& text) {
    std::u16string units;
    utf8::utf8to16(text.begin(), text.end(), std::back_inserter(units));
    return static_cast<int>(units.size());
}

void GuardPlayerText(const Handle<InputField>& input, const Object& owner) {
    if (!input) return;
    input->acceptsCharacter = [](const std::string& character) { return !NN::IO::HasSpecialString(character); };
    // Clearing first keeps a second call on the same input from stacking another filter. It also
    // drops every other listener of this event, so further ones have to be added after this call.
    input->onValueChanged.Clear();
    // The listener holds its own copy of the handle, since it runs long after this function's
    // reference parameter is gone, and it tests the handle before writing.
    const Handle<InputField> field = input;
    input->onValueChanged.Add(&owner, [field](const std::string& text) {
        std::string clean;
        // Writing back the same text would report a change again.
        if (NN::IO::GetEmojiRemovedString(text, clean) && field) field->SetText(clean);
    });
}

NEROVA_DESCRIBE(UITextEditWindow,
                FIELDS(inputField, titleText, cashPriceText, disableCover, confirmBtn, cashConfirmBtn),
                METHODS(OnSelectInputField, OnClickBtnSend));
NEROVA_COMPONENT(UITextEditWindow);

void UITextEditWindow::_OnInitialize(const Values& values) {
    param = values;
    PopupUI::_OnInitialize(values);
    userAccountSystem = UserAccountSys();
    netSystem = GameNetworkSystem::Get();
    constantTable = Framework::GetTable<GameRule_ConstantTable>();
    uiEventInteractiveSystem = UIBus();
    badWordTable = Framework::RequireTable<BadWordTable>();
    badWordChattingTble = Framework::RequireTable<BadWordChattingTable>();
}

void UITextEditWindow::AddEventListener() {
    using Self = UITextEditWindow;
    // OnEventNet_Result is overloaded by reply class, so each cast is needed to pick the member
    // that belongs to the packet.
    ListenFor<UpdateWorldNameRecvPacket>(
        static_cast<void (Self::*)(const Ref<UpdateWorldNameRecvPacket>&)>(&Self::OnEventNet_Result));
    ListenFor<UpdateGreetingMessageRecvPacket>(
        static_cast<void (Self::*)(const Ref<UpdateGreetingMessageRecvPacket>&)>(&Self::OnEventNet_Result));
    ListenFor<FriendCommentRecvPacket>(
        static_cast<void (Self::*)(const Ref<FriendCommentRecvPacket>&)>(&Self::OnEventNet_Result));
    GuardPlayerText(inputField, *this);
}

void UITextEditWindow::RemoveEventListener() {
    if (inputField) inputField->onValueChanged.Clear();
}

// The row is read without a null test, so a type passed here must exist in the constant table.
int UITextEditWindow::Constant(eConstantType type) const {
    return constantTable->GetConstantData(type)->val;
}

// A result of 0 also serves as the mark of a free renaming: Show picks the plain confirm button by
// it and OnClickBtnSend skips the asset check.
int UITextEditWindow::RenamePrice() const {
    // The first renaming is free.
    return UserAccount()->nameChanged ? Constant(eConstantType::NickName_Change_Cost) : 0;
}

void UITextEditWindow::Show(const Values& values) {
    PopupUI::Show(values);
    // Without a mode the window keeps the mode, text and buttons it had.
    if (!values.Has(0)) return;
    editType = values.Get<textEditWindowType>(0);
    const auto account = UserAccount();
    const auto& accounts = userAccountSystem;
    // Greetings and memos cost nothing, so both modes undo what an earlier world name showing may
    // have left: the cash button, the price and the cover.
    const auto simpleButtons = [&] {
        cashConfirmBtn->SetActive(false);
        confirmBtn->SetActive(true);
        cashPriceText->SetText({});
        disableCover->SetActive(false);
    };
    switch (editType) {
        case textEditWindowType::WorldName: {
            const int price = RenamePrice();
            cashConfirmBtn->SetActive(price > 0);
            confirmBtn->SetActive(price == 0);
            cashPriceText->SetText(std::to_string(price));
            // The cover goes up when the account system reports that the price cannot be met.
            // Without that system it stays down.
            disableCover->SetActive(accounts &&
                                    !accounts->CheckAssets(static_cast<int>(eItemType::NerovaCash), price, false));
            inputField->characterLimit = Constant(eConstantType::UserInfo_Nickname_String_Max);
            inputField->SetText(account->worldName);
            titleText->SetText(LocalString::Get("UiPopupUserInfoProfileEditTitle"));
            break;
        }
        case textEditWindowType::Greeting:
            simpleButtons();
            inputField->characterLimit = Constant(eConstantType::UserInfo_Greeting_String_Max);
            inputField->SetText(account->greeting.empty() ? LocalString::Get("UiUserInfoGreetingMessage")
                                                          : account->greeting);
            titleText->SetText(LocalString::Get("UiPopupGreetingMessageEditTitle"));
            break;
        case textEditWindowType::FriendMemo: {
            simpleButtons();
            // Memos share the maximum length of nicknames, while their minimum, checked on
            // sending, is the one of greetings. Changing either constant therefore affects memos
            // too.
            inputField->characterLimit = Constant(eConstantType::UserInfo_Nickname_String_Max);
            const auto record = MemoRecord(values);
            inputField->SetText(record && record->friendData ? record->friendData->comment() : std::string());
            titleText->SetText(LocalString::Get("UiPopUpCommunityMemoTitle"));
            break;
        }
    }
}

// Selecting the input empties it, so the text shown by Show, including the default greeting, is
// replaced rather than edited.
void UITextEditWindow::OnSelectInputField() {
    inputField->SetText({});
}

void UITextEditWindow::Notice(const std::string& key) {
    if (uiEventInteractiveSystem) {
        uiEventInteractiveSystem->Send_Event_TextNoti(nullptr, Vector3(0, 50, 0), LocalString::Get(key), 30);
    }
}

void UITextEditWindow::OnClickBtnSend() {
    const std::string text = inputField->GetText();
    switch (editType) {
        case textEditWindowType::WorldName: {
            // The bad word test comes before the length test and each one returns, so a text
            // failing both gives a single notice and nothing is sent.
            if (badWordTable->HasBadWord(text, true)) return Notice("AlertMessageBadWord");
            if (Utf16Length(text) < Constant(eConstantType::UserInfo_Nickname_String_Min))
                return Notice("UiPopupUserInfoProfileEdit");
            // The price is worked out again instead of being kept from Show, so it follows the
            // account's nameChanged at the moment of sending.
            const int price = RenamePrice();
            const auto& accounts = userAccountSystem;
            // A free renaming passes without the account system. With a price the system must be
            // there and its check must succeed, or no request goes out.
            if (price == 0 || (accounts && accounts->CheckAssets(static_cast<int>(eItemType::NerovaCash), price, true)))
                RequestUpdateWorldName(text);
            return;
        }
        case textEditWindowType::Greeting:
        case textEditWindowType::FriendMemo:
            if (badWordChattingTble->HasBadWord(text, true)) return Notice("AlertMessageBadWord");
            if (Utf16Length(text) < Constant(eConstantType::UserInfo_Greeting_String_Min))
                return Notice("UiPopupGreetingMessageEdit");
            if (editType == textEditWindowType::Greeting) return RequestUpdateGreeting(text);
            return RequestFriendMemo(text);
    }
}

void UITextEditWindow::RequestUpdateWorldName(const std::string& text) {
    if (!Checker::Assert(static_cast<bool>(netSystem))) return;
    if (const auto packet = MakePacket<UpdateWorldNameSendPacket>(text)) netSystem->AddPacket(packet);
}

void UITextEditWindow::RequestUpdateGreeting(const std::string& text) {
    if (!Checker::Assert(static_cast<bool>(netSystem))) return;
    if (const auto packet = MakePacket<UpdateGreetingMessageSendPacket>(text)) netSystem->AddPacket(packet);
}

void UITextEditWindow::RequestFriendMemo(const std::string& text) {
    const auto record = MemoRecord(param);
    const auto community = CommunitySystem::Get();
    if (!record || !record->friendData || !community) return;
    // Kept before the request goes out, because the reply handler writes this text into the
    // friend's record.
    sentMemo = text;
    community->NetSend_CommendFriend(record->friendData->uid(), text);
}

// A reply without a response changes nothing and leaves the window open. Otherwise the cash is set
// to the amount the server reports, not reduced here, and the name stored is the one it returned.
// Setting nameChanged to 1 is what makes RenamePrice charge for the next renaming.
void UITextEditWindow::OnEventNet_Result(const Ref<UpdateWorldNameRecvPacket>& reply) {
    if (!reply->netResponse) return;
    if (userAccountSystem) userAccountSystem->SetUserCash(reply->netResponse->nerovacash());
    const auto account = UserAccount();
    account->SetWorldName(reply->netResponse->worldname());
    account->SetNameChanged(1);
    Hide();
}

void UITextEditWindow::OnEventNet_Result(const Ref<UpdateGreetingMessageRecvPacket>& reply) {
    if (!reply->netResponse) return;
    UserAccount()->SetGreeting(reply->netResponse->greeting());
    Hide();
}

void UITextEditWindow::OnEventNet_Result(const Ref<FriendCommentRecvPacket>&) {
    // The memo that was sent, not whatever the input holds by now.
    const auto record = MemoRecord(param);
    // The record taken from param is a copy, but its friendData points to the message the opener
    // passed, so the new memo is visible there as well.
    if (record && record->friendData) record->friendData->set_comment(sentMemo);
    Hide();
}

}  // namespace Game
