// The profile window of the field shown: the player's own profile with its editing pages and settings, or the visited
// player's profile and guest book.

#include <algorithm>
#include <charconv>
#include <vector>

#include "bootstrap/account/social_handler.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/items_table.h"
#include "data/tables/url_table.h"
#include "data/util/gui.h"
#include "features/social/community/community_system.h"
#include "features/social/community/windows/ui_community_window.h"
#include "features/social/guestbook/guest_book_windows.h"
#include "features/social/profile/ui_friend_profile_window.h"
#include "features/social/profile/ui_profile_pic.h"
#include "features/social/tables/thumbnail_tables.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/core/map_container.h"
#include "framework/util/date_time_util.h"
#include "framework/util/std.h"
#include "net/game_network_system.h"
#include "packets/account_packets.h"
#include "packets/auth_packets.h"
#include "platform/animation/animator.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/device/device.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_toggle.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_manager.h"
#include "ui/window/popup_ui.h"
#include "ui/window/system_popup_manager.h"
#include "ui/window/ui_confirm_window.h"

namespace Game {

// Declared early because the cell records below hold a handle to the window, whose class comes
// after them.
class UIAccountProfileWindow;

// A recent visitor of the field; a tap opens their card.
class UIItemVisitor : public UIGridItemObject {
public:
    struct UIItemInfo {
        Ref<CommonLib::Protocol::FriendInfo> friendInfo;
    };

    static void Describe(Type<UIItemVisitor>& type);
    void ScrollCellContent(const Value& value) override;
    void OnClickBtnItem();

    Handle<UIProfilePic> profilePic;

private:
    UIItemInfo uiItemData;
    Ref<UserDatabase> userDB;
    Handle<CommunitySystem> communitySystem;
};

// What a picture cell and a frame cell of the editing page share: the marks, the lock, the price and the question
// before buying.
class UIItemProfileCell : public UIGridItemObject {
public:
    // Called by ShowRow when a cell is filled and by the window when the selection moves, so a
    // mark can change without the cell being redrawn.
    void SetSelected(bool on);

    Handle<Node> selectBG, selectIcon, lockObject, priceGO;
    Handle<Image> mainImage, priceIcon;
    Handle<Text> cost;

protected:
    template <class Row>
    void ShowRow(const Row& row, bool locked, bool selected);
    // `buy` runs once the player has said yes and can pay.
    void ConfirmBuy(int itemKind, int price, const Action<>& buy);
};

// A picture in the editing page, with its lock and price.
class UIItemProfilePic : public UIItemProfileCell {
public:
    struct UIThumbNailData {
        Ref<ThumbNailData> data;
        Handle<UIAccountProfileWindow> uiAccountProfileWindow;
        Action<Ref<ThumbNailData>> clickAction;
        // Called after the player has agreed to the price. The second argument is the cell's own
        // UpdateUI, which the window hands on to the purchase request as its callback.
        Action<Ref<ThumbNailData>, Action<>> clickBuytItemAction;
    };

    static void Describe(Type<UIItemProfilePic>& type);
    void ScrollCellContent(const Value& value) override;
    const Ref<UIThumbNailData>& UIData() const { return uiData; }
    void UpdateUI();
    void OnClickItem();

private:
    Ref<UIThumbNailData> uiData;
};

// A frame in the editing page. Its record knows the cell that shows it.
class UIItemProfilePicBg : public UIItemProfileCell {
public:
    struct UIThumbNailFrameData {
        Ref<ThumbNailFrameData> data;
        Action<Ref<ThumbNailFrameData>> clickAction;
        Action<Ref<ThumbNailFrameData>, Action<>> clickBuytItemAction;
        // Null until a cell is bound to the record, then set again at each binding. Cells are
        // reused while the grid scrolls, so this may name a cell that shows another frame by now.
        Handle<UIItemProfilePicBg> uiItem;
        Handle<UIAccountProfileWindow> uiAccountProfileWindow;
    };

    static void Describe(Type<UIItemProfilePicBg>& type);
    void ScrollCellContent(const Value& value) override;
    const Ref<UIThumbNailFrameData>& UIData() const { return uiData; }
    void UpdateUI();
    void OnClickItem();

private:
    Ref<UIThumbNailFrameData> uiData;
};

class UIAccountProfileWindow : public PopupUI {
public:
    // The number is what a caller passes as the first opening value: 0 opens the guest book and 1
    // the profile.
    enum class ProfileTab { GuestBook, Profile };
    static constexpr int ShowPageCountPerRow = 5;
    static constexpr int MaxItemNumInPage = 10;

    static void Describe(Type<UIAccountProfileWindow>& type);

    void Hide(const Values& values = {}) override;
    void UpdateBasicUI();

    void OnClickGuestBookTap(bool isOn);
    void OnClickProfileTap(bool isOn);
    void OnPageClicked(int page);
    void OnClickLeftArrow();
    void OnClickLeftDoubleArrow();
    void OnClickRightArrow();
    void OnClickRightDoubleArrow();
    void OnCilckBtnProfileEdit();
    void OnClickBtnBackFromEditProfile();
    void OnClickBtnTextEdit();
    void OnClickBtnBackFromTextEdit();
    void OnClickBtnEditWorldName();
    void OnClickBtnEditGreeting();
    void OnClickBtnSave() {}
    void OnClickSetting();
    void OnClickBackFromSetting();
    void OnClickBtnDetailNotiSetting();
    // The game's settings board, which the settings panel hosts: nothing else on the field's screens opens the
    // option window, and without it the player could not reach sound, language or help.
    void OnClickBtnGameSetting();
    void OnClickBtnProduceUI();
    void OnClickPolicy();
    void OnClickBtnWriteGuestBook();
    void OnClickBtnEditProfile();
    void OnClickPlatformLoginOut();
    void OnClickFaceBookLoginOut();
    void RequestUpdateWorldName(const std::string& text);
    void RequestUpdateGreeting(const std::string& text);

    int SelectedThumbNailID() const { return selectedThumbNailID; }
    int SelectedFrameID() const { return selectedFrameID; }

    Handle<Text> worldNameText, greetingText, accountText, recentGuestCountText, textGender, textAge;
    // One label for each kind of like, starting with FishLovely; eVisitVoteType::None has no
    // label.
    std::vector<Handle<Text>> m_arrLikeCnt;
    Handle<Node> basicPage, textEditPage, profileEditPage, upperBtnGroup, underBtnGroup, profileEditBtn, BBSPage,
        BBSEmptyObj, PageBtnRoot, ProfilePage, GameSettingWindow;
    Handle<Node> PlatformBtn_Google, PlatformBtn_Apple, PlatformLogin_Google, PlatformLogout_Google, FacebookLogin,
        FacebookLogout;
    // Not driven by the window: this device has no Apple sign-in.
    Handle<Node> PlatformLogin_Apple, PlatformLogout_Apple;
    Handle<Text> textWorldNameEdit, textGreetingEdit;
    Handle<Animator> animator;
    Handle<RecycledList> thumbNailScroll, thumbNailframeScroll, recentGuestScroll;
    // Says that nobody has visited yet, in place of an empty row.
    Handle<Node> recentGuestEmpty;
    Handle<ScrollView> BBSScroll;
    // The entry rows of a guest book page are a fixed set. Rows beyond the loaded entries are
    // switched off instead of being removed.
    std::vector<Handle<UIItemBBS>> UIBBSList;
    std::vector<Handle<UIItemFriendPageNum>> PageNumList;
    Handle<UIProfilePic> baseProfilePic, editProfilePic;
    Handle<Image> iconGender;
    Handle<NRVWToggle> GuestBookToggle, ProfileToggle;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    // The greeting as shown: the default one while the player has written none.
    static std::string TrimGreeting(const std::string& greeting) { return GreetingOrDefault(greeting); }
    void UpdateTextEditUI();
    void UpdateProfileEditUI();
    void RefreshEditPicture();
    void SelectThumbNail(int id);
    void SelectFrame(int id);
    void UpdateGuestBoolList();
    void AfterDelete(int askedPage);
    void LinkConflict(const Action<>& move, const Action<>& stay);
    // The replies the window listens for, told apart by their class.
    void OnEventNet_Result(const Ref<AccountProfileUpdateRecvpacket>& reply);
    void OnEventNet_Result(const Ref<ReqAddPlatformRecvPacket>& reply);
    void OnEventNet_Result(const Ref<AccountSummaryInfoRecvPacket>& reply);
    Routine waitForLogInOut_FB();
    Routine waitForLogInOut_Platform();

