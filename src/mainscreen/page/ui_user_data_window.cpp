#include "mainscreen/page/ui_user_data_window.h"

#include "data/player/account_model.h"
#include "data/tables/exp_level_table.h"
#include "features/events/noti/noti_point_system.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_global_panel.h"
#include "platform/canvas/text.h"
#include "platform/scene/type.h"
#include "ui/widgets/counters/ui_score_object.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

void Show(const Handle<UIScoreObject>& counter, int64_t current, int64_t limit) {
    if (counter) counter->Initialize(current, limit, false);
}

}  // namespace

void UIUserDataWindow::Describe(Type<UIUserDataWindow>& type) {
    type.Field("userLevel", &UIUserDataWindow::userLevel)
        .Field("expScore", &UIUserDataWindow::expScore)
        .Field("heartScore", &UIUserDataWindow::heartScore)
        .Field("cashScore", &UIUserDataWindow::cashScore)
        .Field("aoScore", &UIUserDataWindow::aoScore)
        .Field("coralScore", &UIUserDataWindow::coralScore)
        .Field("seaweedsScore", &UIUserDataWindow::seaweedsScore)
        .Field("fishairScore", &UIUserDataWindow::fishairScore)
        .Field("usableairScore", &UIUserDataWindow::usableairScore)
        .Field("cleanScore", &UIUserDataWindow::cleanScore)
        .Field("decoPointScore", &UIUserDataWindow::decoPointScore)
        .Field("uiBuffObject", &UIUserDataWindow::uiBuffObject)
        .Field("attendRedDot", &UIUserDataWindow::attendRedDot)
        .Field("sideMenuRedDot", &UIUserDataWindow::sideMenuRedDot)
        .Field("DropMenuOn", &UIUserDataWindow::DropMenuOn)
        .Field("DropMenuOff", &UIUserDataWindow::DropMenuOff)
        .Method("OnClickBtnFishManager", &UIUserDataWindow::OnClickBtnFishManager)
        .Method("OnClickShowDropMenuOn", &UIUserDataWindow::OnClickShowDropMenuOn)
        .Method("OnClickShowDropMenuOff", &UIUserDataWindow::OnClickShowDropMenuOff);
}
NEROVA_COMPONENT(UIUserDataWindow);

void UIUserDataWindow::_OnOpen() {
    UIWindow::_OnOpen();
    UpdateUserDataUI();
}

void UIUserDataWindow::UpdateUserDataUI() {
    UpdateExpCount();
    UpdateLifeCount();
    UpdateCashCount();
    UpdateCoralCount();
    UpdateAOCount();
    UpdateSeaweedsCount();
    UpdatefishAirCount();
    UpdateusableAirCount();
    UpdateCleanCount();
    UpdateDecoCount();
    UpdateUIBuff();
    if (userLevel) userLevel->SetText(std::to_string(UserAccount()->userLv));
}

void UIUserDataWindow::UpdateExpCount() {
    const auto account = UserAccount();
    const auto levels = Framework::GetTable<ExpLevelTable>();
    const auto row = levels ? levels->GetExpLevelData(account->userLv) : nullptr;
    if (!row) return;
    Show(expScore, account->userExp, row->exp);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto panel = page->GetGlobalPanel()) panel->UpdateUI();
    }
}

void UIUserDataWindow::UpdateLifeCount() {
    Show(heartScore, UserAccount()->userLife, UserAccount()->userLifeLimit);
}

void UIUserDataWindow::UpdateCashCount() {
    Show(cashScore, UserAccount()->userCash, UserAccount()->userCashLimit);
}

void UIUserDataWindow::UpdateAOCount() {
    Show(aoScore, UserAccount()->userNerovaOrganic, UserAccount()->userNerovaOrganicLimit);
}

void UIUserDataWindow::UpdateCoralCount() {
    Show(coralScore, UserAccount()->userCoral, UserAccount()->userCoralLimit);
}

void UIUserDataWindow::UpdateSeaweedsCount() {
    Show(seaweedsScore, UserAccount()->userSeaweeds, UserAccount()->userSeaweedsLimit);
}

void UIUserDataWindow::UpdatefishAirCount() {
    Show(fishairScore, UserAccount()->fishAir, UserAccount()->userAirMaxLimit);
}

void UIUserDataWindow::UpdateusableAirCount() {
    Show(usableairScore, UserAccount()->userEnableAirCount(), UserAccount()->userAirMaxLimit);
}

void UIUserDataWindow::UpdateCleanCount() {
    Show(cleanScore, UserAccount()->userClean(), UserAccount()->userClenMaxLimit);
    if (cleanScore) cleanScore->UpdateCleanColor();
}

void UIUserDataWindow::UpdateDecoCount() {
    Show(decoPointScore, UserAccount()->userDecoPoint, UserAccount()->userDecoPointLimit);
}

void UIUserDataWindow::UpdateUIBuff() {
    const eBuffKindType kinds[] = {eBuffKindType::Event, eBuffKindType::Item, eBuffKindType::Special};
    for (size_t index = 0; index < uiBuffObject.size() && index < std::size(kinds); ++index) {
        if (uiBuffObject[index]) uiBuffObject[index]->SetActive(!UserAccount()->GetBuffKind(kinds[index]).empty());
    }
}

void UIUserDataWindow::CheckRedDot() {
    const auto marks = NotiPointSystem::Get();
    if (attendRedDot) attendRedDot->SetActive(marks && marks->isAttendaceRedPoint());
    if (sideMenuRedDot) sideMenuRedDot->SetActive(marks && marks->isSideMenuRedPoint());
}

void UIUserDataWindow::ShowCleanSpeechBubble(int nBeforeCnt, int nAfterCnt) {
    // TODO(data): with UserAccountSystem's GetCleanState of both counts, a change from Warning to Normal shows
    // "UITooltipEnvironmentRecoveryNormal" and from Danger to Warning "UITooltipEnvironmentRecoveryWarning" in the
    // clean speech bubble with its effect, hidden again after the constant EnvironmentNotiTime seconds.
    (void)nBeforeCnt;
    (void)nAfterCnt;
}

void UIUserDataWindow::OnClickShowDropMenuOn() {
    if (DropMenuOn) DropMenuOn->SetActive(true);
    if (DropMenuOff) DropMenuOff->SetActive(false);
    // TODO(events): refresh the attendance red dot.
}

void UIUserDataWindow::OnClickShowDropMenuOff() {
    if (DropMenuOff) DropMenuOff->SetActive(true);
    if (DropMenuOn) DropMenuOn->SetActive(false);
    // TODO(events): refresh the side-menu red dot.
}

void UIUserDataWindow::OnClickBtnFishManager() {
    ShowWindow("UIObjectManageWindow");
}

}  // namespace Game
