/*
 * Fills a reusable message box and reports the pressed button to an action given by the caller.
 * Open drops the last action and lets ShowPopup choose the buttons by type; the Set methods then
 * adjust the box and return it for chaining, so they have to follow Open. For a timed finish, a
 * routine works out the price again once a second from the end time and the total time. A button
 * press runs the action while the box is still up and hides it afterwards.
 */
#include "ui/window/ui_system_popup.h"

#include "data/player/user_database.h"
#include "data/util/gui.h"
#include "data/util/skip_costs.h"
#include "field/entities/models/environment_model.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/window/advert_offer.h"

namespace Game {

using enum UISystemPopup::ButtonType;

NEROVA_DESCRIBE(UISystemPopup,
                FIELDS(titleText, bodyText, m_txtExtraText, cashText, m_txtAdDecreaseTime, m_txtAdCount, m_imgAdGauge,
                       adSkipToolTipObj, buttons, buttonTexts, naviButtonGrid, naviButtonParents, naviButtonImage,
                       naviButtonTxt, naviButton, itemRoot, IconImage, itemText),
                METHODS(OnClickButton, OnClickClose));
NEROVA_COMPONENT(UISystemPopup);

void UISystemPopup::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userDB = UserDB();
}

void UISystemPopup::Open(const Values& values) {
    // The action of a box that was dismissed must not answer the next message.
    clickOKButtonAction = nullptr;
    // Opened without values, the box keeps its last texts and buttons and loses just its action.
    if (values.IsEmpty()) return;
    const auto text = [&](size_t position) { return values.GetOr<std::string>(position, ""); };
    naviButtonGrid->SetActive(false);
    ShowPopup(values.Get<PopupType>(0), text(1), text(2), text(3), values.GetOr(4, 0), text(5));
    // These defaults undo what an earlier message may have changed. They come after ShowPopup and
    // before the caller's own Set calls, which can override them.
    m_txtExtraText->GetNode()->SetActive(false);
    cashText->SetColor(Color::White());
    SetLabel(Cash, LocalString::Get("UiCommonImmediatelyComplete"));
}

Handle<UISystemPopup> UISystemPopup::ShowPopup(PopupType type, const std::string& title, const std::string& body,
                                               const std::string& oneButtonText, int iconID,
                                               const std::string& itemDesc) {
    currPopupType = type;
    SetTexts(title, body);
    cashText->SetText("");
    adSkipToolTipObj->SetActive(type == PopupType::InstantComplete && AdvertOffer::HasSkipTicket());
    // An icon number of 0 stands for no item, and the whole item part is then hidden.
    itemRoot->SetActive(iconID != 0);
    if (iconID != 0) {
        IconImage->GetNode()->Parent()->SetActive(true);
        IconImage->SetSprite(GUI::GetIconSprite(iconID));
        itemText->SetText(itemDesc);
    }

    if (type == PopupType::OneButton) {
        ShowButtons({Confirm});
        SetLabel(Confirm, oneButtonText.empty() ? LocalString::Get("UiCommonOk") : oneButtonText);
    } else if (type == PopupType::InstantComplete) {
        ShowButtons({Cash, Ad});
    } else {
        // TwoButton gives Confirm and Close, and the remaining types give Cash and Close. The
        // Confirm label is set in both cases, even where that button is hidden.
        ShowButtons({type == PopupType::TwoButton ? Confirm : Cash, Close});
        SetLabel(Confirm, LocalString::Get("UiCommonYes"));
        SetLabel(Close, LocalString::Get("UiCommonNo"));
    }
    // A price routine left from an earlier message would go on writing its price over this one's
    // cash text.
    StopAllRoutines();
    return this;
}

void UISystemPopup::SetTexts(const std::string& title, const std::string& body) {
    titleText->SetText(title);
    bodyText->SetText(body);
}

void UISystemPopup::ShowButtons(std::initializer_list<ButtonType> shown) {
    // Going through the four buttons, not just the wanted ones, hides those that the last message
    // showed. For {Cash, Ad}, Confirm and Close are switched off.
    for (const ButtonType button : {Confirm, Cash, Ad, Close}) {
        buttons.at(ToInt(button))->SetActive(std::ranges::count(shown, button) > 0);
    }
}

void UISystemPopup::SetLabel(ButtonType button, const std::string& text) {
    buttonTexts.at(ToInt(button))->SetText(text);
}

Handle<UISystemPopup> UISystemPopup::SetOnClickButtonAction(Action<ButtonType> action) {
    clickOKButtonAction = std::move(action);
    return this;
}

Handle<UISystemPopup> UISystemPopup::SetButtonText(const std::vector<std::string>& texts) {
    // The position in the list is the button's number, the same one that SetLabel uses. A shorter
    // list leaves the later labels alone.
    for (size_t i = 0; i < texts.size(); ++i) buttonTexts.at(i)->SetText(texts[i]);
    return this;
}

Handle<UISystemPopup> UISystemPopup::SetExtraDescText(const std::string& text) {
    // Open hides this label, so the text has to be set after the box is opened.
    m_txtExtraText->GetNode()->SetActive(true);
    m_txtExtraText->SetText(text);
    return this;
}

