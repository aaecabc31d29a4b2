/*
 * Draws guest book entries and runs the window in which they are written, edited and answered.
 * UIItemBBS::SetData gives a row its entry's seq; UpdateUI then looks the entry up in the player's
 * community data, classes it through BBSTypeOf and switches nodes and buttons by that class. The
 * edit and reply buttons open UIGuestBookWriteWindow, which checks the text, sends it and, once
 * the request calls back, changes the entry and has the row redraw. Deleting goes through a
 * confirmation popup, then a request, then the action given to SetData. Requests go out through
 * CommunitySystem.
 */
#include "features/social/guestbook/guest_book_windows.h"

#include "bootstrap/account/social_handler.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "features/social/community/community_system.h"
#include "features/social/profile/ui_profile_pic.h"
#include "features/social/profile/ui_text_edit_window.h"
#include "features/social/tables/bad_word_tables.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

// The upper length, applied only by the input field through characterLimit; OnClickBtnSend itself
// checks just the lower one.
constexpr int kGuestBookLetters = 50;
constexpr Color kOwnHeader = Color::FromBytes(0xC2, 0xEF, 0xFF);
constexpr Color kOtherHeader = Color::FromBytes(0xF0, 0xF0, 0xFA);

struct Owner {
    uint32_t uid = 0;
    std::string name;
    int profileID = 0, frameID = 0, level = 0;
};

// Whose book is shown: the player's at home, the visited friend's on a visit.
Owner BookOwner() {
    const auto community = CommunitySystem::Get();
    // Away from home but without a visit response there is no friend to show, so the player's own
    // account is used then too.
    if (community && !community->IsMyField() && community->netFriendVisitResponse) {
        const auto& visited = community->netFriendVisitResponse->account();
        // Filled by position, so the order must follow Owner's members; the three ints at the end
        // could be swapped without the compiler noticing.
        return {visited.gameuid(), visited.worldname(), visited.profileid(), visited.frameid(), visited.level()};
    }
    const auto account = UserAccount();
    return {static_cast<uint32_t>(SocialHandler::CurrentGameUID()), account->worldName, account->profileID,
            account->frameID, account->userLv};
}

// A missing community system counts as home, so entries are then classed as standing in the
// player's own book.
bool AtHome() {
    const auto community = CommunitySystem::Get();
    return !community || community->IsMyField();
}

