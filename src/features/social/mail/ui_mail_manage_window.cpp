// The post box: the list of mails, the detail of the one chosen, collecting its rewards and deleting the mails that
// are done with.

#include <vector>

#include "bootstrap/config/local_data_manager.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/windows/result/reward_result.h"
#include "features/social/models/mail_data_model.h"
#include "field/entities/models/environment_model.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/logger.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "net/reply_listener.h"
#include "packets/postbox_packets.h"
#include "platform/animation/animator.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"
#include "ui/window/system_popup_manager.h"
#include "ui/window/ui_system_popup.h"

namespace Game {

// Declared ahead because the panel and the mail line hold handles to the window, while the window
// in turn holds a handle to the panel and uses the line's record type.
class UIMailManageWindow;

// The remaining time of a mail as it is written in the list and the detail.
std::string MailRemainTimeText(int64_t deleteTick);

// Reward slots, shared by the mail line and the detail panel. False when the template's arrays differ in length.
struct MailRewardSlots {
    // Returns true when the mail carries at least one reward, even if there are more rewards than
    // slots. Both callers compare the three lengths before calling, since the slots are read with
    // at(), which throws past the end of a shorter array.
    bool Fill(const MailInfo& mail, const Color* countColor) const;
    void HideAll() const;

    // Slot i is made of icons[i], backgrounds[i] and counts[i]. The icon array sets the number of
    // slots, and a null handle in one of them is skipped.
    std::vector<Handle<Image>> icons;
    std::vector<Handle<Node>> backgrounds;
    std::vector<Handle<Text>> counts;
};

// Shows one mail by id and handles its reward button. SetData chooses the mail and UpdateUI
// redraws it; collecting goes from OnClickBtnGetReward through ReqMailReward to the reply handler,
// which updates the balances and storage before opening the result window.
class UIMailDetailInfo : public MonoBase {
public:
    static void Describe(Type<UIMailDetailInfo>& type);

    void SetData(int mailID);
    void UpdateUI();
    void OnClickBtnGetReward();

    Handle<Node> m_goRewardArea;
    Handle<Node> m_goRewardGetBtn;
    Handle<Node> m_goRewardDisableCover;
    Handle<Text> m_txtTitle;
    Handle<Text> m_txtMsg;
    std::vector<Handle<Image>> m_arrRewardIcons;
    std::vector<Handle<Node>> m_arrRewardIconBgs;
    std::vector<Handle<Text>> m_arrRewardCnts;
    // Lets the panel refresh the list after a mail expires or its rewards are collected. It is
    // tested before use, so the panel also works without it.
    Handle<UIMailManageWindow> m_cUIMailManageWindow;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void ReqMailReward();
    void OnEventNet_Result(const Ref<PostBoxRewardRecvPacket>& reply);
    // The vectors are copied, but their handles still refer to the same scene nodes, so filling
    // the copy changes what is on screen.
    MailRewardSlots Slots() const { return {m_arrRewardIcons, m_arrRewardIconBgs, m_arrRewardCnts}; }

    Handle<GameNetworkSystem> m_cNetSystem;
    Handle<GameNetworkSystem> m_cGameNetSystem;
    Ref<UserDatabase> m_cUserInfo;
    Handle<UserAccountSystem> m_cUserAccountSystem;
    int m_nMailID = 0;
    ReplyListener m_Replies;
};

// One line of the mail list, redrawn for whatever record the list hands it. Taps travel over the
// event bus rather than straight to the window, so the subscribed lines can update their highlight
// from the same event.
class UIListItemMail : public UIGridItemObject {
public:
    // What the list keeps per line: an id and the owning window, not the mail itself. The line
    // looks the mail up when it draws, so changes in the model show at the next refresh.
    struct UIMailListItemInfo {
        Handle<UIMailManageWindow> m_cUIMailMngWindow;
        int m_nMailID = 0;
    };

    static void Describe(Type<UIListItemMail>& type);

    void ScrollCellContent(const Value& value) override;
    void UpdateUI();
    void OnClickMailListItem();

