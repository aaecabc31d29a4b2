// A placed building's level and what its next level brings, from which the player activates or upgrades it: crop
// fields, decorations, nature objects, ETC objects, fish bots and the stone.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/define_ui.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace NN {
class StringMaker;
}  // namespace NN

namespace Game {

struct Building_BaseData;
struct Building_Price_Data;
class BuildingModel;
class DEZGameModeModel;
class GameEntitySystem;
class GameNetworkSystem;
class GameUserInputSystem;
class NerovaGameModeCore;
class UserAccountSystem;

class UIBuildingWindow : public PopupUI {
public:
    using eMenu = Define_UI::eMenu;
    static constexpr int kStatRows = 5;

    static void Describe(Type<UIBuildingWindow>& type);

    // Arguments: the kind (Crop, Deco, Nature, ETC, ETC_Bot or StoneHud), the entity uid and the upgrade flag.
    void UpdateData();
    void OnClickUpgrade();
    void OnClickBtnClose() override;
    void Hide(const Values& values = {}) override;

    void ReqCreateBuilding(int entityUID, int tableID, const Vector3& pos, float rot, int skinID);
    void ReqUpgradeBuilding();
    // True when the change would worsen the clean grade; the warning then runs the action on OK.
    bool CheckCleanDecrease(Action<> onOk);
    std::string caculateValueToString(int first, int second, bool isEtc, int buff) const;
    static std::string caculatePriceToStirng(const std::string& text, bool enough, const std::string& key,
                                             bool darkBack);

    eMenu windowType = eMenu::None;
    int uID = 0;
    int netUID = 0;
    Ref<Building_BaseData> currdata;
    Ref<Building_BaseData> nextData;
    bool enoughtUpgrade = false;
    bool enableInput_1 = false;
    bool isUpgrade = false;
    bool isEffectPlaying = false;
    std::vector<int> notEnoughItems;
    // The texts of the three conditions a price or a level can carry.
    std::string stoneCon = "UiPopupBuildingManagerConditionStone";
    std::string EtcCon = "UiPopupBuildingManagerConditionEtc";
    std::string areaCon = "UiPopupBuildingManagerConditionArea";

    // Taken again at every show; the core only while the field is the player's own.
    Ref<NN::StringMaker> strMaker;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<GameNetworkSystem> gameNetSystem;
    Handle<GameUserInputSystem> inputSystem;
    Handle<GameEntitySystem> entitySystem;
    Handle<NerovaGameModeCore> gameModeCore;

    Handle<Text> title;
    Handle<Node> LvGrid;
    Handle<Text> currLevel;
    Handle<Text> nextLevel;
    Handle<Node> nextLevelGroup;
    std::vector<Handle<Text>> subject_sec;
    std::vector<Handle<Text>> subject_title;
    std::vector<Handle<Text>> subject_value;
    std::vector<Handle<Image>> subject_Icon;
    std::vector<Handle<Node>> subject_des;
    Handle<Image> upgradeCondition_Icon;
    Handle<Text> upgradeCondition_dec;
    std::vector<Handle<Image>> upgradeIngredient_Icon;
    std::vector<Handle<Text>> upgradeIngredient_value;
    std::vector<Handle<Node>> bottomObject;
    Handle<Text> underDesc;
    Handle<Node> UnderGrid01;
    Handle<Node> UnderGrid02;
    Handle<Image> mainImage;
    Handle<Node> button;
    Handle<Node> Disable_Cover;
    Handle<Node> buffDecObj;
    Handle<Text> DecoDec_txt;
    Handle<Text> m_txtBuffEffect;
    Handle<Image> m_imgBuffEffectIcon;
    Handle<Text> m_txtDecopoint;
    Handle<Image> m_imgDecoPoint;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;

private:
    Ref<DEZGameModeModel> World() const;
    Ref<BuildingModel> StructureModel() const;
    void ClearSections();
    void ShowRow(int row, bool shown);
    void SetRow(int row, const std::string& titleKey, const Ref<Sprite>& icon, const std::string& value);
    void ShowPrice(const Ref<Building_Price_Data>& price);
    void ShowAreaCondition(const Ref<Building_Price_Data>& price);
    void ShowStoneCondition(const Ref<Building_Price_Data>& price);
    void ShowLevelLine(int level);
    void ShowBottom(bool hasNext, bool upgradeControls);
    void StoneView();
    void CropView();
    void NatureView();
    void EtcView(bool isBot);
    void DecoView();
    void Notice(const std::string& key);
    void RefreshCover();
};

}  // namespace Game