void Show(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// Authorship is tested first, so the player's own entry is FromMe in any book; only then does it
// matter whose book it is. With ownUID 7, writer 7 at home gives UIBBSFromMe, writer 9 at home
// UIBBSMyBoardFromOther, and writer 9 on a visit UIBBSOtherBoardFromOther. An answer picks the
// AndReply twin of each.
eBBSType BBSTypeOf(uint32_t writerUID, bool answered, uint32_t ownUID, bool isMyField) {
    if (writerUID == ownUID) return answered ? eBBSType::UIBBSFromMeAndReply : eBBSType::UIBBSFromMe;
    if (isMyField) return answered ? eBBSType::UIBBSMyBoardFromOtherAndReply : eBBSType::UIBBSMyBoardFromOther;
    return answered ? eBBSType::UIBBSOtherBoardFromOtherAndReply : eBBSType::UIBBSOtherBoardFromOther;
}

// ---------------------------------------------------------------------------------------------------------------
// An entry

NEROVA_DESCRIBE(UIItemBBS,
                FIELDS(playerMe, playerOther, subPlayerMe, subPlayerOther, itemBBSSub, mainSecretIcon, subSecretIcon,
                       mainSecretComment, subSecretComment, mainTitle, mainComment, mainDate, mainReplyObject,
                       mainEditObject, mainDeleteObject, mainProfilePic_L, mainProfilePic_R, mainTitleHeader,
                       subTitleHeader, subTitle, subComment, subDate, subEditObject, subDeleteObject, subProfilePic_L,
                       subProfilePic_R),
                METHODS(OnClickBtnReply, OnClickBtnEdit, OnClickBtnSubEdit, OnClickBtnDelete, OnClickBtnSubDelete));
NEROVA_COMPONENT(UIItemBBS);

// The members are set before UpdateUI because it reads them at once. A row may be given another
// entry this way while a popup or request of the former one is still open.
void UIItemBBS::SetData(const UIItemInfo& info, const Action<int>& onDeleted) {
    uiItemData = info;
    deleteAction = onDeleted;
    communitySystem = CommunitySystem::Get();
    userDB = UserDB();
    UpdateUI();
}

// Reads guestBookData unchecked, so it may run only after UpdateUI has found the entry. A nonzero
// reply time marks the entry as answered; the reply text is not looked at.
void UIItemBBS::CheckType() {
    bbsType = BBSTypeOf(guestBookData->uid(), guestBookData->replytimetick() != 0,
                        static_cast<uint32_t>(SocialHandler::CurrentGameUID()), AtHome());
}

void UIItemBBS::UpdateUI() {
    if (!userDB) return;
    // Looked up anew on each redraw. If the entry is not found the reference becomes null: the row
    // keeps its last look, and OpenWriter and AskDelete do nothing.
    guestBookData = userDB->communityDataModel->GetGuestBook(uiItemData.seq);
    if (!guestBookData) return;
    CheckType();
    // A reference, so the names, pictures and levels set below are written into the entry itself
    // and not just into the labels.
    auto& entry = *guestBookData;
    using T = eBBSType;
    const bool mine = bbsType == T::UIBBSFromMe || bbsType == T::UIBBSFromMeAndReply;
    const bool answered = bbsType == T::UIBBSMyBoardFromOtherAndReply ||
                          bbsType == T::UIBBSOtherBoardFromOtherAndReply || bbsType == T::UIBBSFromMeAndReply;
    Show(playerOther, !mine);
    Show(playerMe, mine);
    Show(itemBBSSub, answered);
    // These nodes belong to the reply, whose root was just hidden if there is none, so without an
    // answer they keep their former state.
    if (answered) {
        // In the player's own book the answer to somebody else's entry is the player's, so only
        // there can it be edited or deleted.
        const bool ownReply = bbsType == T::UIBBSMyBoardFromOtherAndReply;
        Show(subPlayerOther, !ownReply);
        Show(subPlayerMe, ownReply);
        Show(subEditObject, ownReply);
        Show(subDeleteObject, ownReply);
        subTitleHeader->SetColor(ownReply ? kOwnHeader : kOtherHeader);
    }
    // An answered entry can be neither answered again nor edited, only deleted: by its writer, or
    // by the owner of the book. A changed answer goes through the reply's own edit button.
    Show(mainReplyObject, bbsType == T::UIBBSMyBoardFromOther);
    Show(mainEditObject, bbsType == T::UIBBSFromMe);
    Show(mainDeleteObject, bbsType == T::UIBBSMyBoardFromOther || bbsType == T::UIBBSMyBoardFromOtherAndReply ||
                               bbsType == T::UIBBSFromMe || bbsType == T::UIBBSFromMeAndReply);
    mainTitleHeader->SetColor(mine ? kOwnHeader : kOtherHeader);

    // The writer is shown as they are now.
    if (mine) {
        const auto account = userDB->account;
        entry.set_name(account->worldName);
        entry.set_profileid(account->profileID);
        entry.set_frameid(account->frameID);
        entry.set_lev(account->userLv);
    } else if (const auto community = communitySystem;
               !AtHome() && community && community->netFriendVisitResponse &&
               community->netFriendVisitResponse->account().gameuid() == entry.uid()) {
        // Only the visited friend's current data is at hand here. Entries by other writers keep
        // the name, picture and level stored in them.
        const auto& visited = community->netFriendVisitResponse->account();
        entry.set_name(visited.worldname());
        entry.set_profileid(visited.profileid());
        entry.set_frameid(visited.frameid());
        entry.set_lev(visited.level());
    }
    // The writer and the owner of the book read secret texts uncovered; any other visitor gets the
    // cover node instead. The icon further down shows for everybody, so the first two also see
    // that the entry is secret.
    const bool seesAll = mine || AtHome();
    Show(mainSecretComment, !seesAll && entry.issecret());
    Show(subSecretComment, !seesAll && entry.issecretreply());
    Show(mainSecretIcon, entry.issecret());
    mainTitle->SetText(entry.name());
    mainComment->SetText(entry.comment());
    const auto environment = userDB->environmentModel;
    mainDate->SetText(DateTimeUtil::ConvertBBSPassedTimeString(environment->Get_PassedTime(entry.commenttimetick())));
    // Without a sprite the pictures are not touched and keep what they showed before. Both sides
    // get the same data.
    if (const auto picture = ProfilePictureSprite(entry.profileid())) {
        mainProfilePic_L->SetData(entry.uid(), picture, entry.frameid(), entry.lev(), 0);
        mainProfilePic_R->SetData(entry.uid(), picture, entry.frameid(), entry.lev(), 0);
    }
    const Owner owner = BookOwner();
    Show(subSecretIcon, entry.issecretreply());
    subTitle->SetText(owner.name);
    subComment->SetText(entry.reply());
    // A passed time of zero or less leaves the date label as it was.
    if (const int64_t passed = environment->Get_PassedTime(entry.replytimetick()); passed > 0) {
        subDate->SetText(DateTimeUtil::ConvertBBSPassedTimeString(passed));
    }
    if (const auto picture = ProfilePictureSprite(owner.profileID)) {
        subProfilePic_L->SetData(owner.uid, picture, owner.frameID, owner.level, 0);
        subProfilePic_R->SetData(owner.uid, picture, owner.frameID, owner.level, 0);
    }
}

// Passes exactly three values, since UIGuestBookWriteWindow::Show takes fewer as a request for a
// new entry. UpdateUI is handed over as the callback, so the row redraws after the text was
// accepted.
void UIItemBBS::OpenWriter(bool isReply, const std::string& text) {
    if (!guestBookData) return;
    const auto writer = ShowWindow<UIGuestBookWriteWindow>({guestBookData->seq(), isReply, text});
    if (writer) writer->SetOnCallbackAction({this, &UIItemBBS::UpdateUI});
}

void UIItemBBS::OnClickBtnReply() {
    OpenWriter(true, "");
}

void UIItemBBS::OnClickBtnEdit() {
    if (guestBookData) OpenWriter(false, guestBookData->comment());
}

void UIItemBBS::OnClickBtnSubEdit() {
    if (guestBookData) OpenWriter(true, guestBookData->reply());
}

void UIItemBBS::AskDelete(int page, bool isReply) {
    const auto popups = SystemPopupManager::Inst();
    if (!popups || !guestBookData) return;
    // Copied now and captured by value, so that a row given another entry while the popup is open
    // still deletes the one the player was asked about.
    const int seq = guestBookData->seq();
    const Handle<UISystemPopup> popup = popups->ShowSystemPopupUI(
        UISystemPopup::PopupType::TwoButton, LocalString::Get("UIPopupGuestBookDeleteWrittenTitle"),
        LocalString::Get("UIPopupGuestBookDeleteWrittenDesc"));
    if (!popup) return;
    popup->SetOnClickButtonAction({this, [this, seq, page, isReply](UISystemPopup::ButtonType button) {
                                       if (button != UISystemPopup::ButtonType::Confirm) return;
                                       const auto community = communitySystem;
                                       if (!community) return;
                                       // Copied before sending, so the answer calls the action
                                       // held at the moment of confirming, even if SetData
                                       // replaces it in between.
                                       const Action<int> deleted = deleteAction;
                                       community->NetSend_GuestBookDelete(seq, page, isReply, {this, [deleted, page] {
                                                                                                   if (deleted)
                                                                                                       deleted(page);
                                                                                               }});
                                   }});
}

void UIItemBBS::OnClickBtnDelete() {
    // The row counts pages from 0 and the request from 1: currPage 2 asks for page 3.
    AskDelete(uiItemData.currPage + 1, false);
}

void UIItemBBS::OnClickBtnSubDelete() {
    AskDelete(1, true);
}

// ---------------------------------------------------------------------------------------------------------------
// Writing

NEROVA_DESCRIBE(UIGuestBookWriteWindow, FIELDS(titleText, inputField, secretCheckMark),
                METHODS(OnclickBtnSecretCheckBox, OnSelectInputField, OnClickBtnSend));
NEROVA_COMPONENT(UIGuestBookWriteWindow);

void UIGuestBookWriteWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userAccountSystem = UserAccountSys();
    constantTable = Framework::GetTable<GameRule_ConstantTable>();
    uiEventInteractiveSystem = UIBus();
    badWordTable = Framework::GetTable<BadWordTable>();
    badWordChattingTble = Framework::GetTable<BadWordChattingTable>();
    communitySystem = CommunitySystem::Get();
}