    // The picture and frame shown or being chosen. UpdateBasicUI also writes a visited player's
    // ids here, which is why UpdateProfileEditUI reads the account again before the player edits
    // anything.
    int selectedThumbNailID = 1;
    int selectedFrameID = 1;
    ProfileTab currTab = ProfileTab::GuestBook;
    // Counted from 0, while the request for a page counts from 1: index 2 is asked for as page 3.
    int currPage = 0;
    // The records of the picture and frame cells, in the order they were handed to the grids.
    MapContainer<int, Ref<UIItemProfilePic::UIThumbNailData>> thumbNailItemDic;
    std::vector<Ref<UIItemProfilePicBg::UIThumbNailFrameData>> uiThumbNailBgDataList;
    // Taken again on every show. Texts are made at once with STD::Format, so no string buffer is kept beside them.
    Handle<UserAccountSystem> userAccountSystem;
    Ref<ThumbNailTable> thumbNailTable;
    Ref<ThumbNailFrameTable> thumbNailFrameTable;
    Handle<GameNetworkSystem> netSystem;
    Handle<CommunitySystem> communitySystem;
};

// Gender and age of the player; the values travel with the picture and frame.
class UIPlayerProfileEditWindow : public PopupUI {
public:
    static void Describe(Type<UIPlayerProfileEditWindow>& type);

    void Show(const Values& values = {}) override;
    void SetOnCallbackAction(const Action<>& action) { callbackAction = action; }
    void OnClickMaleToggle(bool isOn);
    void OnClickFemaleToggle(bool isOn);
    void OnClickSecretGenderToggle(bool isOn);
    void OnAgeValueChanged(const std::string& text);
    void OnClickBtnAgeCheckBox();
    void OnClickBtnSend();