Handle<UISystemPopup> UISystemPopup::SetCashData(int64_t timerEnd, eConstantType type, int nTotalTime) {
    // The three values are stored first, because ShowSkipPrice and the routine read them from the
    // members.
    endTime = timerEnd;
    costType = type;
    m_nTotalTime = nTotalTime;
    // A price below 1 swaps the buttons for a single Confirm. The caller's action then gets
    // Confirm instead of Cash, so it has to accept both as a yes.
    if (ShowSkipPrice() < 1) {
        // The free finish says what it does, not what the button of an earlier message said.
        ShowButtons({Confirm});
        SetLabel(Confirm, LocalString::Get("UiCommonImmediatelyComplete"));
    }
    m_txtAdCount->SetText(AdvertOffer::CountText("UiCommonADCount01"));
    const auto minutes = Util_GameMath::CalculateAdsSkipMinute(nTotalTime);
    m_txtAdDecreaseTime->SetText(LocalString::Get("UiCommonADTimeDecrease", minutes));
    // Started last, when the values it reads are in place; ShowPopup stops it when the box gets
    // its next message.
    StartRoutine(UpdateSkipPrice());
    return this;
}

int UISystemPopup::ShowSkipPrice() {
    // Needs the user data that _OnInitialize fetched. The price follows from the time still left,
    // so it changes as the end comes nearer.
    const int64_t remaining = userDB->environmentModel->Get_RemainTicks(endTime);
    const int price = Util_GameMath::CalculateSkipCash(remaining, m_nTotalTime);
    cashText->SetText(std::to_string(price));
    return price;
}

Routine UISystemPopup::UpdateSkipPrice() {
    while (userDB->environmentModel->Get_CurrTick() < endTime) {
        // Once the price falls below 1 there is nothing more to count down; an end time of 0 makes
        // the loop's next test fail after one last wait.
        if (ShowSkipPrice() < 1) endTime = 0;
        co_await Seconds(1);
    }
}

Handle<UISystemPopup> UISystemPopup::SetCashData(const std::string& text, const std::string& btnTxt) {
    // A fixed text in place of the running price: this overload starts no routine and leaves the
    // end time alone.
    cashText->SetText(text);
    SetLabel(Cash, btnTxt);
    return this;
}

Handle<UISystemPopup> UISystemPopup::SetCleanHelpCountCharge(const std::string& titletext, const std::string& message,
                                                             int charge) {
    // Turns a box that is already open into the charge offer, so the parts of its former message
    // are hidden first.
    naviButtonGrid->SetActive(false);
    itemRoot->SetActive(false);
    ShowButtons({Cash, Ad, Close});
    m_txtAdCount->SetText(AdvertOffer::CountText("UiCommonADCount02"));
    SetLabel(Close, LocalString::Get("UiCommonNo"));
    SetLabel(Ad, LocalString::Get("UICommonWatchADDesc"));
    adSkipToolTipObj->SetActive(AdvertOffer::HasSkipTicket());
    SetTexts(titletext, message);
    // The charge is formatted as text, which picks the overload with a fixed price, and the cash
    // button becomes the Yes.
    return SetCashData(STD::Thound_Format(charge), LocalString::Get("UiCommonYes"));
}

Handle<UISystemPopup> UISystemPopup::SetNaviButtonAction(const std::vector<int>& spriteIDs,
                                                         const std::vector<std::string>& descriptions,
                                                         const std::vector<Action<>>& actions) {
    naviButtonGrid->SetActive(true);
    for (size_t slot = 0; slot < naviButtonParents.size(); ++slot) {
        // The number of sprites decides how many slots show: with four slots and two sprites, 0
        // and 1 are filled and 2 and 3 hidden. The descriptions and actions must be at least as
        // many as the filled slots, while sprites beyond the last slot are ignored.
        naviButtonParents[slot]->SetActive(slot < spriteIDs.size());
        if (slot >= spriteIDs.size()) continue;
        naviButtonImage.at(slot)->SetSprite(GUI::GetIconSprite(spriteIDs[slot]));
        naviButtonTxt.at(slot)->SetText(descriptions.at(slot));
        auto& onClick = naviButton.at(slot)->onClick;
        // The buttons are reused, so without this a click would also run the actions of earlier
        // messages.
        onClick.Clear();
        onClick.Add(actions.at(slot));
        // Closing is added beside the caller's action, so the action need not close the box
        // itself.
        onClick.Add(this, &UISystemPopup::OnClickBtnClose);
    }
    return this;
}

void UISystemPopup::OnClickButton(ButtonType index) {
    // Stored before the action runs, so that the action can already read it from the box.
    clickedType = index;
    clickOKButtonAction.RunOnce(index);
    Hide();
}

void UISystemPopup::OnClickClose() {
    // Leaves by way of Close without running the action, unlike a Close that comes through
    // OnClickButton.
    clickedType = Close;
    Hide();
}

}  // namespace Game