void UIGuestBookWriteWindow::AddEventListener() {
    GuardPlayerText(inputField, *this);
}

void UIGuestBookWriteWindow::RemoveEventListener() {
    // Drops every listener of the field's value change, not only one particular handler.
    if (inputField) inputField->onValueChanged.Clear();
}

void UIGuestBookWriteWindow::Show(const Values& values) {
    PopupUI::Show(values);
    inputField->characterLimit = kGuestBookLetters;
    // Fewer than three values mean a new entry. isReply keeps its old value here, but
    // OnClickBtnSend reads it only when guestBook is set.
    if (values.Count() < 3) {
        guestBook = nullptr;
        inputField->SetText({});
        secretCheckMark->SetActive(false);
        titleText->SetText(LocalString::Get("UIPopupGuestbookWritingDesc"));
        return;
    }
    // The values come in the order OpenWriter gives them: seq, whether it is the reply, and the
    // text to start from.
    guestBook = UserDB()->communityDataModel->GetGuestBook(values.Get<int>(0));
    isReply = values.Get<bool>(1);
    inputField->SetText(values.Get<std::string>(2));
    // An entry and its reply carry separate secret flags, so the mark starts from the one that is
    // being edited.
    secretCheckMark->SetActive(guestBook && (isReply ? guestBook->issecretreply() : guestBook->issecret()));
    titleText->SetText(LocalString::Get(isReply ? "UIPopupGuestbookReplyDesc" : "UIPopupGuestbookEditingDesc"));
}

