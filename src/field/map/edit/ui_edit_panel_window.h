// The panel of edit mode: confirm, turn, cancel, close and store the held object, the price of the next piece when
// buying a decoration, a dial that turns the object and a handle that follows it.
#pragma once

#include <optional>
#include <vector>

#include "data/rows/enums.h"
#include "field/map/input/game_user_input_system.h"
#include "ui/bus/ui_event.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace NN {
class EntitySkinnedBodyMeshPart;
}

namespace Game {

class ActorEntity;
class BuildingModel;
struct BuildingCreateRecvpacket;
struct BuildingDeployRecvPacket;
struct Building_Price_Data;
struct DecoData;

class UIEditPanelWindow : public PopupUI {
public:
    using MenuType = Define_UI::EditBuildingUIMenuType;

    static void Describe(Type<UIEditPanelWindow>& type);

    void SetBuildingData(MenuType _menuType, int _buildingTID, int _buildingLevel, Define_UI::eShopSubMenu _eshop);
    void SetHideObjectShopData(int _index) { objectShopIndex = _index; }
    void OnOffMovePoint(bool _On, bool _isWaiting);
    eBuildingType GetEditorType() const { return currBuildingType; }

    void Hide(const Values& values = {}) override;
    void OnClickBtnClose() override;
    void OnClickConfirm();
    void OnClickRotate();
    void OnClickCancel();
    void OnClickBuildContinue();
    void OnClickStorage(int _categoryStorage);
    void OnButtonToMove(bool _buttonDown);
    void OnDragBegin(Ref<PointerEvent> pointer) { isDrag = true; }
    void OnDrag(Ref<PointerEvent> pointer);
    void OnDragEnd(Ref<PointerEvent> pointer);

    // The price of the n-th piece of a decoration, in single precision as the server reckons it.
    static int DecoPrice(const Building_Price_Data& price, const DecoData* deco, int n);
    // How many of the decoration the open areas allow.
    static int AllowedCount(const DecoData& deco, int openArea);

    Handle<Image> img_Confirm;
    Handle<Image> img_Confirm_Mark;
    Handle<Node> RoundPoint;
    Handle<Node> MovePoint;
    Handle<Node> StorageButton;
    Handle<Node> priceObject;
    Handle<Text> priceText;
    Handle<Image> priceIcon;

    MenuType menuType = MenuType::None;
    Define_UI::eShopSubMenu shopmenuType{};
    int curSelectedBuildingTID = 0;
    int curSelectedBuildingLevel = 1;
    int objectShopIndex = 0;
    Handle<ActorEntity> currentEntity;
    eBuildingType currBuildingType = eBuildingType::None;
    bool canPlace = false;
    bool canPurchase = false;
    float rot_z = 0;
    bool isDrag = false;

protected:
    void AddEventListener() override;
    void Open(const Values& values) override;
    void Update() override;

private:
    void OnMenuEvent(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data);
    void OnPlaceableEvent(const Ref<UIEvent::PlaceEventData>& data);
    // The replies of the create and the deploy requests.
    void OnEventNet_Result(const Ref<BuildingCreateRecvpacket>& created);
    void OnEventNet_Result(const Ref<BuildingDeployRecvPacket>& deployed);
    void Notice(const std::string& key) const;
    std::string KeyFor(const std::string& decoKey, const std::string& etcKey) const;
    void ShowPrice(int itemID, int price, bool affordable);
    static bool Affordable(int itemID, int count, bool showPopup = false);
    void SendMenu(Define_UI::eMenu menu) const;
    void SetDial(float angle);
    void ReleaseHeld();
    void StoreModels(const std::vector<Ref<BuildingModel>>& models, eBuildingType noticeType);
    void StoreAll();
    void StoreArea(const Ref<BuildingModel>& held);
    void OneObjectMoveToStorage();
    Ref<BuildingModel> HeldModel() const;
    bool IsSpecialDeco(const Ref<BuildingModel>& model) const;
    void HangTheHandleBelowTheHeldObject(Vector2 held);
    void KeepThePriceClearOfTheNotice();

    std::vector<Handle<EntitySkinnedBodyMeshPart>> editSceneNodes;
    std::vector<float> gapRotChildObj;
    // Where the template puts the price under the handle.
    std::optional<Vector2> m_PriceRest;
};

}  // namespace Game
