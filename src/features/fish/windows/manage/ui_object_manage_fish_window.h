// The window of one kind of fish: what the kind is and does, and every fish of it that the player owns, each of which
// can be moved between the field and the shelter and locked against selling. The moves and locks are applied at once
// and go to the server in one request when the window goes.
#pragma once

#include <map>
#include <vector>

#include "mainscreen/manage/object_manage_toggle_type.h"
#include "platform/canvas/pointer.h"
#include "ui/bus/ui_event.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace CommonLib::Protocol {
enum Fish_eStatus : int;
}

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

namespace Protocol = CommonLib::Protocol;

class Item_Wheretoget;
class NRVWButton;
class NRVWToggle;
class UIDragObject;
struct NetFishData;

class UIListItemFishMngObject : public UIGridItemObject {
public:
    struct FishMngData {
        int contentIndex = 0;
        int tID = 0;
        int size = 0;
        // The fish's uid on the server, as the player's fish records and the count-change event hold it, rather than a
        // field entity's id: a fish in storage or away has no entity.
        int uID = 0;
        int exp = 0;
        int level = 0;
        Protocol::Fish_eStatus eStatus{};
        bool isLock = false;
    };

    static void Describe(Type<UIListItemFishMngObject>& type);

    void ScrollCellContent(const Value& data) override;
    void OnClickBtnStatus();
    void OnValueChange(bool isLock);
    void RefreshUI();

    FishMngData data;
    Handle<Image> m_imgExpGauge;
    Handle<Text> m_txtLv;
    std::vector<Handle<Node>> m_arrStatuses;
    Handle<NRVWToggle> m_toggle;

protected:
    void _OnEnable() override;
    void _OnDisable() override;

private:
    Ref<NetFishData> Record() const;
};

class UIObjectManageFishWindow : public PopupUI {
public:
    NEROVA_NESTED_ENUM(eFilter, All, Storage, World, Expedition, Max);
    NEROVA_NESTED_ENUM(eSort, ByLv, BySize, Max);
    // The list of fish or of festival fish that the window was opened from.
    using ToggleType = ObjectManageToggleType;

    static void Describe(Type<UIObjectManageFishWindow>& type);

    void Hide(const Values& values = {}) override;
    void OnClickBtnClose() override;
    void OnClickBtnBack() override;
    void RefreshUI(bool isChildReflesh);
    void SetScrollData();
    static void SortingList(std::vector<Ref<NetFishData>>& fish, eSort order);
    void SetAllFishMoveBtn();
    void SetFish3DModel();
    void FishLockControl(bool isLock, int fishUID);
    void SendFishMoveData();
    // The landmark that gives the fish's family: the camera flies there and opens its menu.
    void FlyToLandmarkOfFamily();
    void OnClickBtnSort();
    void OnClickBtnFilter();
    void OnClickBtnPrevFamily();
    void OnClickBtnNextFamily();
    void OnClickBtnAllFishToWorld();
    void OnClickBtnAllFishToStorage();
    void OnFishCountChange(int fishUID, Protocol::Fish_eStatus status);
    std::string GetWhereToWarning() const { return {}; }
    // The window hears no replies: the fish creation system applies the move's.
    void OnEventNet_Result() {}

    // Whether a fish of that air fits the water's free air now.
    static bool FitsTheAir(int air);

    Handle<Text> m_txtCurFishFamilyName;
    Handle<Text> m_txtCurFishName;
    Handle<Text> m_txtCurAir;
    Handle<Text> m_txtUseAir;
    Handle<Text> m_txtFishDesc;
    Handle<Text> m_txtProductCycle;
    Handle<Text> m_txtProductValLv2;
    Handle<Text> m_txtProductValLv3;
    Handle<Text> m_txtEmpty;
    Handle<Text> m_txtWhereGetToFishLabel;
    std::vector<Handle<Node>> m_arrTiers;
    Handle<Item_Wheretoget> m_cItemWhereToGet;
    Handle<RecycledList> m_cScrollRect;
    std::vector<Handle<Node>> m_arrSortBtnGroup;
    std::vector<Handle<Node>> m_arrFilterBtnGroup;
    Handle<NRVWButton> m_btnPrevFamily;
    Handle<NRVWButton> m_btnNextFamily;
    Handle<NRVWButton> m_btnAllFishToWorld;
    Handle<NRVWButton> m_btnAllFishToStorage;
    Handle<Node> m_trsFishModelOffset;
    Handle<UIDragObject> m_cUIDragObj;
    Handle<Node> m_goAllToWorldBtnDisableCover;
    Handle<Node> m_goAllToStorageBtnDisablCover;
    Handle<Image> m_GradeImage;

    float m_fModelRotationSpeed = 1;
    int m_nFishTID = 0;
    ToggleType preToggleType = ToggleType::Fish;
    std::vector<int> m_lstFishFamilys;
    eFilter m_eCurFilter = eFilter::All;
    eSort m_eCurSort = eSort::ByLv;
    std::map<int, Protocol::Fish_eStatus> m_dicChangeFishStatus;
    std::vector<int> m_lockFishList;
    std::vector<int> m_unLockFishList;
    Handle<Node> m_goFish3DModel;

protected:
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void Notice(const std::string& key);
    void RebuildFamily(int familyID);
    bool HasNeighbourFamily(int step) const;
    void StepFamily(int step);
    void OnClickRecipe(int recipeID);
    void MoveAll(Protocol::Fish_eStatus from, Protocol::Fish_eStatus to);
    void TurnModel(const Ref<PointerEvent>& pointer);
    void RedrawAir();
    void OnFishCountChangeData(const Ref<UIEvent::FishCountChangeData>& change);
};

// The air that a fish of that kind breathes on the field.
int AirOfFish(int fishID);

}  // namespace Game
