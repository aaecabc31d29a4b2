// The post box: the list of mails, the detail of the one chosen, collecting its rewards and deleting the mails that
// are done with.
#pragma once

#include <vector>

#include "net/reply_listener.h"
#include "packets/postbox_packets.h"
#include "ui/bus/ui_event.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Animator;
class Image;
class RecycledList;
class Text;
}  // namespace Platform

namespace Game {

class MailDataModel;
struct MailInfo;
class UIMailManageWindow;

// The remaining time of a mail as it is written in the list and the detail.
std::string MailRemainTimeText(int64_t deleteTick);

// Reward slots, shared by the mail line and the detail panel. False when the template's arrays differ in length.
struct MailRewardSlots {
    // The caller must make sure the three arrays have equal length. Pass null for countColor to
    // leave the colour of the count texts unchanged.
    bool Fill(const MailInfo& mail, const Color* countColor) const;
    void HideAll() const;

    // The three arrays are parallel: one index addresses the icon, background and count of the
    // same slot.
    std::vector<Handle<Image>> icons;
    std::vector<Handle<Node>> backgrounds;
    std::vector<Handle<Text>> counts;
};

// Detail view of a single mail, found by its id in the shared mail model. The window drives it
// through SetData, and it reports back through m_cUIMailManageWindow when the list has to change.
class UIMailDetailInfo : public MonoBase {
public:
    static void Describe(Type<UIMailDetailInfo>& type);

    void SetData(int mailID);
    // Redraws from the model without changing the chosen id, so it can be called again after the
    // mail's state changes.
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
    Handle<UIMailManageWindow> m_cUIMailManageWindow;

protected:
    void _OnStart() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void ReqMailReward();
    void OnEventNet_Result(const Ref<PostBoxRewardRecvPacket>& reply);
    // Built anew on each call from copies of the handle arrays, so the result does not follow
    // later changes to those arrays.
    MailRewardSlots Slots() const { return {m_arrRewardIcons, m_arrRewardIconBgs, m_arrRewardCnts}; }

    // 0 until SetData has been called.
    int m_nMailID = 0;
    ReplyListener m_Replies;
};

class UIListItemMail : public UIGridItemObject {
public:
    // The record a list line receives through ScrollCellContent. It carries the id instead of the
    // mail, so it stays small and cannot hold outdated mail data.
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
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void OnEvent_SelectMailListItem(const Ref<UIEvent::SelectMailListItem>& data);
    // Takes the opened state as an argument, so a tapped line can show the open envelope without
    // asking the local model.
    void ShowEnvelope(const MailInfo& mail, bool opened);

    UIMailListItemInfo m_cUIMailListItemInfo;
    // Guards against subscribing twice and against removing a subscription that was never made.
    bool m_isListening = false;
};

class UIMailManageWindow : public PopupUI {
public:
    static void Describe(Type<UIMailManageWindow>& type);

    // An id below 1 clears the selection and hides the detail panel.
    void SelectMail(int mailID);
    int SelectMailID() const { return m_nSelectMailID; }
    // Builds new records from the model; RefreshCells redraws with the records already set, so it
    // does not suit a changed set of mails.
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
    void OnMailList(const Ref<PostBoxListRecvPacket>& reply);
    void OnMailDelete(const Ref<PostBoxDeleteRecvPacket>& reply);

    // 0 stands for no selection, and closing the window returns to it.
    int m_nSelectMailID = 0;
};

}  // namespace Game
