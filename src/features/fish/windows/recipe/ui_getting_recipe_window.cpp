// Announces a recipe that the player has just got, with the fish it can call. Inside a run of rewards it hands back to
// the reward window when it closes.

#include <optional>
#include <utility>
#include <vector>

#include "data/player/account_model.h"
#include "data/util/gui.h"
#include "features/events/tables/trigger_banner_table.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/windows/result/reward_result.h"
#include "mainscreen/info_popup_category.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/window/popup_manager.h"
#include "ui/window/popup_ui.h"

namespace Game {

class UIGettingRecipeWindow : public PopupUI {
public:
    static void Describe(Type<UIGettingRecipeWindow>& type);

    void OpenSetting();
    void CheckExpendBanner();

    Handle<NRVWButton> closeButton;
    Handle<Text> textTitle;
    Handle<Image> centerPieceImage;
    Handle<Image> centerImage;
    std::vector<Handle<Image>> makeableFishList;

    Ref<FishRecipeData> recipeData;
    std::optional<std::pair<int, int>> nextIndex;
    Ref<RewardMap> reciveData;
    eResultOpenType reciveOpenType = eResultOpenType::None;

protected:
    void Open(const Values& values) override;
    void ButtonInterActiveSet() override;
};

namespace {

constexpr int kRecipeSound = 10015;

}  // namespace

NEROVA_DESCRIBE(UIGettingRecipeWindow, FIELDS(closeButton, textTitle, centerPieceImage, centerImage, makeableFishList));
NEROVA_COMPONENT(UIGettingRecipeWindow);

void UIGettingRecipeWindow::Open(const Values& values) {
    closeButton->SetInteractable(false);
    PopupUI::Open(values);
    if (!values.Has(0)) return;
    recipeData = Framework::GetTable<FishRecipeTable>()->GetData(values.Get<int>(0));
    nextIndex = values.Has(1) ? values[1].TryGet<std::pair<int, int>>() : std::nullopt;
    // An opening without the reward result's data is no part of one: what an earlier opening left would bring back
    // its area's offer after an unrelated recipe.
    reciveData = values.Has(2) ? values.Get<Ref<RewardMap>>(2) : nullptr;
    reciveOpenType = values.Has(3) ? values.Get<eResultOpenType>(3) : eResultOpenType::None;
    // The hide actions of the last opening went with this show.
    if (nextIndex) {
        AddHideAction({this, [this](Handle<PopupUI>) {
                           ShowWindow("UIItemresultWindow", {reciveData, reciveOpenType, *nextIndex});
                       }});
    } else if (reciveOpenType == eResultOpenType::ExpandReward) {
        AddHideAction({this, [this](Handle<PopupUI>) { CheckExpendBanner(); }});
    }
    PlaySound(kRecipeSound);
    OpenSetting();
}

void UIGettingRecipeWindow::OpenSetting() {
    if (!recipeData) return;
    textTitle->SetText(LocalString::Get(recipeData->Local_String));
    centerPieceImage->SetSprite(GUI::GetIconSprite(recipeData->IconID));
    centerImage->SetSprite(GUI::GetIconSprite(recipeData->IconID));
    const auto group = Framework::GetTable<FishRecipeGroupTable>()->getDataToList(recipeData->Recipe_Group_ID);
    const Ref<FishTable> fish = Framework::GetTable<FishTable>();
    for (size_t i = 0; i < makeableFishList.size(); ++i) {
        // The image's grandparent is its slot, with the slot's button.
        const Handle<Node> slot = makeableFishList[i]->GetNode()->Parent()->Parent();
        slot->SetActive(i < group.size());
        if (i >= group.size()) continue;
        const int fishID = group[i]->FishID;
        const Ref<Fish_Data> row = fish->GetData(fishID);
        makeableFishList[i]->SetSprite(GUI::GetIconSprite(row ? row->iconID : 0));
        if (const Handle<NRVWButton> button = slot->GetComponentInChildren<NRVWButton>()) {
            button->onClick.Clear();
            button->onClick.Add(
                this, [fishID] { ShowWindow("UIInfoPopupWindow", {InfoPopupCategory::Info_Fish, fishID, 0}); });
        }
    }
}

void UIGettingRecipeWindow::ButtonInterActiveSet() {
    PopupUI::ButtonInterActiveSet();
    closeButton->SetInteractable(true);
}

void UIGettingRecipeWindow::CheckExpendBanner() {
    const Ref<TriggerBannerTable> banners = Framework::RequireTable<TriggerBannerTable>();
    const auto banner = banners->GetBannerTriggerType(eShowConditionType::AreaOpen, UserAccount()->openArea);
    if (banner) ShowWindow("UITrigerBannerPopup", {banner});
}

}  // namespace Game
