// The one-line editor of the world name, the greeting and the memo the player keeps on a friend. It checks the text,
// sends it and closes when the server has taken it.
#pragma once

#include "data/rows/enums.h"
#include "packets/account_packets.h"
#include "packets/friend_packets.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class InputField;
class Text;
}  // namespace Platform

namespace Game {

class BadWordChattingTable;
class BadWordTable;
class GameNetworkSystem;
class GameRule_ConstantTable;
class UIEventInteractiveSystem;
class UserAccountSystem;

// The length of a text as the server counts it, in UTF-16 units.
int Utf16Length(const std::string& text);
// Filters what is typed into a player's text: no special characters, and no emoji after any change.
void GuardPlayerText(const Handle<InputField>& input, const Object& owner);

class UITextEditWindow : public PopupUI {
public:
    static void Describe(Type<UITextEditWindow>& type);

    void Show(const Values& values = {}) override;
    void OnSelectInputField();
    void OnClickBtnSend();

    Handle<InputField> inputField;
    Handle<Text> titleText;
    Handle<Text> cashPriceText;
    Handle<Node> disableCover;
    Handle<Node> confirmBtn;
    Handle<Node> cashConfirmBtn;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void RemoveEventListener() override;

private:
    void RequestUpdateWorldName(const std::string& text);
    void RequestUpdateGreeting(const std::string& text);
    void RequestFriendMemo(const std::string& text);
    int RenamePrice() const;
    int Constant(eConstantType type) const;
    void Notice(const std::string& key);
    // The replies the window listens for, told apart by their class.
    void OnEventNet_Result(const Ref<UpdateWorldNameRecvPacket>& reply);
    void OnEventNet_Result(const Ref<UpdateGreetingMessageRecvPacket>& reply);
    void OnEventNet_Result(const Ref<FriendCommentRecvPacket>& reply);

    textEditWindowType editType = textEditWindowType::WorldName;
    Values param;
    // Taken again on every show, as the scene's systems are made anew with each field scene.
    Handle<UserAccountSystem> userAccountSystem;
    Handle<GameNetworkSystem> netSystem;
    Ref<GameRule_ConstantTable> constantTable;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    // The bad words of world names.
    Ref<BadWordTable> badWordTable;
    // The bad words of greetings and memos.
    Ref<BadWordChattingTable> badWordChattingTble;
    std::string sentMemo;
};

}  // namespace Game
