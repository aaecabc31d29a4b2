// Announces a recipe that the player has just got, with the fish it can call. Inside a run of rewards it hands back to
// the reward window when it closes.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "features/production/windows/result/reward_result.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class NRVWButton;
struct FishRecipeData;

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

}  // namespace Game