    Handle<Node> m_goSelected;
    Handle<Node> m_goNewIcon;
    Handle<Node> m_goCloseMailIcon;
    Handle<Node> m_goOpenMailIcon;
    Handle<Node> m_goDontDelCloseMailIcon;
    Handle<Node> m_goDontDelOpenMailIcon;
    Handle<Text> m_txtTitle;
    Handle<Text> m_txtRemainTime;
    std::vector<Handle<Image>> m_arrRewardIcons;
    std::vector<Handle<Node>> m_arrRewardIconBgs;
    std::vector<Handle<Text>> m_arrRewardCnts;
    Color m_cNormalMailFontColor{1, 1, 1, 1};
    Color m_cConfirmMailFontColor{0.5f, 0.5f, 0.5f, 1};
    Color m_cNonDeletableMailFontColor{1, 0, 0, 1};

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void OnEvent_SelectMailListItem(const Ref<UIEvent::SelectMailListItem>& data);
    void ShowEnvelope(const MailInfo& mail, bool opened);

    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
    UIMailListItemInfo m_cUIMailListItemInfo;
    Ref<UserDatabase> m_cUserInfo;
    // Remembers whether the subscription was really made, so that it is not added twice and is
    // removed only if it exists.
    bool m_isListening = false;
};

// Fetches the mail list when initialized, fills the scroll list from the shared mail model once
// the reply arrives, and owns the current selection. The panel and the lines call back into it
// through SelectMail, ResetListItem, RefreshCells and SelectMailID.
class UIMailManageWindow : public PopupUI {
public:
    static void Describe(Type<UIMailManageWindow>& type);

    void SelectMail(int mailID);
    int SelectMailID() const { return m_nSelectMailID; }
    // Changes the stored id alone; SelectMail is the call that also switches the detail panel and
    // marks the mail opened.
    void SetSelectMailID(int mailID) { m_nSelectMailID = mailID; }
    void ResetListItem();
    void RefreshCells();
    void OnClickBtnAllMailRemove();
    void OnClickBtnClose() override;

    Handle<Node> m_goEmptyState;
    Handle<Node> m_goGetMailState;
    Handle<UIMailDetailInfo> m_cUIMailDetailInfo;
    Handle<RecycledList> m_cScrollRect;
    Handle<Animator> m_cAnimator;

protected:
    void OnCreate() override;
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;
    void AddEventListener() override;

private:
    void ReqMailList();
    void ReqMailDelete(const std::vector<int>& postIDs);
    void Initialize();
    void CreateListItem();
    std::vector<UIListItemMail::UIMailListItemInfo> ListRecords();
    void Close();
    // The list and delete replies, told apart by their class.
    void OnEventNet_Result(const Ref<PostBoxListRecvPacket>& reply);
    void OnEventNet_Result(const Ref<PostBoxDeleteRecvPacket>& reply);

