// The detail popup of a game object: an item, a fish, a decoration, an ETC object or a fish recipe. It shows the
// object's values, lists where it can be got and offers moves to those places; a stored decoration or ETC object can
// be placed from here.
#pragma once

#include <vector>

#include "features/production/windows/etc/etc_cells.h"
#include "mainscreen/info_popup_category.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Material;
class Text;
class RecycledList;
}  // namespace Platform

namespace Game {

struct FishRecipeData;
class UserAccountSystem;

class UIInfoPopupWindow : public PopupUI {
public:
    using NavigatorItem = Item_Navigator::NavigatorItem;
    using WheretogetItem = Item_Wheretoget::WheretogetItem;
    // The kinds live beside the window, so that records which only name a kind need not include it.
    using InfoPopupCategory = ::Game::InfoPopupCategory;

    static void Describe(Type<UIInfoPopupWindow>& type);

    void Hide(const Values& values = {}) override;
    void OnClickBuildingSetup();
    // Shows an opener's count, such as how many of the item a reward gives or a cost takes, in place of the count
    // held, under a caption that says so. The next opening shows the count held again.
    void SetItemCount(int64_t count);

    InfoPopupCategory Category() const { return infoCategory; }
    int TID() const { return tID; }
    const std::vector<WheretogetItem>& WhereToGet() const { return m_WhereToGet; }

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;

private:
    void Init();
    void SetItemPage();
    void SetItemWhereToGet();
    void SetFishPage();
    void SetDecoPage();
    void SetEtcPage();
    void SetRecipePage();
    void SetStoredCount();
    void ShowCount(const char* captionKey, int64_t count);
    int PriceDecoPoint(const Handle<Text>& label);
    void Fill(const Handle<RecycledList>& list, const std::vector<NavigatorItem>& items);
    void Fill(const Handle<RecycledList>& list, const std::vector<WheretogetItem>& items);
    void Notice(const std::string& text, bool low);
    // The header icon draws with the grey material: 0 in full colour, 1 grey.
    void SetIconGrey(float amount);

    void LeaveForMove();
    void ReturnFromMap();
    void GoToMapNode(int node);
    void GoToRecipe(const Ref<FishRecipeData>& recipe, bool isEnableGet);
    void OpenRecipeFromFish(int recipeID);
    void RecipeRow(const Ref<FishRecipeData>& recipe);
    void OpenFishManagement(int fishID);
    void OpenCashShop();

    bool IsExpeditionOpen() const;

    Handle<UserAccountSystem> userAccountSystem;
    InfoPopupCategory infoCategory = InfoPopupCategory::Info_Item;
    int tID = 0;
    int openExpendition = 0;
    bool isMoveAction = true;
    std::vector<WheretogetItem> m_WhereToGet;

    Handle<Text> title;
    Handle<Image> Item_Icon;
    Ref<Material> garyMaterial;
    std::vector<Handle<Node>> categoryObj;
    Handle<Node> building_SetupButton;
    Handle<Node> building_SetupMaskObj;
    Handle<Node> ItemCountRoot;
    Handle<Text> item_Count;
    Handle<Text> item_CountCaption;
    Handle<Text> Item_Desc;
    Handle<Node> Info_Money;
    Handle<Text> Money_Desc;
    Handle<RecycledList> itemNavigatorGrid;
    Handle<RecycledList> itemWTGscrollRect;
    Handle<Node> Item_WhereToGetRoot;
    Handle<Image> tmpIcon;
    Handle<Text> storageCount;
    Handle<Text> worldConut;
    Handle<Text> expenditionCount;
    Handle<Text> useAirCount;
    Handle<Text> productInterval;
    Handle<Text> productivity;
    Handle<Text> levelIndicator;
    Handle<Text> Fish_Desc;
    Handle<Text> m_txtWhereGetToFishLabel;
    Handle<RecycledList> fishNavigatorGrid;
    Handle<Item_Wheretoget> Fish_WhereToGet;
    Handle<Node> Fish_WhereToGetRoot;
    Handle<Text> deco_Category;
    Handle<Text> deco_desc;
    Handle<Text> Deco_BuyConition;
    Handle<Text> deco_DecoPointValue;
    Handle<Text> deco_BuffEffectDesc;
    Handle<Node> deco_EnvironmentControlRoot;
    Handle<Node> deco_BuffEffectRoot;
    Handle<Text> etc_Desc;
    Handle<Text> airCount;
    Handle<Text> cleanCount;
    Handle<Text> etc_DecoPointValue;
    Handle<Node> etc_EnvironmentControlRoot;
    Handle<Text> RecipeDesc;
    Handle<Node> recipeLockObj;
    Handle<Node> recipePieceObj;
    Handle<Text> reicpePieceCount;
    Handle<RecycledList> recipeNavigatorGrid;
    Handle<RecycledList> recipeWTGscrollRect;
    Handle<Node> Recipe_WhereToGetRoot;
};

}  // namespace Game
