// The window in which the player orders a fish from an open recipe: the ingredients go into their slots by drag or all
// at once, missing ones can be bought for cash, and the order starts a delivery at the stone once the fish limit, the
// pending delivery and the air allow it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/window/popup_ui.h"

namespace Platform {
class Animator;
class Image;
class Text;
}  // namespace Platform

namespace Game {

class NRVWButton;
class UIIngredientFishObject;
class UIInsertIngredientObject;
struct FishRecipeData;
struct RecipeMaterialBuyWithCashRecvPacket;
struct FishOpenDeliveryRecvPacket;
struct FishDeliveryRecvPacket;

namespace Shop {

class UIRecipeWindow : public PopupUI {
public:
    static constexpr int kEventFilter = 99;
    static constexpr float kLifeSecondsPerCash = 40;

    static void Describe(Type<UIRecipeWindow>& type);

    void SetIngredient();
    void OnInputIngreditent(int itemID);
    void CheckState(int itemID);
    int GetEnoughMaterialCnt() const;
    void OnClickBtnInputMaterial();
    void OnClickConfirm();
    void CheckAirCount(bool useCash);
    void OnClickBuyItem();
    void ReqDeliveryFish(bool close, bool useCash);
    void OnClickComfirmDelivery();
    void OnClickCancelDelivery();
    void OnClickBtnBack() override;
    void ReflashUICashText();
    void ReflashCash(bool onlyCash) { ReflashUICashText(); }
    void Hide(const Values& values = {}) override;
    void OnClickNextRecipe(bool left) {}
    void OnClickEventCenterObj() {}

    // The cash that buys every missing ingredient: each one's price rounded up by itself.
    static int PriceOfShortfall(int itemID, int shortfall);

    int selectRecipe = 0;
    int selectFilter = 0;
    Ref<FishRecipeData> fishRecipeData;
    int MaxAirCount = 0;
    bool isCreateFish = false;
    bool isPermitOver = false;
    bool inputIngredient = true;
    int inputIngredientCount = 0;
    std::vector<std::string> notEnoughtItems;
    int needCash = 0;
    std::map<int16_t, int> buyItemTable;
    int OverCanvasDepth = 0;

    Handle<Animator> CenterAni;
    Handle<Image> centerImage;
    Handle<Text> centerObjText;
    Handle<Text> makeButtonText;
    Handle<Text> cashText;
    std::vector<Handle<UIIngredientFishObject>> itemgroup;
    std::vector<Handle<UIInsertIngredientObject>> insertItemgroup;
    Handle<Node> enoughtEffect;
    Handle<Node> CenterEffect;
    Handle<Node> iconSpriteParents;
    Handle<NRVWButton> btnConfirm;
    Handle<Node> btnConfirmDisableObject;
    Handle<NRVWButton> btnInputMaterial;
    Handle<Node> btnInputMaterialDisableObject;
    Handle<NRVWButton> btnCash;
    Handle<Node> btnCashDisableCover;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void Notice(const std::string& key, bool onCanvas = false);
    void NoticePermitFull();
    void BackToSelect();
    void RestartEffect(const Handle<Node>& effect);
    void ShowConfirmButton();
    void NavigateToNature();
    void NavigateToEtc();
    void ReciveDeliveryPacket(const Ref<FishDeliveryRecvPacket>& packet) {}
    void ReciveOpenPacket(const Ref<FishOpenDeliveryRecvPacket>& packet);
    void ReciveBuyItemPacket(const Ref<RecipeMaterialBuyWithCashRecvPacket>& packet);
};

}  // namespace Shop

using Shop::UIRecipeWindow;

}  // namespace Game
