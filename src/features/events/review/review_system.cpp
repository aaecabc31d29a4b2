/*
 * Puts the store rating question to the player and remembers the answer. Both milestone calls go
 * through one gate that checks the saved review data, marks the milestone as asked and opens a
 * two-button popup. A confirming answer is saved and opens the store page, and the next resume of
 * the app shows the thanks. IsReview links those last two steps and lives only in memory, while
 * the rest is kept in the saved review data.
 */
#include "features/events/review/review_system.h"

#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/game_config.h"
#include "bootstrap/config/local_data_manager.h"
#include "bootstrap/config/setting_data_model.h"
#include "data/tables/url_table.h"
#include "platform/device/device.h"
#include "platform/text/date_time.h"
#include "ui/text/local_string.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

// The device's own calendar decides what a day is here.
DateTime Today() {
    return DateTime::Now();
}

bool IsLaterDay(const DateTime& now, const DateTime& last) {
    return now.Date() > last.Date();
}

}  // namespace

Handle<ReviewSystem> ReviewSystem::Get() {
    return Framework::GetGameSystem<ReviewSystem>();
}

void ReviewSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    gameClientConfig = Framework::GetConfiguration<GameClientConfig>();
    LocalDataManager::Instance()->LoadReviewData();
    _AddEventListener();
}

void ReviewSystem::ShowReviewArea2() {
    if (gameClientConfig && gameClientConfig->reviewDataModel)
        ShowReview(gameClientConfig->reviewDataModel->alreadyArea2);
}

void ReviewSystem::ShowReviewArea3() {
    if (gameClientConfig && gameClientConfig->reviewDataModel)
        ShowReview(gameClientConfig->reviewDataModel->alreadyArea3);
}

// Takes the milestone's flag by reference, so that setting it changes the saved model itself. Both
// callers have checked the config and its review data, which are used here unchecked.
void ReviewSystem::ShowReview(bool& alreadyAsked) {
    const auto& review = *gameClientConfig->reviewDataModel;
    const DateTime now = Today();
    if (review.alreadyReview || review.lastReview > now) return;
    if (!IsLaterDay(now, review.lastReview) || alreadyAsked) return;
    // Set before the question, which saves it.
    alreadyAsked = true;
    ShowReviewPopUP();
}

void ReviewSystem::ShowReviewPopUP() {
    auto& review = *gameClientConfig->reviewDataModel;
    const DateTime now = Today();
    if (review.lastReview > now) return;
    if (review.lastReview.Year() == now.Year() && review.lastReview.Month() == now.Month() &&
        review.lastReview.Day() >= now.Day()) {
        return;
    }
    // Stores the last second of the day instead of the moment of asking. Asked at 10:00 on 5
    // March, it holds 23:59:59 of that day, so a call at 18:00 finds it still ahead and stops;
    // from midnight on, a question is possible again.
    review.lastReview = now.Date().AddHours(23).AddMinutes(59).AddSeconds(59);
    // Saved before the popup is requested, so the day and the milestone count as used even if no
    // popup can be shown.
    LocalDataManager::Instance()->SaveReviewData();
    const auto manager = SystemPopupManager::Inst();
    if (!manager) return;
    const auto popup = manager->ShowSystemPopupUI(UISystemPopup::PopupType::TwoButton, {},
                                                  LocalString::Get("UiPopupReviewMoveStoreDesc"), {}, 0);
    if (popup) {
        popup->SetOnClickButtonAction(
            {this, [this](UISystemPopup::ButtonType button) { OnAnswer(static_cast<int>(button)); }});
    }
}

void ReviewSystem::OnAnswer(int button) {
    if (button != static_cast<int>(UISystemPopup::ButtonType::Confirm)) return;
    IsReview = true;
    gameClientConfig->reviewDataModel->alreadyReview = true;
    LocalDataManager::Instance()->SaveReviewData();
    const auto urls = Framework::RequireTable<Url_Table>();
    auto url = urls->GetData(SocialHandler::CurrentLanguage());
    // A language without a row of its own falls back to the English one.
    if (!url) url = urls->GetData("en");
    if (url) Platform::Device::OpenAddress(url->aosReview);
}

void ReviewSystem::_OnApplicationPause(bool pauseStatus) {
    GameSystemMonoBase::_OnApplicationPause(pauseStatus);
    // Only a resume that follows a confirmed answer goes on; clearing IsReview below keeps the
    // thanks to one showing.
    if (pauseStatus || !IsReview) return;
    gameClientConfig->reviewDataModel->alreadyReview = true;
    LocalDataManager::Instance()->SaveReviewData();
    IsReview = false;
    if (const auto manager = SystemPopupManager::Inst()) {
        manager->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, {}, LocalString::Get("UiPopupReviewThanksDesc"),
                                   {}, 0);
    }
}

}  // namespace Game