// The mark's active state is the only store of the choice: OnClickBtnSend reads it back from the
// node.
void UIGuestBookWriteWindow::OnclickBtnSecretCheckBox() {
    secretCheckMark->SetActive(!secretCheckMark->IsActiveSelf());
}

void UIGuestBookWriteWindow::OnSelectInputField() {
    inputField->SetText({});
}

void UIGuestBookWriteWindow::Notice(const std::string& key) {
    if (uiEventInteractiveSystem) {
        uiEventInteractiveSystem->Send_Event_TextNoti(nullptr, Vector3(0, 50, 0), LocalString::Get(key), 30);
    }
}

void UIGuestBookWriteWindow::OnClickBtnSend() {
    const std::string text = inputField->GetText();
    // Without the word table, the constants or the community system nothing is sent, and the
    // window stays open without a notice.
    if (!badWordChattingTble || !constantTable || !communitySystem) return;
    if (badWordChattingTble->HasBadWord(text, true)) return Notice("AlertMessageBadWord");
    const auto least = constantTable->GetConstantData(eConstantType::UserInfo_Greeting_String_Min);
    // Counts UTF-16 units, so a character outside the basic plane, such as most emoji, counts as
    // two. With a minimum of 5, four letters are refused and five pass. If the constant is
    // missing, there is no minimum.
    if (least && Utf16Length(text) < least->val) return Notice("AlertMessageguestbookWritingErrorDesc");
    const auto community = communitySystem;
    const bool secret = secretCheckMark->IsActiveSelf();
    if (guestBook) {
        // Entry and flag are copied for the callback, because Show may point the window at another
        // entry before the answer comes.
        const Ref<CommunityDataModel::GuestBook> entry = guestBook;
        const bool reply = isReply;
        community->NetSend_GuestBookUpdate(entry->seq(), text, secret, reply,
                                           {this, [this, entry, text, secret, reply] {
                                                if (reply) {
                                                    entry->set_reply(text);
                                                    // Setting the time is what turns the entry into an
                                                    // answered one for CheckType. Editing a comment,
                                                    // below, leaves its time alone, so its shown age
                                                    // does not start over.
                                                    entry->set_replytimetick(ServerNow());
                                                    entry->set_issecretreply(secret);
                                                } else {
                                                    entry->set_comment(text);
                                                    entry->set_issecret(secret);
                                                }
                                                // Runs after the entry was changed, so that a row
                                                // redrawing through it finds the new text and flags.
                                                if (callbackAction) callbackAction();
                                                Hide();
                                            }});
        return;
    }
    // There is no local entry to change for a new one, so showing it is left to the callback.
    community->NetSend_GuestBookInsert(text, secret, {this, [this] {
                                                          if (callbackAction) callbackAction();
                                                          Hide();
                                                      }});
}

}  // namespace Game
