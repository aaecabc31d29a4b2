// The window in which the player looks over what they own by kind: fish families, event fish, decorations and ETC
// objects, with how many are owned, placed and stored. From it the player opens a fish kind or an object's details,
// sends all fish out of the reef, collects a finished family's reward and places a stored decoration.
#pragma once

#include <string>
#include <vector>

#include "features/fish/windows/manage/ui_object_mng_fish_rows.h"
#include "field/map/input/game_user_input_system.h"
#include "mainscreen/manage/object_manage_toggle_type.h"
#include "ui/bus/ui_event.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Button;
class RecycledList;
class Text;
class ToggleGroup;
}  // namespace Platform

namespace NN {
class NetworkSystem;
}  // namespace NN

namespace Game {

class GameEntitySystem;
class GameNetworkSystem;
class NRVWToggle;
class UIEventInteractiveSystem;
class UserAccountSystem;
struct FishCollectionRewardRecvPacket;
struct FishListRecvPacket;
struct FishMoveAllRecvPacket;

class UIObjectManageWindow : public PopupUI {
public:
    using ToggleType = ObjectManageToggleType;
    NEROVA_NESTED_ENUM(eFamilyTierSort, Asc, Desc, Max);
    using RowData = UIObjectMngFishItem::fishItemData;

    static void Describe(Type<UIObjectManageWindow>& type);

    // Families in their collection order; a family without a collection row compares equal to any.
    static void SortFamilies(std::vector<int>& familyIDs, eFamilyTierSort order);
    // Rows of five; the last holds the remainder.
    static std::vector<RowData> LayOutRows(const std::vector<int>& ids, ToggleType type, int& total, int& stored);

    void Hide(const Values& values = {}) override;
    void OnClickBtnClose() override;
    void OnToggleChange();
    void OnClickBtnFamilyTierSort();
    void OnClickOutall();
    void OnClickSendFishToWorld();
    void OnClickSendFishToShelter();
    void closeLongPressPopup();
    void OnClickBuildingSet();

    ToggleType CurrentTab() const { return _toggleType; }
    const std::vector<RowData>& FishRows() const { return fishObjectData; }

    // The fewest fish that must stay when fish are sold: the highest population asked by the price rows of the crop
    // fields the player has placed, each at the level of how many of that field there are. Shown in the subtitle.
    void InitMinimumPopulation();

    int minimunPopulation = 0;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void FishDataInit();
    void DecoDataInit();
    void EtcDataInit();
    void SetTapData();
    void SettingContent(const Handle<RecycledList>& list, const std::vector<RowData>& rows);
    void SetSortLabel();
    void SetLongPressMasks();
    void OnOpenFishManage(const Ref<UIEvent::OpneFishManageData>& data);
    void OnCloseSellFish() { FishDataInit(); }
    void OnMoveAll(const Ref<FishMoveAllRecvPacket>& packet);
    void OnReciveFishList(const Ref<FishListRecvPacket>& packet) { FishDataInit(); }
    void OnEventNet_Result(const Ref<FishCollectionRewardRecvPacket>& packet);
    void OnBeginDrag(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data);
    void OnDrag(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data);
    void OnEndDrag(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data);

    Handle<NRVWToggle> _toggle;
    ToggleType _toggleType = ToggleType::Fish;
    eFamilyTierSort m_eCurFamilyTierSort = eFamilyTierSort::Asc;
    int m_nScrollStartFamilyID = 0;
    bool m_isClickFishDetailInfo = false;
    int currSelectTid = 0;
    int ToWorldCount = 0;
    int fishAirCount = 0;
    std::vector<RowData> fishObjectData;
    std::vector<RowData> fishObjectData_Event;
    std::vector<RowData> decoObjectData;
    std::vector<RowData> etcObjectData;
    std::string DecoTotalCount;
    std::string DecoStorageCount;
    std::string EtcTotalCount;
    std::string EtcStorageCount;
    Handle<UserAccountSystem> userAccount;
    Handle<NN::NetworkSystem> netSystem;
    Handle<GameNetworkSystem> gameNetSystem;
    Handle<GameEntitySystem> gameEntitySystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;

    Handle<RecycledList> fishScroll;
    Handle<RecycledList> fishScroll_Event;
    Handle<RecycledList> decoScroll;
    Handle<RecycledList> etcScroll;
    Handle<RecycledList> leftContents;
    Handle<ToggleGroup> _toggleGruop;
    Handle<Node> sortingBtnObj;
    Handle<Text> title;
    Handle<Text> subjectCount;
    Handle<Text> totalCount;
    Handle<Text> subtitle;
    Handle<Text> m_txtFamilyTierSort;
    Handle<Node> longPressPopup;
    Handle<Text> longPressPopupCount;
    Handle<Node> ToWorldButtonMask;
    Handle<Node> ToShelterButtonMask;
    Handle<Button> longPressLeftButton;
    Handle<Button> longPressRightButton;
    Handle<Button> longPressCloseButton;
};

}  // namespace Game