    Handle<GameNetworkSystem> m_cNetSystem;
    Handle<GameNetworkSystem> m_cGameNetSystem;
    Ref<MailDataModel> m_cUserMailInfo;
    Ref<UserDatabase> m_cUserInfo;
    // 0 means that no mail is selected. SelectMail treats every id below 1 that way.
    int m_nSelectMailID = 0;
};
namespace {

// These share the tick unit of kTicksPerSecond, which the delete time and ServerNow() must use as
// well. They are 64-bit so that they match the tick values they divide.
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

Ref<MailDataModel> Mails() {
    return UserDB()->m_cMailModel;
}

// Null when there is no mail model, and the callers also treat a null entry as a mail that is
// gone. Panel and line look up by id each time, because a mail can be removed from the model while
// it is still on display.
Ref<MailInfo> FindMail(int mailID) {
    const auto mails = Mails();
    return mails ? mails->m_dicMails.Get(mailID) : nullptr;
}

// Opened state lives in a separate local model, not in MailInfo, so it is looked up by id. Without
// that model every mail counts as unopened.
bool IsOpened(int mailID) {
    const auto opened = UserDB()->m_cMailLocalModel;
    return opened && opened->IsContains(mailID);
}

// One tap can reach this twice for the same id, from the tapped line and from SelectMail, so Add
// gets repeated ids.
void MarkOpened(int mailID) {
    if (const auto opened = UserDB()->m_cMailLocalModel) opened->Add(mailID);
}

void Notice(const std::string& key) {
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(nullptr, Vector3(0, 1, 0), LocalString::Get(key), 30);
}

// Currencies go to the account, not to the storage, so they never need room there.
bool NeedsStorage(int itemID) {
    // Both ends of the range count as currency. The test relies on the currency ids lying together
    // between kLife and kSeaweed; a currency numbered outside that range would be checked against
    // storage space.
    return itemID < ItemId::kLife || itemID > ItemId::kSeaweed;
}

std::string CountText(int count) {
    // A count of zero is written as an empty text, so the slot shows its icon without a number.
    return count == 0 ? std::string() : STD::Thound_Format(count);
}

}  // namespace

std::string MailRemainTimeText(int64_t deleteTick) {
    // A mail past its delete time gives 0 here rather than a negative value, and the text then
    // reads 0 minutes.
    const int64_t left = std::max<int64_t>(0, deleteTick - ServerNow());
    const int64_t days = left / kTicksPerDay;
    const int64_t hours = left % kTicksPerDay / kTicksPerHour;
    const int64_t minutes = left % kTicksPerHour / kTicksPerMinute;
    const int64_t seconds = left % kTicksPerMinute / kTicksPerSecond;
    // From one day up, minutes and seconds are dropped: 1 day, 5 hours and 40 minutes passes 1 and
    // 5.
    if (days >= 1) return LocalString::Get("UIPopUpPostTime03", days, hours);
    // Below a day the hours are rounded up when whole minutes remain: 3 hours 20 minutes passes 4,
    // and 23 hours 10 minutes passes 24 without switching to the day form. Left-over seconds alone
    // do not round, so 3 hours and 30 seconds stays 3.
    if (hours >= 1) return LocalString::Get("UIPopUpPostTime02", hours + (minutes > 0 ? 1 : 0));
    // Seconds round up to a minute, so a mail with 30 seconds left shows 1 and 0 appears only when
    // less than a second is left.
    return LocalString::Get("UIPopUpPostTime01", minutes + (seconds > 0 ? 1 : 0));
}

// ---------------------------------------------------------------------------------------------------------------
// Reward slots

bool MailRewardSlots::Fill(const MailInfo& mail, const Color* countColor) const {
    const std::vector<ItemType> entries = mail.GetRewardItemType();
    // The loop runs over the slots, not the rewards. With five slots and two rewards, slots 0 and
    // 1 are filled and 2 to 4 are hidden; with more rewards than slots the surplus is not drawn.
    for (size_t i = 0; i < icons.size(); ++i) {
        const bool shown = i < entries.size();
        if (backgrounds.at(i)) backgrounds.at(i)->SetActive(shown);
        if (icons.at(i)) icons.at(i)->GetNode()->SetActive(shown);
        if (counts.at(i)) counts.at(i)->GetNode()->SetActive(shown);
        if (!shown) continue;
        const ItemType& entry = entries.at(i);
        int iconID = 0;
        // Fish have their own table, so the category has to be checked before the id is looked up.
        // An id missing from its table is logged and leaves iconID at 0, which skips the sprite
        // change below.
        if (entry.m_eItemCategory == Define_UI::eItemCategory::Fish) {
            if (const auto fish = Framework::GetTable<FishTable>()->GetData(entry.m_nID)) {
                iconID = fish->iconID;
            } else {
                Logger::Error("cant find data in Fish TABLE : ID - {0}", entry.m_nID);
            }
        } else if (const auto item = Framework::GetTable<Items_Table>()->GetData(entry.m_nID)) {
            iconID = item->iconID;
        } else {
            Logger::Error("cant find data in Item TABLE : ID - {0}", entry.m_nID);
        }
        if (iconID != 0 && icons.at(i)) icons.at(i)->SetSprite(NN::GUI::GetIconSprite(iconID));
        if (counts.at(i)) {
            counts.at(i)->SetText(CountText(entry.m_nCount));
            // The detail panel passes null and keeps the text colour it already has; the mail line
            // passes a colour that depends on whether the mail can be deleted.
            if (countColor) counts.at(i)->SetColor(*countColor);
        }
    }
    return !entries.empty();
}

void MailRewardSlots::HideAll() const {
    for (size_t i = 0; i < icons.size(); ++i) {
        if (backgrounds.at(i)) backgrounds.at(i)->SetActive(false);
        if (icons.at(i)) icons.at(i)->GetNode()->SetActive(false);
        if (counts.at(i)) counts.at(i)->GetNode()->SetActive(false);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Detail panel

NEROVA_DESCRIBE(UIMailDetailInfo,
                FIELDS(m_goRewardArea, m_goRewardGetBtn, m_goRewardDisableCover, m_txtTitle, m_txtMsg, m_arrRewardIcons,
                       m_arrRewardIconBgs, m_arrRewardCnts, m_cUIMailManageWindow),
                METHODS(OnClickBtnGetReward));
NEROVA_COMPONENT(UIMailDetailInfo);

void UIMailDetailInfo::_OnAwake() {
    MonoBase::_OnAwake();
    m_cUserInfo = UserDB();
    m_cUserAccountSystem = UserAccountSys();
    m_cNetSystem = m_cGameNetSystem = GameNetworkSystem::Get();
}

void UIMailDetailInfo::_OnStart() {
    _AddEventListener();
}

void UIMailDetailInfo::_OnAddEventListener() {
    // There is a single OnEventNet_Result in this class, so the packet type follows from the
    // member pointer. The window has two overloads and must name them with casts.
    m_Replies.Listen(this, &UIMailDetailInfo::OnEventNet_Result);
}

void UIMailDetailInfo::_OnRemoveEventListener() {
    m_Replies.StopAll();
}

void UIMailDetailInfo::SetData(int mailID) {
    m_nMailID = mailID;
    UpdateUI();
}

void UIMailDetailInfo::UpdateUI() {
    const auto mail = FindMail(m_nMailID);
    // The panel keeps its previous content when the mail is no longer in the model. Whoever
    // removes a mail therefore calls SelectMail(0) to hide the panel.
    if (!mail) return;
    m_txtTitle->SetText(mail->m_strTitle);
    // A mail that cannot be deleted has no meaningful countdown, so its last line is left empty.
    const std::string remain = mail->m_isDeletable ? MailRemainTimeText(mail->m_lDeleteTime) : std::string();
    m_txtMsg->SetText(STD::Format("{0}\n\n\n<align=\"right\">{1}\n{2}", mail->m_strMsg, mail->m_strSender, remain));
    const MailRewardSlots slots = Slots();
    // Slot arrays of unequal length would be read past the end of the shorter ones; the panel then leaves its rewards
    // as they were, as a line does.
    if (m_arrRewardIcons.size() != m_arrRewardIconBgs.size() || m_arrRewardIcons.size() != m_arrRewardCnts.size()) {
        Logger::Error(
            "RewardIcon scenenode count and RewardCount scenenode Count or RewardIconBg scenenode count is different");
        return;
    }
    const bool hasRewards = slots.Fill(*mail, nullptr);
    m_goRewardArea->SetActive(hasRewards);
    if (!hasRewards) return;
    // Cover and button are opposites: a collected mail shows the cover, an uncollected one the
    // button. Both are left alone when there are no rewards, because the area that was just
    // switched off is about rewards alone.
    m_goRewardDisableCover->SetActive(mail->m_isReceived);
    m_goRewardGetBtn->SetActive(!mail->m_isReceived);
}

void UIMailDetailInfo::OnClickBtnGetReward() {
    const auto mail = FindMail(m_nMailID);
    if (!mail) return;
    // The mail has expired once its delete time is equal to or before the server time. It is then
    // dropped from the local model and no reward request is sent.
    if (mail->m_lDeleteTime - ServerNow() < 1) {
        Notice("AlertMessagePostRefreshError");
        Mails()->RemoveMail(m_nMailID);
        if (m_cUIMailManageWindow) {
            // The list is rebuilt after the removal so that its records no longer contain this id;
            // SelectMail(0) then hides the panel.
            m_cUIMailManageWindow->ResetListItem();
            m_cUIMailManageWindow->SelectMail(0);
        }
        return;
    }
    const auto accounts = UserAccountSys();
    // Every reward that goes to storage must fit before anything is requested. The first one that
    // fails the space check stops the whole collection, so a mail is not collected in part. Each
    // reward is checked on its own, not as a running sum.
    for (const RewardInfo& reward : mail->m_lstRewards) {
        if (!NeedsStorage(reward.m_nID)) continue;
        if (accounts && !accounts->CheckStoreSpace(true, true, reward.m_nID, reward.m_nCount)) return;
    }
    ReqMailReward();
}

void UIMailDetailInfo::ReqMailReward() {
    if (Checker::Assert(static_cast<bool>(GameNetworkSystem::Get()))) QueuePacket<PostBoxRewardSendPacket>(m_nMailID);
}

void UIMailDetailInfo::OnEventNet_Result(const Ref<PostBoxRewardRecvPacket>& reply) {
    const auto account = UserAccount();
    const auto accounts = UserAccountSys();
    const auto house = UserDB()->userHouseModel;
    RewardMap rewards;
    auto& items = rewards.Get(eItemResult::Item);
    // The reply carries new totals, not amounts gained, so the gain is the total minus what is
    // held now: holding 120 coral and receiving 150 shows 30. Equal or lower totals add no entry
    // to the result.
    const auto gain = [&](int itemID, int total, int held) {
        if (total - held > 0) items[itemID] = total - held;
    };
    // Each gain has to be worked out before the matching setter runs. Once the account holds the
    // new total the difference is 0 and the reward would be missing from the result window.
    gain(ItemId::kLife, reply->Life, account->userLife);
    accounts->SetUserLife(reply->Life);
    gain(ItemId::kNerovaCash, reply->NerovaCash, account->userCash);
    accounts->SetUserCash(reply->NerovaCash);
    gain(ItemId::kAO, reply->AO, account->userNerovaOrganic);
    accounts->SetUserAO(reply->AO);
    gain(ItemId::kCoral, reply->Coral, account->userCoral);
    accounts->SetUserCoral(reply->Coral);
    gain(ItemId::kSeaweed, reply->Seaweed, account->userSeaweeds);
    accounts->SetUserSeaweed(reply->Seaweed);
    for (const Protocol::Item2& item : reply->Items) {
        // The stack is also a total, so the stored count is read first and then overwritten, not
        // added to.
        gain(item.itemid(), item.stack(), house->Get_Storage_Item_TIDCount(item.itemid()));
        house->Set_Storage_Item_Count(item.itemid(), item.stack());
    }
    for (const Protocol::Fish& fish : reply->Fishes) {
        rewards.Get(eItemResult::Fish)[fish.fishid()] = 1;
        house->AddFish(fish.fishid(), fish.fishuid(), fish.status(), fish.acquiretime(), fish.growthlevel(),
                       fish.growthexp(), fish.growthtime(), fish.islock() == 1, 10, true);
    }
    // The result window's backdrop keeps the list from being tapped, so the mail shown when it closes is the one
    // that was collected.
    const Handle<UIMailDetailInfo> self(this);
    if (const Handle<PopupUI> result =
            ShowWindow("UIItemresultWindow", {MakeRef<RewardMap>(rewards), eResultOpenType::None})) {
        // The callback runs later, when the result window hides, so it goes through a handle and
        // stops if the panel no longer exists. It marks the mail collected, redraws the panel with
        // its cover, and then refreshes the list so the line loses its reward slots.
        result->SetHidePopupAction({this, [self](Handle<PopupUI>) {
                                        if (!self) return;
                                        if (const auto mail = FindMail(self->m_nMailID)) mail->m_isReceived = true;
                                        self->UpdateUI();
                                        if (self->m_cUIMailManageWindow) self->m_cUIMailManageWindow->RefreshCells();
                                    }});
    }
    // This comes after the account setters so that the currency display reads the new balances.
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto money = page->GetUserDataWindow()) money->UpdateUserDataUI();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Mail line

NEROVA_DESCRIBE(UIListItemMail,
                FIELDS(m_goSelected, m_goNewIcon, m_goCloseMailIcon, m_goOpenMailIcon, m_goDontDelCloseMailIcon,
                       m_goDontDelOpenMailIcon, m_txtTitle, m_txtRemainTime, m_arrRewardIcons, m_arrRewardIconBgs,
                       m_arrRewardCnts, m_cNormalMailFontColor, m_cConfirmMailFontColor, m_cNonDeletableMailFontColor),
                METHODS(OnClickMailListItem));
NEROVA_COMPONENT(UIListItemMail);

void UIListItemMail::_OnAwake() {
    UIGridItemObject::_OnAwake();
    m_cUIEventInteractiveSystem = UIBus();
    m_cUserInfo = UserDB();
}

void UIListItemMail::_OnStart() {
    if (m_isListening) return;
    // If the event system is not available yet, the flag stays false and _OnDestroy has nothing to
    // remove.
    if (const auto events = UIEvents()) {
        events->Event_SelectMailListItem.Add(this, &UIListItemMail::OnEvent_SelectMailListItem);
        m_isListening = true;
    }
}

void UIListItemMail::_OnDestroy() {
    if (const auto events = UIEvents(); events && m_isListening) {
        events->Event_SelectMailListItem.Remove(this, &UIListItemMail::OnEvent_SelectMailListItem);
    }
    m_isListening = false;
    UIGridItemObject::_OnDestroy();
}

void UIListItemMail::ScrollCellContent(const Value& value) {
    const auto record = value.TryGet<UIMailListItemInfo>();
    // A value of another type is ignored, and the line keeps the record it had.
    if (!record) return;
    if (const Handle<Node> area = GetNode()->Find("BtnArea")) {
        if (const auto button = area->GetComponentInChildren<Button>(); button && !button->IsInteractable()) {
            button->SetInteractable(true);
        }
    }
    // The record has to be stored before the redraw, which finds both the mail and the window
    // through it.
    m_cUIMailListItemInfo = *record;
    UpdateUI();
}

// Exactly one of the four icons is active. A mail that cannot be deleted and has been opened, for
// example, shows m_goDontDelOpenMailIcon and hides the other three.
void UIListItemMail::ShowEnvelope(const MailInfo& mail, bool opened) {
    m_goCloseMailIcon->SetActive(mail.m_isDeletable && !opened);
    m_goOpenMailIcon->SetActive(mail.m_isDeletable && opened);
    m_goDontDelCloseMailIcon->SetActive(!mail.m_isDeletable && !opened);
    m_goDontDelOpenMailIcon->SetActive(!mail.m_isDeletable && opened);
}

void UIListItemMail::UpdateUI() {
    // Checked first, because Fill reads all three arrays by the index of the icons. On a mismatch
    // the entire line is left as it was, whereas the panel still updates its texts.
    if (m_arrRewardIcons.size() != m_arrRewardIconBgs.size() || m_arrRewardIcons.size() != m_arrRewardCnts.size()) {
        Logger::Error(
            "RewardIcon scenenode count and RewardCount scenenode Count or RewardIconBg scenenode count is different");
        return;
    }
    const auto mail = FindMail(m_cUIMailListItemInfo.m_nMailID);
    if (!mail) return;
    m_goNewIcon->SetActive(mail->isNew);
    m_txtTitle->SetText(mail->m_strTitle);
    m_txtRemainTime->SetText(MailRemainTimeText(mail->m_lDeleteTime));
    m_txtRemainTime->GetNode()->SetActive(mail->m_isDeletable);
    const bool opened = IsOpened(mail->m_nID);
    ShowEnvelope(*mail, opened);

    const MailRewardSlots slots{m_arrRewardIcons, m_arrRewardIconBgs, m_arrRewardCnts};
    const Color& countColor = mail->m_isDeletable ? m_cNormalMailFontColor : m_cNonDeletableMailFontColor;
    // Fill runs for collected mails too, since its result tells whether the mail has rewards at
    // all. The slots are hidden again afterwards if they were collected.
    const bool hasRewards = slots.Fill(*mail, &countColor);
    // What counts as done depends on the mail: with rewards it must be collected, without them it
    // is enough to have been opened. An opened mail with uncollected rewards therefore keeps the
    // normal colour.
    const bool confirmed = hasRewards ? mail->m_isReceived : opened;
    if (!hasRewards || mail->m_isReceived) slots.HideAll();

    Color textColor = confirmed ? m_cConfirmMailFontColor : m_cNormalMailFontColor;
    // This comes after the choice above so that it wins: a mail that cannot be deleted keeps its
    // own colour even when it is done with.
    if (!mail->m_isDeletable) textColor = m_cNonDeletableMailFontColor;
    m_txtTitle->SetColor(textColor);
    m_txtRemainTime->SetColor(textColor);
    const Handle<UIMailManageWindow>& window = m_cUIMailListItemInfo.m_cUIMailMngWindow;
    // Selection is read from the window, not kept in the line, because a line can be given another
    // mail while scrolling.
    m_goSelected->SetActive(window && window->SelectMailID() == mail->m_nID);
}

void UIListItemMail::OnClickMailListItem() {
    const int mailID = m_cUIMailListItemInfo.m_nMailID;
    if (const auto events = UIEvents()) {
        const auto payload = MakeRef<UIEvent::SelectMailListItem>();
        payload->m_nMailID = mailID;
        events->Send_Event_SelectMailListItem(payload);
    }
    // Opened state and envelope are set here as well as through the event, so the tapped line
    // changes even when there is no event system.
    MarkOpened(mailID);
    if (const auto mail = FindMail(mailID)) {
        ShowEnvelope(*mail, true);
        mail->isNew = false;
    }
    m_goNewIcon->SetActive(false);
}

void UIListItemMail::OnEvent_SelectMailListItem(const Ref<UIEvent::SelectMailListItem>& data) {
    if (!data) return;
    const bool mine = data->m_nMailID == m_cUIMailListItemInfo.m_nMailID;
    if (mine && m_cUIMailListItemInfo.m_cUIMailMngWindow) {
        // The event reaches every subscribed line, and the id test makes the line that shows the
        // mail pass it on to the window. Lines showing other mails just drop their highlight.
        m_cUIMailListItemInfo.m_cUIMailMngWindow->SelectMail(data->m_nMailID);
    }
    m_goSelected->SetActive(mine);
}

// ---------------------------------------------------------------------------------------------------------------
// Window

NEROVA_DESCRIBE(UIMailManageWindow,
                FIELDS(m_goEmptyState, m_goGetMailState, m_cUIMailDetailInfo, m_cScrollRect, m_cAnimator),
                METHODS(OnClickBtnAllMailRemove, OnClickBtnClose));
NEROVA_COMPONENT(UIMailManageWindow);

void UIMailManageWindow::OnCreate() {
    PopupUI::OnCreate();
    m_cNetSystem = m_cGameNetSystem = GameNetworkSystem::Get();
    m_cUserInfo = UserDB();
    if (m_cUserInfo) m_cUserMailInfo = m_cUserInfo->m_cMailModel;
}

void UIMailManageWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    // The list is not built here. Initialize fills it when the reply arrives.
    ReqMailList();
}

void UIMailManageWindow::Open(const Values&) {
    // No mail is chosen on opening, so the panel stays hidden until SelectMail gets an id of 1 or
    // more.
    m_cUIMailDetailInfo->GetNode()->SetActive(false);
}

void UIMailManageWindow::AddEventListener() {
    using OnList = void (UIMailManageWindow::*)(const Ref<PostBoxListRecvPacket>&);
    using OnDelete = void (UIMailManageWindow::*)(const Ref<PostBoxDeleteRecvPacket>&);
    // Both handlers share one name, so the casts are needed to pick the overload that belongs to
    // each packet.
    ListenFor<PostBoxListRecvPacket>(static_cast<OnList>(&UIMailManageWindow::OnEventNet_Result));
    ListenFor<PostBoxDeleteRecvPacket>(static_cast<OnDelete>(&UIMailManageWindow::OnEventNet_Result));
}

void UIMailManageWindow::ReqMailList() {
    if (Checker::Assert(static_cast<bool>(GameNetworkSystem::Get()))) QueuePacket<PostBoxListSendPacket>();
}

void UIMailManageWindow::ReqMailDelete(const std::vector<int>& postIDs) {
    if (Checker::Assert(static_cast<bool>(GameNetworkSystem::Get()))) QueuePacket<PostBoxDeleteSendPacket>(postIDs);
}

std::vector<UIListItemMail::UIMailListItemInfo> UIMailManageWindow::ListRecords() {
    std::vector<UIListItemMail::UIMailListItemInfo> records;
    // The records follow the iteration order of the mail model, and no sorting takes place here.
    for (const auto& [mailID, mail] : Mails()->m_dicMails)
        records.push_back({Handle<UIMailManageWindow>(this), mailID});
    return records;
}

// Chooses between the empty and the filled state from the number of mails in the model, so the
// reply's mails must be added before it runs.
void UIMailManageWindow::Initialize() {
    const int count = static_cast<int>(Mails()->m_dicMails.count());
    m_goEmptyState->SetActive(count < 1);
    m_goGetMailState->SetActive(count > 0);
    m_cUIMailDetailInfo->GetNode()->SetActive(false);
    if (count > 0) CreateListItem();
}

void UIMailManageWindow::CreateListItem() {
    const auto records = ListRecords();
    m_cScrollRect->SetItems(records);
    m_cScrollRect->SetTotalCount(static_cast<int>(records.size()));
    m_cScrollRect->RefillCells();
}

// Used after mails were removed or added while the list is up. It hands over new records like
// CreateListItem, but ends in RefreshCells instead of RefillCells.
void UIMailManageWindow::ResetListItem() {
    const auto records = ListRecords();
    m_cScrollRect->SetItems(records);
    m_cScrollRect->SetTotalCount(static_cast<int>(records.size()));
    m_cScrollRect->RefreshCells();
}

// Enough when a mail changed but the set of ids did not, as after collecting rewards; the existing
// records are still valid then.
void UIMailManageWindow::RefreshCells() {
    m_cScrollRect->RefreshCells();
}

void UIMailManageWindow::SelectMail(int mailID) {
    m_nSelectMailID = mailID;
    // Callers pass 0 to clear the selection, which hides the panel and marks nothing as opened.
    if (mailID < 1) {
        m_cUIMailDetailInfo->GetNode()->SetActive(false);
        return;
    }
    m_cUIMailDetailInfo->GetNode()->SetActive(true);
    m_cUIMailDetailInfo->SetData(mailID);
    if (m_cAnimator) m_cAnimator->SetTrigger("ReSelect");
    MarkOpened(mailID);
}

void UIMailManageWindow::OnClickBtnAllMailRemove() {
    const auto popups = SystemPopupManager::Inst();
    if (!popups) return;
    const Handle<UISystemPopup> popup =
        popups->ShowSystemPopupUI(UISystemPopup::PopupType::TwoButton, LocalString::Get("UIPopUpPostDeleteCheckTitle"),
                                  LocalString::Get("UIPopUpPostDeleteCheckDesc"));
    if (!popup) return;
    // The ids are gathered when the player confirms, not when the popup opens, so the list matches
    // the model at that moment. A mail qualifies if it is deletable, marked received and opened; a
    // mail with uncollected rewards stays.
    popup->SetOnClickButtonAction({this, [this](UISystemPopup::ButtonType button) {
                                       if (button != UISystemPopup::ButtonType::Confirm) return;
                                       std::vector<int> done;
                                       for (const auto& [mailID, mail] : Mails()->m_dicMails) {
                                           if (mail->m_isDeletable && mail->m_isReceived && IsOpened(mailID))
                                               done.push_back(mailID);
                                       }
                                       ReqMailDelete(done);
                                   }});
}

void UIMailManageWindow::OnClickBtnClose() {
    Hide();
    Close();
}

void UIMailManageWindow::Close() {
    // Closing the box ends the new state of every mail, including those that were not opened.
    for (const auto& [mailID, mail] : Mails()->m_dicMails) mail->isNew = false;
    // Writes out the opened ids collected while the window was up; the list reply handler loads
    // them again.
    if (const auto local = LocalDataManager::Instance()) local->SaveMailOpenList();
    if (const auto hub = InputHub()) hub->Send_MenuCloseEvent(Define_UI::eMenu::Mail, false);
    m_nSelectMailID = 0;
}

void UIMailManageWindow::OnEventNet_Result(const Ref<PostBoxListRecvPacket>& reply) {
    // Loaded before Initialize, because the lines ask IsOpened as they draw.
    if (const auto local = LocalDataManager::Instance()) local->LoadMailOpenList();
    const auto mails = Mails();
    for (const Protocol::Post& post : reply->Posts) {
        // Known mails are kept as they are, so the local isNew and m_isReceived values survive a
        // repeated list request. Mails absent from the reply are not removed here.
        if (!mails->m_dicMails.ContainsKey(post.postid())) mails->AddMail(post.postid(), MakeRef<MailInfo>(post));
    }
    Initialize();
}

void UIMailManageWindow::OnEventNet_Result(const Ref<PostBoxDeleteRecvPacket>& reply) {
    const auto mails = Mails();
    std::vector<int> gone;
    for (const auto& [mailID, mail] : mails->m_dicMails) {
        // The reply lists the mails that remain, not the deleted ones. With 3, 5 and 8 held and 5,
        // 8 and 9 in the reply, 3 is removed and 9 is added.
        const bool kept = std::ranges::any_of(reply->Posts, [&](const auto& post) { return post.postid() == mailID; });
        if (!kept) gone.push_back(mailID);
    }
    // Removal waits until the loop over the model has finished, since erasing entries while
    // iterating could invalidate the iteration.
    for (const int mailID : gone) mails->RemoveMail(mailID);
    for (const Protocol::Post& post : reply->Posts) {
        if (!mails->m_dicMails.ContainsKey(post.postid())) mails->AddMail(post.postid(), MakeRef<MailInfo>(post));
    }
    // The selection is cleared before the list refreshes, so no line is drawn as selected from the
    // old id.
    SelectMail(0);
    ResetListItem();
    Notice("UIPopUpPostDeleteResult");
}

}  // namespace Game
