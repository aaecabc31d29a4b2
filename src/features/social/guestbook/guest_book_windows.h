// The guest book: one entry with its reply as the profile window shows it, and the window in which entries and replies
// are written.
#pragma once

#include "features/social/models/community_data_model.h"
#include "framework/core/mono_base.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class InputField;
class Text;
}  // namespace Platform

namespace Game {

class BadWordChattingTable;
class BadWordTable;
class CommunitySystem;
class GameRule_ConstantTable;
class UIEventInteractiveSystem;
class UIProfilePic;
class UserAccountSystem;
class UserDatabase;

// How one entry is seen, from who wrote it and whose book it is.
enum class eBBSType {
    // The values come in pairs, unanswered and answered. UpdateUI names them one by one when it
    // decides on buttons, so a new value must be added to those conditions too.
    UIBBSMyBoardFromOther,
    UIBBSMyBoardFromOtherAndReply,
    UIBBSOtherBoardFromOther,
    UIBBSOtherBoardFromOtherAndReply,
    UIBBSFromMe,
    UIBBSFromMeAndReply,
};

eBBSType BBSTypeOf(uint32_t writerUID, bool answered, uint32_t ownUID, bool isMyField);

class UIItemBBS : public MonoBase {
public:
    // seq finds the entry in the community data model; currPage is the page the row stands on,
    // counted from 0.
    struct UIItemInfo {
        int seq = 0;
        int currPage = 0;
    };

    static void Describe(Type<UIItemBBS>& type);

    // `onDeleted` hears the page, from 1, that the delete asked the server for.
    void SetData(const UIItemInfo& info, const Action<int>& onDeleted);
    // Also serves as the write window's callback, so it must be callable at any time after
    // SetData, even when the entry can no longer be found.
    void UpdateUI();
    // Needs guestBookData to be set; UpdateUI sees to that.
    void CheckType();
    void OnClickBtnReply();
    void OnClickBtnEdit();
    void OnClickBtnSubEdit();
    void OnClickBtnDelete();
    void OnClickBtnSubDelete();

    Handle<Node> playerMe, playerOther, subPlayerMe, subPlayerOther, itemBBSSub;
    Handle<Node> mainSecretIcon, subSecretIcon, mainSecretComment, subSecretComment;
    Handle<Text> mainTitle, mainComment, mainDate;
    Handle<Node> mainReplyObject, mainEditObject, mainDeleteObject;
    Handle<UIProfilePic> mainProfilePic_L, mainProfilePic_R;
    Handle<Image> mainTitleHeader, subTitleHeader;
    Handle<Text> subTitle, subComment, subDate;
    Handle<Node> subEditObject, subDeleteObject;
    Handle<UIProfilePic> subProfilePic_L, subProfilePic_R;

private:
    void OpenWriter(bool isReply, const std::string& text);
    void AskDelete(int page, bool isReply);

    UIItemInfo uiItemData;
    Ref<UserDatabase> userDB;
    // Null until UpdateUI finds the entry, and again when a later lookup fails; the button
    // handlers check for it.
    Ref<CommunityDataModel::GuestBook> guestBookData;
    eBBSType bbsType = eBBSType::UIBBSOtherBoardFromOther;
    Handle<CommunitySystem> communitySystem;
    // May be empty; it is tested before the call.
    Action<int> deleteAction;
};

class UIGuestBookWriteWindow : public PopupUI {
public:
    static void Describe(Type<UIGuestBookWriteWindow>& type);

    // Takes either seq, the reply flag and a starting text, or fewer values for an empty new
    // entry.
    void Show(const Values& values = {}) override;
    // Holds one action: a second call replaces the first. It runs after a successful send, just
    // before the window hides.
    void SetOnCallbackAction(const Action<>& action) { callbackAction = action; }
    void OnclickBtnSecretCheckBox();
    void OnSelectInputField();
    void OnClickBtnSend();

    Handle<Text> titleText;
    Handle<InputField> inputField;
    // Its active state is the secret choice itself; no bool is kept beside it.
    Handle<Node> secretCheckMark;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void RemoveEventListener() override;

private:
    void Notice(const std::string& key);

    Handle<UserAccountSystem> userAccountSystem;
    Ref<GameRule_ConstantTable> constantTable;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Ref<BadWordTable> badWordTable;
    Ref<BadWordChattingTable> badWordChattingTble;
    Handle<CommunitySystem> communitySystem;
    Action<> callbackAction;
    // The entry being edited or answered. Null makes OnClickBtnSend insert a new one.
    Ref<CommunityDataModel::GuestBook> guestBook;
    // Tells whether the text is the reply or the entry's own comment; it has meaning only while
    // guestBook is set.
    bool isReply = false;
};

}  // namespace Game