    Handle<InputField> ageInputField;
    Handle<Node> ageCheckMark;
    Handle<NRVWToggle> maleToggle, femaleToggle, secretGenderToggle;

protected:
    void _OnInitialize(const Values& values) override;

private:
    // 0 is secret, 1 male and 2 female. The toggles write it and OnClickBtnSend sends it.
    int currGender = 0;
    // Taken again on every show.
    Handle<UserAccountSystem> userAccountSystem;
    Action<> callbackAction;
};
namespace {

using Friend = CommonLib::Protocol::Friend;

// Gives the account of the player being visited, or null on the player's own field, without a
// community system or before a visit reply has come. Null therefore means "draw the player's own
// data" to the callers. The pointer leads into the stored visit reply, so use it at once and do
// not keep it until a later visit.
const Friend* Visited(const Handle<CommunitySystem>& community) {
    if (!community || community->IsMyField() || !community->netFriendVisitResponse) return nullptr;
    return &community->netFriendVisitResponse->account();
}

// Runs `make` only while the network system exists; otherwise nothing is queued. The call ends
// before Queue returns, which is why the callers' lambdas may capture their local variables by
// reference.
void Queue(auto make) {
    if (Checker::Assert(static_cast<bool>(GameNetworkSystem::Get()))) make();
}

void CellNotice(const std::string& text) {
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(nullptr, Vector3(0, 10, 0), text, 50);
}

// Callers store the sign-in type with SetLastLogin first, so that it is in place before the
// restart.
void Reboot() {
    if (const auto framework = Framework::Get()) framework->Rebooting(false);
}

void SetLastLogin(ePlatformCode code) {
    if (const auto handler = SocialHandler::Instance()) handler->SetLastLoginType(code);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// A recent visitor

NEROVA_DESCRIBE(UIItemVisitor, FIELDS(profilePic), METHODS(OnClickBtnItem));
NEROVA_COMPONENT(UIItemVisitor);

// The value must be a UIItemInfo, the type UpdateBasicUI puts into the grid's list. A value of
// another type, or one without a friend, leaves the cell with what it showed before.
void UIItemVisitor::ScrollCellContent(const Value& value) {
    const auto record = value.TryGet<UIItemInfo>();
    if (!record || !record->friendInfo) return;
    communitySystem = CommunitySystem::Get();
    userDB = UserDB();
    uiItemData = *record;
    ShowPlayerPicture(profilePic, *uiItemData.friendInfo);
}

// Hands the card the shared friend record itself, not a copy of its values. If the window cannot
// be shown, the tap does nothing.
void UIItemVisitor::OnClickBtnItem() {
    if (const auto card = ShowWindow<UIFriendProfileWindow>()) card->SetData(uiItemData.friendInfo);
}

// ---------------------------------------------------------------------------------------------------------------
// Pictures and frames

NEROVA_DESCRIBE(UIItemProfilePic, FIELDS(selectBG, selectIcon, lockObject, mainImage, priceGO, priceIcon, cost),
                METHODS(OnClickItem));
NEROVA_COMPONENT(UIItemProfilePic);
NEROVA_DESCRIBE(UIItemProfilePicBg, FIELDS(selectBG, selectIcon, lockObject, mainImage, priceGO, priceIcon, cost),
                METHODS(OnClickItem));
NEROVA_COMPONENT(UIItemProfilePicBg);

void UIItemProfileCell::SetSelected(bool on) {
    selectBG->SetActive(on);
    selectIcon->SetActive(on);
}

// Fills the parts that picture and frame cells have in common. The price appears only when the row
// is both locked and buyable, so a buyable picture the player already owns carries no price tag.
template <class Row>
void UIItemProfileCell::ShowRow(const Row& row, bool locked, bool selected) {
    mainImage->SetSprite(NN::GUI::GetIconSprite(row.Icon));
    lockObject->SetActive(locked);
    SetSelected(selected);
    priceGO->SetActive(locked && row.Buyable_Bool == 1);
    // A row that cannot be bought skips this and keeps the icon and text of the row the cell
    // showed before. They stay out of sight because priceGO has just been switched off.
    if (row.Buyable_Bool == 1) {
        if (const auto item = Framework::GetTable<Items_Table>()->GetData(row.Buy_Item_ID)) {
            priceIcon->SetSprite(NN::GUI::GetIconSprite(item->iconID));
        }
        cost->SetText(STD::Thound_Format(row.Buy_Item_Count));
    }
}

// The balance is checked once, when the question opens, and both the colour of the price and the
// reaction to the answer rest on that result. A player who cannot pay still gets the question;
// agreeing then leads to the asset alert and `buy` does not run.
void UIItemProfileCell::ConfirmBuy(int itemKind, int price, const Action<>& buy) {
    const auto accounts = UserAccountSys();
    const auto popups = SystemPopupManager::Inst();
    if (!accounts || !popups) return;
    const bool affordable = accounts->CheckAssets(itemKind, price, false, 0);
    const std::string count = STD::Thound_Format(price);
    // Only the button carries the coloured price. The description below takes the plain count,
    // without colour tags.
    const std::string coloured = STD::Format("{0}{1}{2}", affordable ? "<#FFFFFF>" : "<#ff99bc>", count, "</color>");
    const Handle<UISystemPopup> popup = popups->ShowSystemPopupUI(
        UISystemPopup::PopupType::NeedCash, LocalString::Get("UIPopupBuyConfirmTitle"),
        LocalString::Get("UIPopupBuyConfirmDesc", LocalString::Get("NameItemNerovaCash"), count));
    if (!popup) return;
    popup->SetCashData(coloured, LocalString::Get("UiCommonYes"));
    popup->SetOnClickButtonAction({this, [affordable, buy](UISystemPopup::ButtonType button) {
                                       // An answer through another button of the popup ends here,
                                       // and nothing is bought.
                                       if (button != UISystemPopup::ButtonType::Cash) return;
                                       if (!affordable) {
                                           if (const auto accounts = UserAccountSys())
                                               accounts->ShowAssetAlertPopup(eItemType::NerovaCash);
                                           return;
                                       }
                                       buy();
                                   }});
}

// The record is shared with the window's dictionary. Checking it and its data here lets UpdateUI
// and OnClickItem test uiData alone.
void UIItemProfilePic::ScrollCellContent(const Value& value) {
    const auto record = value.TryGet<Ref<UIThumbNailData>>();
    if (!record || !*record || !(*record)->data) return;
    uiData = *record;
    UpdateUI();
}

// Reads the lock and the window's selection afresh each time. That lets it serve both for filling
// a cell and as the callback of a purchase, after which a picture that is no longer locked loses
// its lock and price.
void UIItemProfilePic::UpdateUI() {
    if (!uiData) return;
    const auto& row = uiData->data->tableData;
    const auto& window = uiData->uiAccountProfileWindow;
    ShowRow(row, uiData->data->IsLock(), window && window->SelectedThumbNailID() == row.ID);
}

// An unlocked picture is passed to the window as the new choice. A locked one is offered for sale
// only when it has both a condition item and Buyable_Bool 1. Otherwise the player gets a notice,
// with one text for pictures that have a condition item and another for those without.
void UIItemProfilePic::OnClickItem() {
    if (!uiData) return;
    const auto& row = uiData->data->tableData;
    if (!uiData->data->IsLock()) {
        if (uiData->clickAction) uiData->clickAction(uiData->data);
    } else if (row.Open_Condition_ItemID != 0 && row.Buyable_Bool == 1) {
        // The record gets a reference of its own. While the question is open the grid may give
        // this cell another picture, and reading uiData at the answer would then buy that one
        // instead.
        const Ref<UIThumbNailData> record = uiData;
        ConfirmBuy(row.Buy_Item_ID, row.Buy_Item_Count, {this, [this, record] {
                                                             if (record->clickBuytItemAction)
                                                                 record->clickBuytItemAction(
                                                                     record->data, {this, &UIItemProfilePic::UpdateUI});
                                                         }});
    } else if (row.Open_Condition_ItemID != 0) {
        CellNotice(LocalString::Get("UiUserInfoProfileLockMessage01"));
    } else {
        CellNotice(LocalString::Get("UiUserInfoProfileLockMessage"));
    }
}

void UIItemProfilePicBg::ScrollCellContent(const Value& value) {
    const auto record = value.TryGet<Ref<UIThumbNailFrameData>>();
    if (!record || !*record || !(*record)->data) return;
    uiData = *record;
    uiData->uiItem = Handle<UIItemProfilePicBg>(this);
    UpdateUI();
}

void UIItemProfilePicBg::UpdateUI() {
    if (!uiData) return;
    const auto& row = uiData->data->tableData;
    const auto& window = uiData->uiAccountProfileWindow;
    ShowRow(row, uiData->data->IsLock(), window && window->SelectedFrameID() == row.ID);
}

// Takes the same course as a picture cell but has another rule for the sale: a locked frame is
// offered only if its condition is Get_Item_Check and it is buyable. Frames with other conditions
// answer with the message of their own row.
void UIItemProfilePicBg::OnClickItem() {
    if (!uiData) return;
    const auto& row = uiData->data->tableData;
    if (!uiData->data->IsLock()) {
        if (uiData->clickAction) uiData->clickAction(uiData->data);
    } else if (row.Object_Type == eAchievementType::Get_Item_Check && row.Buyable_Bool == 1) {
        // Held apart from uiData, so that the purchase concerns the frame that was tapped even if
        // the cell is reused in the meantime.
        const Ref<UIThumbNailFrameData> record = uiData;
        ConfirmBuy(row.Buy_Item_ID, row.Buy_Item_Count,
                   {this, [this, record] {
                        if (record->clickBuytItemAction)
                            record->clickBuytItemAction(record->data, {this, &UIItemProfilePicBg::UpdateUI});
                    }});
    } else {
        // The row supplies the text key and Open_Condition_Count is its argument, so one text can
        // serve frames that ask for different amounts.
        CellNotice(LocalString::Get(row.info_Message, row.Open_Condition_Count));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The window

NEROVA_DESCRIBE(UIAccountProfileWindow,
                FIELDS(worldNameText, greetingText, accountText, recentGuestCountText, textGender, textAge,
                       m_arrLikeCnt, basicPage, textEditPage, profileEditPage, upperBtnGroup, underBtnGroup,
                       profileEditBtn, BBSPage, BBSEmptyObj, PageBtnRoot, ProfilePage, GameSettingWindow,
                       PlatformBtn_Google, PlatformBtn_Apple, PlatformLogin_Google, PlatformLogout_Google,
                       FacebookLogin, FacebookLogout, PlatformLogin_Apple, PlatformLogout_Apple, textWorldNameEdit,
                       textGreetingEdit, animator, thumbNailScroll, thumbNailframeScroll, recentGuestScroll,
                       recentGuestEmpty, BBSScroll, UIBBSList, PageNumList, baseProfilePic, editProfilePic, iconGender,
                       GuestBookToggle, ProfileToggle),
                METHODS(OnClickLeftArrow, OnClickLeftDoubleArrow, OnClickRightArrow, OnClickRightDoubleArrow,
                        OnCilckBtnProfileEdit, OnClickBtnBackFromEditProfile, OnClickBtnTextEdit,
                        OnClickBtnBackFromTextEdit, OnClickBtnEditWorldName, OnClickBtnEditGreeting, OnClickBtnSave,
                        OnClickSetting, OnClickBackFromSetting, OnClickBtnDetailNotiSetting, OnClickBtnGameSetting,
                        OnClickBtnProduceUI, OnClickPolicy, OnClickBtnWriteGuestBook, OnClickBtnEditProfile,
                        OnClickPlatformLoginOut, OnClickFaceBookLoginOut));
// OnClickGuestBookTap, OnClickProfileTap and OnPageClicked are not among the METHODS above,
// because the window binds them itself in code.
NEROVA_COMPONENT(UIAccountProfileWindow);

// The systems and tables are looked up before the toggles are touched: a tab handler calls
// UpdateBasicUI, which reads communitySystem to tell an own field from a visited one.
void UIAccountProfileWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userAccountSystem = UserAccountSys();
    thumbNailTable = Framework::GetTable<ThumbNailTable>();
    thumbNailFrameTable = Framework::GetTable<ThumbNailFrameTable>();
    netSystem = GameNetworkSystem::Get();
    communitySystem = CommunitySystem::Get();
    // Set ahead of the toggles, since the line that switches one on picks it by this value.
    // Without opening values the guest book is shown.
    currTab = values.Count() > 0 ? static_cast<ProfileTab>(values.Get<int>(0)) : ProfileTab::GuestBook;
    // The index goes back to the first page without a request being sent. The entries drawn on
    // opening are those already in the model, so they have to be the first page by then.
    currPage = 0;
    GuestBookToggle->ToggleOnAction({this, &UIAccountProfileWindow::OnClickGuestBookTap});
    ProfileToggle->ToggleOnAction({this, &UIAccountProfileWindow::OnClickProfileTap});
    (currTab == ProfileTab::Profile ? ProfileToggle : GuestBookToggle)->SetToggleOn(true);
    if (BBSScroll) BBSScroll->SetProgress(0);
}

// OnEventNet_Result is overloaded, so its name alone does not say which function is meant; each
// cast picks the one for its packet. A further reply needs both an overload and a registration
// here.
void UIAccountProfileWindow::AddEventListener() {
    using Self = UIAccountProfileWindow;
    ListenFor<AccountProfileUpdateRecvpacket>(
        static_cast<void (Self::*)(const Ref<AccountProfileUpdateRecvpacket>&)>(&Self::OnEventNet_Result));
    ListenFor<ReqAddPlatformRecvPacket>(
        static_cast<void (Self::*)(const Ref<ReqAddPlatformRecvPacket>&)>(&Self::OnEventNet_Result));
    ListenFor<AccountSummaryInfoRecvPacket>(
        static_cast<void (Self::*)(const Ref<AccountSummaryInfoRecvPacket>&)>(&Self::OnEventNet_Result));
}

// The opening values were already used in _OnInitialize and are ignored here. Only the Google row
// is offered, which is why the platform handlers below sign in and out with Google.
void UIAccountProfileWindow::Open(const Values&) {
    PlatformBtn_Google->SetActive(true);
    PlatformBtn_Apple->SetActive(false);
    UpdateBasicUI();
}

// Switching tabs keeps the page: the entries shown are still those of the page loaded last, and the page row and a
// delete must name that page, not the first.
void UIAccountProfileWindow::OnClickGuestBookTap(bool isOn) {
    // A call for the toggle going off is ignored. Acting on it would set currTab back to the tab
    // that is just being left.
    if (!isOn) return;
    currTab = ProfileTab::GuestBook;
    UpdateBasicUI();
    if (BBSScroll) BBSScroll->SetProgress(0);
}

void UIAccountProfileWindow::OnClickProfileTap(bool isOn) {
    if (!isOn) return;
    currTab = ProfileTab::Profile;
    UpdateBasicUI();
}

// Redraws the basic page from the account or the visit reply and closes the editing pages, so it
// is also the way back from them. It asks the server for nothing: likes, guests and guest book
// entries are what the model holds at this moment. The profile tab is drawn first and returns; the
// rest of the method draws the guest book.
void UIAccountProfileWindow::UpdateBasicUI() {
    const auto* visited = Visited(communitySystem);
    const auto account = UserAccount();
    const auto model = UserDB()->communityDataModel;
    uint64_t uid = 0;
    std::string name, greeting;
    // exp stays 0 for a visited player, as it is not filled in for them; the gauge that would show
    // it is hidden further down.
    int gender = 0, age = 0, level = 0, exp = 0;
    if (!visited) {
        uid = SocialHandler::CurrentGameUID();
        name = account->worldName, greeting = account->greeting, gender = account->gender, age = account->age;
        level = account->userLv, exp = account->userExp;
        selectedThumbNailID = account->profileID;
        selectedFrameID = account->frameID;
    } else {
        uid = visited->gameuid();
        name = visited->worldname(), greeting = visited->greeting(), gender = visited->gender(), age = visited->age();
        level = visited->level();
        selectedThumbNailID = visited->profileid();
        selectedFrameID = visited->frameid();
    }
    upperBtnGroup->SetActive(!visited);
    underBtnGroup->SetActive(!visited);
    worldNameText->SetText(name);
    greetingText->SetText(TrimGreeting(greeting));
    accountText->SetText(LocalString::Get("UiUserInfoUserID", uid));
    basicPage->SetActive(true);
    // Hide looks at whether these two pages are active to decide where a step back leads. Left on,
    // they would make it leave an editing page again instead of closing the window.
    textEditPage->SetActive(false);
    profileEditPage->SetActive(false);
    // Each pair of buttons follows the sign-in state at the time of the call. A sign-out that has
    // not finished yet would still be drawn as signed in, so code that signs out waits for the
    // change before it redraws.
    if (const auto handler = SocialHandler::Instance()) {
        PlatformLogin_Google->SetActive(!handler->isPlatformLogin());
        PlatformLogout_Google->SetActive(handler->isPlatformLogin());
        FacebookLogin->SetActive(!handler->isFBLoggedIn());
        FacebookLogout->SetActive(handler->isFBLoggedIn());
    }
    baseProfilePic->SetData(uid, ProfilePictureSprite(selectedThumbNailID), selectedFrameID, level, exp);
    // The gauge is the player's own experience: a visited player's card shows the level alone.
    if (baseProfilePic->expGauge) {
        if (const Handle<Node> gauge = baseProfilePic->expGauge->GetNode()->Parent()) gauge->SetActive(!visited);
    }
    BBSPage->SetActive(currTab == ProfileTab::GuestBook);
    ProfilePage->SetActive(currTab == ProfileTab::Profile);

    if (currTab == ProfileTab::Profile) {
        profileEditBtn->SetActive(!visited);
        iconGender->SetSprite(NN::GUI::GetIconSprite(GenderIconID(gender)));
        textGender->SetText(GenderText(gender));
        textAge->SetText(AgeText(age));
        std::vector<UIItemVisitor::UIItemInfo> guests;
        for (const auto& guest : model->RecentGuestList()) guests.push_back({guest});
        // The old cells are dropped first, and the list and its count are handed over before
        // RefillCells builds the new ones. An empty list gives a count of 0, and the text for no
        // visitors takes its place.
        recentGuestScroll->ClearCells();
        recentGuestScroll->SetItems(guests);
        recentGuestScroll->SetTotalCount(static_cast<int>(guests.size()));
        recentGuestScroll->RefillCells();
        recentGuestScroll->SetProgress(0);
        recentGuestCountText->SetText(STD::Thound_Format(static_cast<int64_t>(guests.size())));
        if (recentGuestEmpty) recentGuestEmpty->SetActive(guests.empty());
        for (size_t n = 0; n < m_arrLikeCnt.size(); ++n) {
            // Stands when the data has no entry for this kind of like.
            std::string count = "0";
            if (!visited) {
                // Label 0 is FishLovely, which has the value 1 because None takes 0. The server's
                // types start at 0 and are compared with n directly in the other branch. Label 2,
                // for example, is Healing: kind 3 here, type 2 in a visit reply.
                const auto kind = static_cast<eVisitVoteType>(n + 1);
                if (model->m_dicMyLikeInfos.ContainsKey(kind))
                    count = STD::Thound_Format(model->m_dicMyLikeInfos.Get(kind));
            } else {
                for (const auto& like : visited->likeinfos()) {
                    if (like.type() == static_cast<int>(n)) count = STD::Thound_Format(like.count());
                }
            }
            m_arrLikeCnt[n]->SetText(count);
        }
        return;
    }
    // The page buttons and the empty notice depend on the loaded entries, not on the page count,
    // so exactly one of the two is shown.
    const bool hasEntries = !model->GuestBookList().empty();
    PageBtnRoot->SetActive(hasEntries);
    BBSEmptyObj->SetActive(!hasEntries);
    // Rows and entries may differ in number. With 10 rows and 4 entries, rows 0 to 3 are filled
    // and 4 to 9 are switched off; entries beyond the last row are not drawn.
    const size_t shown = std::min(UIBBSList.size(), model->GuestBookList().size());
    for (size_t i = 0; i < UIBBSList.size(); ++i) {
        UIBBSList[i]->GetNode()->SetActive(i < shown);
        if (i < shown) {
            // The row is given the entry's number and the page index, and it answers a delete
            // through AfterDelete.
            UIBBSList[i]->SetData({model->GuestBookList()[i]->seq(), currPage},
                                  {this, &UIAccountProfileWindow::AfterDelete});
        }
    }
    LayOutPageButtons(PageNumList, currPage, model->GuestBookTotalPage(),
                      {this, &UIAccountProfileWindow::OnPageClicked});
}

// askedPage counts from 1. Say the last entry of page 3 is deleted and 2 pages remain: `last` is
// 1, the smaller of 2 and 1 is 1, and the new last page is shown. With no pages left, `last` is -1
// and the outer max brings the index back to 0.
void UIAccountProfileWindow::AfterDelete(int askedPage) {
    // The page shown is the page the server sent: the one asked for, or the new last one. A deleted reply always
    // brings the first page back.
    const int last = UserDB()->communityDataModel->GuestBookTotalPage() - 1;
    currPage = std::max(0, std::min(askedPage - 1, last));
    UpdateBasicUI();
}

// Asks for the page at currPage in the guest book of the field being shown, the player's own or a
// visited one. Callers set currPage first. The window is drawn from the callback, so the former
// entries stay on screen until then.
void UIAccountProfileWindow::UpdateGuestBoolList() {
    if (!communitySystem) return;
    communitySystem->NetSend_GuestBookList(static_cast<uint32_t>(communitySystem->currWorldGameUID), currPage + 1,
                                           {this, [this] {
                                                UpdateBasicUI();
                                                if (BBSScroll) BBSScroll->SetProgress(0);
                                            }});
}

// The page is an index from 0 and is taken as it comes, without a limit, so the page buttons must
// hand over only pages that exist.
void UIAccountProfileWindow::OnPageClicked(int page) {
    currPage = page;
    UpdateGuestBoolList();
}

// Stops at index 0. A tap on the first page moves nowhere but still asks for that page again.
void UIAccountProfileWindow::OnClickLeftArrow() {
    currPage = std::max(0, currPage - 1);
    UpdateGuestBoolList();
}

void UIAccountProfileWindow::OnClickLeftDoubleArrow() {
    currPage = 0;
    UpdateGuestBoolList();
}

void UIAccountProfileWindow::OnClickRightArrow() {
    // The min holds the index on the last page: with 4 pages, index 3 stays at 3. The max is
    // needed for an empty book, where 0 pages would give -1.
    currPage = std::max(0, std::min(UserDB()->communityDataModel->GuestBookTotalPage() - 1, currPage + 1));
    UpdateGuestBoolList();
}

void UIAccountProfileWindow::OnClickRightDoubleArrow() {
    currPage = std::max(0, UserDB()->communityDataModel->GuestBookTotalPage() - 1);
    UpdateGuestBoolList();
}

// Works as a step back: an open settings panel or editing page is left first, and the window
// itself closes only when none of them is open. Passing a value asks for the window to close as
// well. The open page is then still left through its own handler, so the picture page sends its
// selection before the window goes.
void UIAccountProfileWindow::Hide(const Values& values) {
    const bool closingAll = values.Count() > 0;
    if (GameSettingWindow && GameSettingWindow->IsActiveSelf()) {
        OnClickBackFromSetting();
    } else if (textEditPage->IsActiveSelf()) {
        OnClickBtnBackFromTextEdit();
    } else if (profileEditPage->IsActiveSelf()) {
        OnClickBtnBackFromEditProfile();
    } else {
        return PopupUI::Hide(values);
    }
    if (closingAll) PopupUI::Hide(values);
}

void UIAccountProfileWindow::OnCilckBtnProfileEdit() {
    if (animator) animator->SetTrigger("EditPicShow");
    textEditPage->SetActive(false);
    profileEditPage->SetActive(true);
    UpdateProfileEditUI();
}

// Builds new records for both grids each time the picture page opens, starting from the picture
// and frame stored in the account. A choice made earlier but not confirmed by the server is
// thereby forgotten.
void UIAccountProfileWindow::UpdateProfileEditUI() {
    thumbNailItemDic.Clear();
    uiThumbNailBgDataList.clear();
    const auto account = UserAccount();
    selectedThumbNailID = account->profileID;
    selectedFrameID = account->frameID;
    const Handle<UIAccountProfileWindow> self(this);
    const Action<Ref<ThumbNailData>> selectPicture{
        this, [this](Ref<ThumbNailData> row) { SelectThumbNail(row->tableData.ID); }};
    const Action<Ref<ThumbNailFrameData>> selectFrame{
        this, [this](Ref<ThumbNailFrameData> row) { SelectFrame(row->tableData.ID); }};
    // `done` is the UpdateUI of the cell that was tapped. Passing it to the request lets that one
    // cell be redrawn without rebuilding the grid; buyFrame works the same way.
    const Action<Ref<ThumbNailData>, Action<>> buyPicture{this, [this](Ref<ThumbNailData> row, Action<> done) {
                                                              if (userAccountSystem)
                                                                  userAccountSystem->NetSend_BuyProfile(
                                                                      row->tableData.ID, done);
                                                          }};
    const Action<Ref<ThumbNailFrameData>, Action<>> buyFrame{this, [this](Ref<ThumbNailFrameData> row, Action<> done) {
                                                                 if (userAccountSystem)
                                                                     userAccountSystem->NetSend_BuyFrame(
                                                                         row->tableData.ID, done);
                                                             }};
    std::vector<Ref<ThumbNailData>> pictures;
    for (const auto& [id, row] : thumbNailTable->GetContainer()) pictures.push_back(row);
    // The sort is stable, so pictures with the same SortOrder keep the order in which the table
    // lists them.
    std::ranges::stable_sort(pictures, {}, [](const auto& row) { return row->tableData.SortOrder; });
    for (const auto& row : pictures) {
        thumbNailItemDic.Add(row->tableData.ID,
                             MakeRef<UIItemProfilePic::UIThumbNailData>(
                                 UIItemProfilePic::UIThumbNailData{row, self, selectPicture, buyPicture}));
    }
    std::vector<Ref<UIItemProfilePic::UIThumbNailData>> pictureCells;
    // The grid takes the order in which the dictionary is walked. The sort above holds only as
    // long as that container gives its entries back in the order they were added.
    for (const auto& [id, record] : thumbNailItemDic) pictureCells.push_back(record);
    thumbNailScroll->SetItems(pictureCells);
    thumbNailScroll->SetTotalCount(static_cast<int>(pictureCells.size()));
    thumbNailScroll->RefillCells();
    // Both grids open on their first row, where the pictures and frames of the lowest sort order stand.
    thumbNailScroll->SetProgress(0);

    std::vector<Ref<ThumbNailFrameData>> frames;
    for (const auto& [id, row] : thumbNailFrameTable->GetContainer()) frames.push_back(row);
    std::ranges::stable_sort(frames, {}, [](const auto& row) { return row->tableData.SortOrder; });
    for (const auto& row : frames) {
        // The members are filled by position, and the two records differ: a frame record has the
        // window last, a picture record has it second. The null is uiItem, which the cell fills in
        // when it is bound.
        uiThumbNailBgDataList.push_back(MakeRef<UIItemProfilePicBg::UIThumbNailFrameData>(
            UIItemProfilePicBg::UIThumbNailFrameData{row, selectFrame, buyFrame, nullptr, self}));
    }
    thumbNailframeScroll->SetItems(uiThumbNailBgDataList);
    thumbNailframeScroll->SetTotalCount(static_cast<int>(uiThumbNailBgDataList.size()));
    thumbNailframeScroll->RefillCells();
    thumbNailframeScroll->SetProgress(0);
    RefreshEditPicture();
    // Comes after both RefillCells calls, because the marks are set by walking the cells that
    // exist. Each of the two calls also draws the preview again.
    SelectThumbNail(selectedThumbNailID);
    SelectFrame(selectedFrameID);
}

// A preview only: it draws the selection together with the account's level and experience. The
// account keeps its old picture and frame until the server has confirmed the new ones.
void UIAccountProfileWindow::RefreshEditPicture() {
    const auto account = UserAccount();
    editProfilePic->SetData(SocialHandler::CurrentGameUID(), ProfilePictureSprite(selectedThumbNailID), selectedFrameID,
                            account->userLv, account->userExp);
}

// Marks the chosen cell and clears the others without redrawing them. The id is stored first
// because a cell scrolled into view later asks SelectedThumbNailID for its mark, so the selection
// holds even while the chosen picture has no cell.
void UIAccountProfileWindow::SelectThumbNail(int id) {
    selectedThumbNailID = id;
    RefreshEditPicture();
    for (const auto& cell : thumbNailScroll->GetNode()->GetComponentsInChildren<UIItemProfilePic>(true)) {
        // A cell that was never given a record has no picture to compare and stays unmarked.
        cell->SetSelected(cell->UIData() && cell->UIData()->data->tableData.ID == id);
    }
}

// The counterpart of SelectThumbNail for the frame grid. The preview keeps the chosen picture,
// since both ids are read together there.
void UIAccountProfileWindow::SelectFrame(int id) {
    selectedFrameID = id;
    RefreshEditPicture();
    for (const auto& cell : thumbNailframeScroll->GetNode()->GetComponentsInChildren<UIItemProfilePicBg>(true)) {
        cell->SetSelected(cell->UIData() && cell->UIData()->data->tableData.ID == id);
    }
}

// Sends the selection but does not close the page; that is done when the reply arrives. The
// request is therefore sent even when nothing was changed. Gender and age go along as they stand
// in the account, because one request carries all four values.
void UIAccountProfileWindow::OnClickBtnBackFromEditProfile() {
    const auto account = UserAccount();
    if (userAccountSystem) {
        userAccountSystem->NetSend_UpdateProfile_Req(
            static_cast<int16_t>(selectedThumbNailID), static_cast<int16_t>(selectedFrameID),
            static_cast<uint8_t>(account->gender), static_cast<int16_t>(account->age));
    }
}

// Handles the update whether it was sent from the picture page or from the gender and age window,
// as both use the same request. The account takes the values of the response, not those that were
// asked for.
void UIAccountProfileWindow::OnEventNet_Result(const Ref<AccountProfileUpdateRecvpacket>& reply) {
    // Without a response body the account stays as it was, and an open editing page stays open.
    if (!reply->netResponse) return;
    const auto& response = *reply->netResponse;
    UserAccount()->SetProfileID(response.updatedprofileid(), response.updatedframeid(), response.updatedgender(),
                                response.updatedage());
    if (animator) animator->SetTrigger("EditPicHide");
    UpdateBasicUI();
    // Runs last, when the account and the page already have the new values.
    if (reply->callBackAction) reply->callBackAction();
}

void UIAccountProfileWindow::OnClickBtnTextEdit() {
    if (animator) animator->SetTrigger("EditTextShow");
    textEditPage->SetActive(true);
    profileEditPage->SetActive(false);
    // The page shows the current name and greeting from the start, not only once an edit has closed.
    UpdateTextEditUI();
}

// Runs when the page opens and again whenever the text window closes, whether or not the text was
// changed. It reads the account, so a new name or greeting appears once it has been stored there.
void UIAccountProfileWindow::UpdateTextEditUI() {
    basicPage->SetActive(false);
    textEditPage->SetActive(true);
    profileEditPage->SetActive(false);
    const auto account = UserAccount();
    if (textWorldNameEdit) textWorldNameEdit->SetText(account->worldName);
    if (textGreetingEdit) textGreetingEdit->SetText(TrimGreeting(account->greeting));
}

// Nothing is sent from here, so unlike the picture page this one can go back to the basic page at
// once, without waiting for a reply.
void UIAccountProfileWindow::OnClickBtnBackFromTextEdit() {
    if (animator) animator->SetTrigger("EditTextHide");
    UpdateBasicUI();
}

// One window edits both texts and is told by its first value which one is meant. Its hide action
// refreshes the page behind it, also when the player cancels.
void UIAccountProfileWindow::OnClickBtnEditWorldName() {
    if (const auto editor = ShowWindow("UITextEditWindow", {textEditWindowType::WorldName})) {
        editor->SetHidePopupAction({this, [this](Handle<PopupUI>) { UpdateTextEditUI(); }});
    }
}

void UIAccountProfileWindow::OnClickBtnEditGreeting() {
    if (const auto editor = ShowWindow("UITextEditWindow", {textEditWindowType::Greeting})) {
        editor->SetHidePopupAction({this, [this](Handle<PopupUI>) { UpdateTextEditUI(); }});
    }
}

// Sends the text as it is given, so its length and content have to be checked by the caller.
// Nothing changes on screen here.
void UIAccountProfileWindow::RequestUpdateWorldName(const std::string& text) {
    if (Checker::Assert(static_cast<bool>(netSystem))) QueuePacket<UpdateWorldNameSendPacket>(text);
}

void UIAccountProfileWindow::RequestUpdateGreeting(const std::string& text) {
    if (Checker::Assert(static_cast<bool>(netSystem))) QueuePacket<UpdateGreetingMessageSendPacket>(text);
}

void UIAccountProfileWindow::OnClickSetting() {
    // The clips switch the settings panel on and off themselves.
    if (animator) animator->SetTrigger("EditSettingShow");
}

// Starts the clip and no more: the panel counts as open for Hide until the clip has switched it
// off.
void UIAccountProfileWindow::OnClickBackFromSetting() {
    if (animator) animator->SetTrigger("EditSettingHide");
}

void UIAccountProfileWindow::OnClickBtnDetailNotiSetting() {
    ShowWindow("UIAlarmPopupWindow");
}

void UIAccountProfileWindow::OnClickBtnGameSetting() {
    if (const auto hub = InputHub()) hub->Send_MenuBtnEvent(Define_UI::eMenu::Option);
}

void UIAccountProfileWindow::OnClickBtnProduceUI() {
    ShowWindow("UIProduceWindow");
}

// Falls back to the English row when the table has none for the current language. If that is
// missing too, the tap opens nothing.
void UIAccountProfileWindow::OnClickPolicy() {
    const auto urls = Framework::RequireTable<Url_Table>();
    auto row = urls->GetData(SocialHandler::CurrentLanguage());
    if (!row) row = urls->GetData("en");
    if (row) Platform::Device::OpenAddress(row->LegalPolicy);
}

// The callback returns to the first page without a request of its own. It draws what the model
// holds at that moment, so the first page has to be loaded by the time the callback runs.
void UIAccountProfileWindow::OnClickBtnWriteGuestBook() {
    if (const auto writer = ShowWindow<UIGuestBookWriteWindow>()) {
        writer->SetOnCallbackAction({this, [this] {
                                         currPage = 0;
                                         UpdateBasicUI();
                                         if (BBSScroll) BBSScroll->SetProgress(0);
                                     }});
    }
}

// Gender and age can be edited only for the player's own account, so the tap does nothing during a
// visit. The hide action redraws the page however the editor was closed.
void UIAccountProfileWindow::OnClickBtnEditProfile() {
    if (Visited(communitySystem)) return;
    if (const auto editor = ShowWindow("UIPlayerProfileEditWindow")) {
        editor->SetHidePopupAction({this, [this](Handle<PopupUI>) { UpdateBasicUI(); }});
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Links to sign-in platforms

void UIAccountProfileWindow::OnClickPlatformLoginOut() {
    const auto handler = SocialHandler::Instance();
    if (!handler) return;
    // Whether the games platform is signed in now, as the button shows it: the flag of the last sign-in stays up after
    // a sign-out, and asking to unlink again would wait for a sign-out that never comes.
    const bool isLinked = handler->isPlatformLogin();
    if (isLinked && handler->isFBLoggedIn()) {
        if (const auto confirm = ShowWindow<UIConfirmWindow>({LocalString::Get("UILoginDataCallDesc11")})) {
            // Of the four actions, the first goes on with the sign-out and the last merely closes
            // the popup; the two between them are left empty.
            confirm->SetButtonAction({{this,
                                       [this] {
                                           if (const auto handler = SocialHandler::Instance()) handler->GoogleSignOut();
                                           // Facebook is the sign-in that remains, so it is stored
                                           // as the last one used.
                                           SetLastLogin(ePlatformCode::Facebook);
                                           StartRoutine(waitForLogInOut_Platform());
                                       }},
                                      nullptr,
                                      nullptr,
                                      UIConfirmWindow::JustClose()});
        }
        return;
    }
    if (isLinked) {
        if (const auto confirm = ShowWindow<UIConfirmWindow>({LocalString::Get("UILoginDataCallDesc08")})) {
            confirm->SetButtonAction({UIConfirmWindow::JustClose(), nullptr, nullptr, nullptr});
        }
        return;
    }
    // The player id and token are read in the callback, once the sign-in has come back, and the
    // handler is looked up again for the same reason. The buttons are not redrawn here; that waits
    // for the server's reply to the link request.
    handler->GoogleLogIn({this, [] {
                              const auto handler = SocialHandler::Instance();
                              if (!handler) return;
                              Queue([&] {
                                  QueuePacket<ReqAddPlatformSendPacket>(
                                      static_cast<int16_t>(ePlatformCode::GooglePlayGameService),
                                      handler->GetPlatformUID(), handler->GetGoogleIDToken());
                              });
                          }});
}

// Follows the same three cases as the platform button, with the roles of the two sign-ins
// exchanged. Facebook's sign-in is given no callback here, so a routine watches the flag instead,
// for signing in as well as for signing out.
void UIAccountProfileWindow::OnClickFaceBookLoginOut() {
    const auto handler = SocialHandler::Instance();
    if (!handler) return;
    if (handler->isFBLoggedIn() && handler->isPlatformLogin()) {
        if (const auto confirm = ShowWindow<UIConfirmWindow>({LocalString::Get("UILoginDataCallDesc11")})) {
            confirm->SetButtonAction({{this,
                                       [this] {
                                           if (const auto handler = SocialHandler::Instance())
                                               handler->FacebookLogOut();
                                           StartRoutine(waitForLogInOut_FB());
                                       }},
                                      nullptr,
                                      nullptr,
                                      UIConfirmWindow::JustClose()});
        }
        return;
    }
    if (handler->isFBLoggedIn()) {
        if (const auto confirm = ShowWindow<UIConfirmWindow>({LocalString::Get("UILoginDataCallDesc08")})) {
            confirm->SetButtonAction({UIConfirmWindow::JustClose(), nullptr, nullptr, nullptr});
        }
        return;
    }
    handler->FacebookLogIn();
    StartRoutine(waitForLogInOut_FB());
}

// Remembers the state at its start and waits until it turns, so it has to be started before the
// change shows. One routine serves both directions: a finished sign-in is sent to the server as a
// link request, while a finished sign-out updates the stored sign-in type and the buttons.
Routine UIAccountProfileWindow::waitForLogInOut_FB() {
    const auto handler = SocialHandler::Instance();
    if (!handler) co_return;
    const bool before = handler->isFBLoggedIn();
    while (SocialHandler::Instance() && SocialHandler::Instance()->isFBLoggedIn() == before) co_await EndOfFrame();
    // Looked up again because the loop also ends when the handler has gone.
    const auto now = SocialHandler::Instance();
    if (!now) co_return;
    // After a sign-in the buttons are left alone: the server may answer that the Facebook account
    // belongs to another game account, and the reply handler decides what to draw.
    if (now->isFBLoggedIn()) {
        Queue([&] {
            QueuePacket<ReqAddPlatformSendPacket>(static_cast<int16_t>(ePlatformCode::Facebook), now->GetFacebookUID(),
                                                  now->GetFacebookToken());
        });
    } else {
        // With Facebook signed out, the platform the handler reports becomes the stored sign-in
        // type.
        SetLastLogin(now->GetPlatformCode());
        UpdateBasicUI();
    }
}

// Started only after a Google sign-out, since the sign-in has its own callback. It draws the
// buttons once the flag has turned.
Routine UIAccountProfileWindow::waitForLogInOut_Platform() {
    co_await NextFrame();
    const auto handler = SocialHandler::Instance();
    if (!handler) co_return;
    // Read one frame after the start. The flag must not have turned before that, or the loop would
    // have no change left to see.
    const bool before = handler->isPlatformLogin();
    while (SocialHandler::Instance() && SocialHandler::Instance()->isPlatformLogin() == before) co_await EndOfFrame();
    UpdateBasicUI();
}

// Shared by the conflicts of the games platform and of Facebook. `move` belongs to the first
// button and `stay` to the last. Both callers restart the game with the new sign-in in `move`, and
// sign out of it again in `stay`.
void UIAccountProfileWindow::LinkConflict(const Action<>& move, const Action<>& stay) {
    const auto confirm = ShowWindow<UIConfirmWindow>();
    if (!confirm) return;
    confirm->SetText({}, LocalString::Get("UILoginDataCallDesc07", UserAccount()->worldName),
                     LocalString::Get("UILoginDataCallDesc05"), {});
    // The cancelling button is labelled: an empty key would leave it blank.
    confirm->SetButtonText(LocalString::Get("UILoginDataCallDesc06"), LocalString::Get("UiCommonNo"));
    confirm->SetButtonAction({move, nullptr, nullptr, stay});
}

// Sorts the reply by havePlatform and by the game account it names. Set together with account 0,
// it leads to the question of moving or staying. The player's own id means the link is in order,
// so the sign-in type is stored and the buttons are drawn. For another account a summary is
// requested, and its reply opens a question of its own. Facebook differs in the details and is
// handled after the games platforms.
void UIAccountProfileWindow::OnEventNet_Result(const Ref<ReqAddPlatformRecvPacket>& reply) {
    const auto handler = SocialHandler::Instance();
    if (!handler) return;
    const uint64_t own = SocialHandler::CurrentGameUID();
    const uint64_t holder = reply->gameUID;
    const auto code = static_cast<ePlatformCode>(reply->platformCode);
    const bool games = code == ePlatformCode::GooglePlayGameService || code == ePlatformCode::AppleID;
    // Asks for the level and name of the other account, so the player can see what the sign-in
    // leads to before choosing. It captures by reference and is called only inside this method.
    const auto summary = [&] { Queue([&] { QueuePacket<AccountSummaryInfoSendPacket>(holder, code); }); };
    if (games) {
        if (reply->havePlatform && holder == 0) {
            return LinkConflict({this,
                                 [code] {
                                     // Moving to the games platform drops a Facebook sign-in
                                     // first, so that it is not carried into the restart. The type
                                     // is stored before Reboot is called.
                                     if (const auto handler = SocialHandler::Instance();
                                         handler && handler->isLoginFaceBook())
                                         handler->FacebookLogOut();
                                     SetLastLogin(code);
                                     Reboot();
                                 }},
                                {this, [this] {
                                     if (const auto handler = SocialHandler::Instance()) handler->GoogleSignOut();
                                     // The sign-out shows a few frames later; drawn now, the buttons would still offer
                                     // to unlink the platform. The wait draws them once it has signed out.
                                     StartRoutine(waitForLogInOut_Platform());
                                 }});
        }
        if (holder == own) {
            // With havePlatform set, the type is taken from the handler; otherwise it is the
            // platform named in the reply.
            SetLastLogin(reply->havePlatform ? handler->GetPlatformCode() : code);
            return UpdateBasicUI();
        }
        return summary();
    }
    if (reply->havePlatform && holder == 0) {
        return LinkConflict({this,
                             [] {
                                 // The mirror of the games platform case: here the platform
                                 // sign-in is dropped and the game restarts with Facebook.
                                 if (const auto handler = SocialHandler::Instance();
                                     handler && handler->isPlatformLogin())
                                     handler->GoogleSignOut();
                                 SetLastLogin(ePlatformCode::Facebook);
                                 Reboot();
                             }},
                            {this, [this] {
                                 // Staying takes back the Facebook sign-in. The wait then stores
                                 // the platform that remains and redraws the buttons.
                                 if (const auto handler = SocialHandler::Instance()) handler->FacebookLogOut();
                                 StartRoutine(waitForLogInOut_FB());
                             }});
    }
    if (reply->havePlatform && holder != own) return;
    // The lines above have returned for other holders, so the link is the player's own, and only
    // the two Facebook buttons are drawn.
    if (reply->havePlatform) {
        SetLastLogin(handler->GetPlatformCode());
        FacebookLogin->SetActive(!handler->isFBLoggedIn());
        FacebookLogout->SetActive(handler->isFBLoggedIn());
        return;
    }
    if (holder == own) {
        SetLastLogin(code);
        return UpdateBasicUI();
    }
    // What is left is a reply without havePlatform that names an account other than the player's
    // own.
    summary();
}

// Shows the other account's level, name and last update, and lets the player choose. The first
// button stores the sign-in type and restarts the game; the last signs out of the platform that
// led to the question and leaves the game running.
void UIAccountProfileWindow::OnEventNet_Result(const Ref<AccountSummaryInfoRecvPacket>& reply) {
    const auto confirm = ShowWindow<UIConfirmWindow>();
    if (!confirm) return;
    const ePlatformCode code = reply->platformCode;
    // The texts are formatted once: a second pass would read braces in the other account's world name as a format.
    confirm->SetText(
        LocalString::Get("UILoginDataCallDesc02"), LocalString::Get("UILoginDataCallDesc05"),
        LocalString::Get("UILoginDataCallDesc03", reply->level, reply->worldName),
        LocalString::Get("UILoginDataCallDesc04", DateTimeUtil::convertTIcksToTime(reply->lastUpdateTimeTick)));
    confirm->SetButtonAction({{this,
                               [code] {
                                   SetLastLogin(code);
                                   Reboot();
                               }},
                              nullptr,
                              nullptr,
                              {this, [code] {
                                   // The button may be pressed long after the reply has been
                                   // handled, so the handler is looked up now, and from the reply
                                   // only the platform code is kept, by value.
                                   const auto handler = SocialHandler::Instance();
                                   if (!handler) return;
                                   if (code == ePlatformCode::Facebook) handler->FacebookLogOut();
                                   if (code == ePlatformCode::GooglePlayGameService) handler->GoogleSignOut();
                                   if (code == ePlatformCode::AppleID) handler->AppleSignOut();
                               }}});
}

// ---------------------------------------------------------------------------------------------------------------
// Gender and age

NEROVA_DESCRIBE(UIPlayerProfileEditWindow,
                FIELDS(ageInputField, ageCheckMark, maleToggle, femaleToggle, secretGenderToggle),
                METHODS(OnAgeValueChanged, OnClickBtnAgeCheckBox, OnClickBtnSend));
NEROVA_COMPONENT(UIPlayerProfileEditWindow);

namespace {

// Accepts a text only if the whole of it is a number that fits an int: "25" gives 25, while an
// empty text, "2a", " 25" and "+25" give nothing. A leading minus is accepted, so "-5" gives -5,
// and callers test the range themselves where it matters.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports success for "2a" too, with the value 2 and `end` on the letter. Comparing
    // `end` with the end of the text is what rejects it.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void UIPlayerProfileEditWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userAccountSystem = UserAccountSys();
}

// Sets the controls from the account on every show, so changes that were not sent are gone when
// the window is opened again.
void UIPlayerProfileEditWindow::Show(const Values& values) {
    PopupUI::Show(values);
    // Two characters keep a typed age at 99 or below.
    ageInputField->characterLimit = 2;
    maleToggle->ToggleOnAction({this, &UIPlayerProfileEditWindow::OnClickMaleToggle});
    femaleToggle->ToggleOnAction({this, &UIPlayerProfileEditWindow::OnClickFemaleToggle});
    secretGenderToggle->ToggleOnAction({this, &UIPlayerProfileEditWindow::OnClickSecretGenderToggle});
    const auto account = UserAccount();
    // Set directly and not left to the toggles, so that it is right even if switching on a toggle
    // that is already on calls no handler.
    currGender = account->gender;
    (currGender == 2 ? femaleToggle : currGender == 1 ? maleToggle : secretGenderToggle)->SetToggleOn(true);
    // Age 0 stands for an age that is not given, and the mark shows just that.
    ageCheckMark->SetActive(account->age == 0);
    ageInputField->SetText(std::to_string(account->age));
}

// Only the toggle going on writes the value. Since the call for the one going off is ignored, the
// order in which the two report a change does not matter. The other two handlers follow the same
// rule.
void UIPlayerProfileEditWindow::OnClickMaleToggle(bool isOn) {
    if (isOn) currGender = 1;
}

void UIPlayerProfileEditWindow::OnClickFemaleToggle(bool isOn) {
    if (isOn) currGender = 2;
}

void UIPlayerProfileEditWindow::OnClickSecretGenderToggle(bool isOn) {
    if (isOn) currGender = 0;
}

// Typing an age above 0 clears the mark. An empty text, one that is not a number and 0 leave it
// alone; without that, the "0" written by OnClickBtnAgeCheckBox could clear the mark it has just
// set.
void UIPlayerProfileEditWindow::OnAgeValueChanged(const std::string& text) {
    if (const auto age = WholeNumber(text); age && *age > 0) ageCheckMark->SetActive(false);
}

// Ticking the box writes 0, the age that stands for not given, because OnClickBtnSend reads the
// field and not the mark. Unticking leaves the text as it is.
void UIPlayerProfileEditWindow::OnClickBtnAgeCheckBox() {
    ageCheckMark->SetActive(!ageCheckMark->IsActiveSelf());
    if (ageCheckMark->IsActiveSelf()) ageInputField->SetText("0");
}

// Without a whole number in the field nothing is sent and the window stays open. Picture and frame
// are taken from the account because the request carries them as well. Closing is left to the
// request's callback, so a tap on send does not close the window by itself.
void UIPlayerProfileEditWindow::OnClickBtnSend() {
    const auto age = WholeNumber(ageInputField->GetText());
    if (!age || !userAccountSystem) return;
    const auto account = UserAccount();
    userAccountSystem->NetSend_UpdateProfile_Req(
        static_cast<int16_t>(account->profileID), static_cast<int16_t>(account->frameID),
        static_cast<uint8_t>(currGender), static_cast<int16_t>(*age), {this, [this] { Hide(); }});
}

}  // namespace Game
