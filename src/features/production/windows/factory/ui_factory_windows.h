// The windows of a placed factory and farm, which the game reaches only once such buildings are placed: the runs on
// the conveyor or in the slots, their timers and cash skips, the held goods, and the make list to drag goods from.
#pragma once

#include <deque>
#include <vector>

#include "features/production/models/production_building_models.h"
#include "platform/animation/tween.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
// The factory side is one window holding a row of queue cells, a list of hold slots and a single
// production slot; these parts keep a handle back to the window. A waiting good is an Items_Data
// in a cell, while the run being made is a FactoryProductionModel in the production slot. The farm
// side has no belt: its window holds a list of farm slots, each with its own FarmProductionModel,
// and one tooltip for the time left and the skip price. Actor events and the UI pick and end-drag
// events drive both windows.
class Animator;
class Text;
}  // namespace Platform

namespace Game {

class Items_Table;
class NRVWButton;
class StructureEntity;
class UIFactoryWindow;
class UIFarmWindow;
class UIProductItem;

// Shows the run in progress and sells its cash skip. The good and its model are stored apart from
// isProducing, so the slot can hold a good whose run has not begun. StartProduction is told
// whether the run was already under way.
class UIProductionSlot : public UIObject {
public:
    // Thirty days in ticks of 100 nanoseconds: 25,920,000,000,000 / 10,000,000 ticks a second =
    // 2,592,000 seconds, and 2,592,000 / 86,400 = 30 days. It needs 64 bits.
    static constexpr int64_t MonthTick = 25'920'000'000'000;

    static void Describe(Type<UIProductionSlot>& type);

    void StartUp(const Handle<UIFactoryWindow>& window) { parentWindow = window; }
    void Initialize();
    void AddProduction(int buildingUID, const Ref<FactoryProductionModel>& run);
    void StartProduction(bool alreadyProducing);
    void EndProducing();
    void AddEventListener(const Handle<ActorEntity>& entity);
    void RemoveEventListener();
    void OnClickInstantComplete();
    // Says that a good is in the slot, not that it is being made. With itemData set and
    // isProducing false this is true while IsProducing is false, so test the one you mean.
    bool ContainData() const { return itemData != nullptr; }
    bool IsProducing() const { return isProducing; }
    // A finished run leaves the slot through the product part, never through here.
    void UploadToFinishedSlot() {}
    // The skip price of so many ticks; 0 outside one tick to thirty days.
    static int SkipPrice(int64_t left);

    Handle<Text> text_Timer;
    Handle<Text> text_InstantPrice;
    Handle<Node> button_Finish;
    Handle<Animator> animator;
    Handle<ActorEntity> actor;
    Ref<Items_Data> itemData;
    Ref<FactoryProductionModel> productModel;
    bool isProducing = false;
    bool isSkip = false;
    int skipCash = 0;
    int netBuildingUID = 0;
    Handle<UIFactoryWindow> parentWindow;

private:
    // Heard on the timer's countdown and on the end of the run.
    void OnActorEvent(const Ref<EventData>& event);
};

// One cell of the belt. The good it carries is itemData; how it looks is an animator state. The
// short state methods only play a state and leave itemData alone, so data and picture have to be
// kept in step by the caller.
class UIProductQueue : public UIObject {
public:
    static void Describe(Type<UIProductQueue>& type);

    void Initialize(const Ref<Items_Data>& item, const Handle<UIFactoryWindow>& window, bool playAnimation);
    void Clear();
    // The state is chosen by its text, so the string must match the animator's state name exactly;
    // a misspelt one still compiles.
    void Idle() { Play("IdleQueue"); }
    void InItem() { Play("InItem"); }
    void BeginProducing() { Play("BeginProducing"); }
    void Producing() { Play("Producing"); }
    void Return();
    void StartConveyor();
    // Hides the cell but keeps itemData, so a hidden cell can still count as filled.
    void OnCompleteEvent() { GetNode()->SetActive(false); }
    // The reverse of OnCompleteEvent: the good is dropped and the node stays as it is. isEmpty is
    // not updated here, but at the next IsEmptyQueue call.
    void OnProductionComplete() { itemData = nullptr; }
    void SetLast() {}
    void PreviewQueue(const Ref<Items_Data>& item);
    // The single = is meant: the call stores the fresh answer in isEmpty and returns it. That is
    // why it is not const, and why reading isEmpty directly can give an answer from before the
    // last change of itemData.
    bool IsEmptyQueue() { return isEmpty = !itemData; }
    void Play(const std::string& state);

    Handle<Animator> animator;
    Handle<Image> img_Icon;
    Handle<Image> img_Box;
    Handle<Image> img_Box_Back;
    Handle<Image> img_Shadow;
    Ref<Items_Data> itemData;
    Handle<UIFactoryWindow> parentWindow;
    bool isEmpty = true;

protected:
    void _OnAwake() override;
};

// A place to hold one finished good. Having no good and being opened are separate matters: isEmpty
// looks at itemData alone, so a true answer does not mean that the slot is open.
class UIFinishedSlot : public UIObject {
public:
    static void Describe(Type<UIFinishedSlot>& type);

    void ClearSlot();
    void OpenSlot(bool open);
    bool isEmpty() const { return !itemData; }
    // The effect is optional, and without its node this does nothing. It is only switched on here,
    // so whoever wants it to start again has to see that it was switched off.
    void ShowEffect() {
        if (fx_Appear) fx_Appear->SetActive(true);
    }
    // Collecting held goods has no way in yet: nothing puts a good into a hold slot.
    void GetFinished() {}
    void AcquiredProduct() {}

    Handle<Node> fx_Appear;
    Ref<Items_Data> itemData;
    Ref<FactoryModel> factoryModel;
    int slotID = 0;
    Handle<UIFactoryWindow> factorywindow;
};

// Runs the belt of one factory. producingQueue holds the order of goods as data and queueCells the
// cells that show it; a change to one without the other makes the belt show the wrong goods.
// SetFactoryWindow names the structure to show.
class UIFactoryWindow : public PopupUI {
public:
    static void Describe(Type<UIFactoryWindow>& type);

    void SetFactoryWindow(const Handle<StructureEntity>& factory);
    void InitProductionQueue();
    void InitFinishedList();
    void SetProductionQueue();
    void ShowWarningText();
    void OnClickClose();
    void OnClickExpandProductionSlot();
    void ExpandSlot();
    // Default arguments follow the static type of the caller's handle: a call through a base
    // handle uses the base's default, even though this override runs.
    void Hide(const Values& values = {}) override;
    void UpdateContentSize(float width);
    void UpdateBackGroundSize();
    void UpdateExpandButton();
    // The two bottom edge pieces share the background's width but for its corners.
    void UpdateBottomEdges(float width);
    void OnAnimateConveyor(bool animate);
    void OnProductConveyance();
    void OnConvectionComplete();
    void SetCurrentQueueToLast();
    // Only the head cell moves the belt: index 0 calls OnProductConveyance, while 1 or 2 does
    // nothing. Neither the cell nor isConveyComplete is looked at here, so the caller must know
    // that the cell is empty.
    void CheckProductionSlotEmpty(int index) {
        if (index == 0) OnProductConveyance();
    }
    void ProductionComplete();
    Handle<Text> GetWarningText();
    // Appends without looking for duplicates, so a slot added twice is listed twice. The number is
    // a uint8_t: 255 is the highest that fits, and 256 would arrive as 0.
    void Add_AcquireList(uint8_t slot) { itemAcquireList.push_back(slot); }
    // Held goods are never filled or collected, and runs are added through the product part.
    void SetFinishedList() {}
    void AddProductionQueue() {}
    void Send_FinishedSlotPacket() {}

    Handle<UIProductionSlot> productionSlot;
    Handle<Text> text_Title;
    Handle<Text> text_ExpandCost;
    std::vector<Handle<UIProductQueue>> queueCells;
    std::vector<Handle<UIFinishedSlot>> finishedSlotList;
    Handle<Node> expandSlot;
    Handle<Node> rect_MakeList;
    std::vector<Handle<Text>> warningText;
    Handle<Node> finishedContainer;
    Handle<Node> producingContainer;
    Handle<Node> producingContent;
    Handle<Node> rect_BG;
    Handle<Node> rect_BG_Bottom_L;
    Handle<Node> rect_BG_Bottom_R;
    Handle<Node> rect_Content;
    float itemWidth = 140;
    float itemHeight = 100;
    float queueSpacing = 20;
    Vector2 queueStartPos{100, 0};
    Vector2 defaultWindowSize{1005, 555};
    int defaultQueueCount = 2;
    float duration = 0.3f;
    float conveyDelay = 0.01f;

    Ref<FactoryModel> factoryModel;
    Ref<FactoryData> factoryData;
    Handle<StructureEntity> targetStructure;
    EntityUID buildingUID;
    int maxQueueCount = 0;
    int maxHoldCount = 0;
    std::vector<int> queueSlotCost;
    int openedHoldCount = 0;
    // A deque, so that a good can leave at the front and another join at the back without shifting
    // the rest.
    std::deque<Ref<Items_Data>> producingQueue;
    Ref<FactoryProductionModel> firstQueueProduction;
    Handle<UIProductQueue> curFirstQueue;
    Tween conveyanceSeq;
    bool expandButtonAvailable = false;
    // Starts true, because a new window has no belt movement to wait for.
    bool isConveyComplete = true;
    bool readyToProduct = false;
    bool canAddProduct = false;
    Handle<Node> selectedItemObject;
    Handle<UIProductItem> selectedItem;
    std::vector<uint8_t> itemAcquireList;
    Vector2 rectBgSize{0};

protected:
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void OnActorEvent(const Ref<EventData>& event);
    void OnUIInputPick(const Ref<EventData>& event);
    void OnUIInputBeginDrag(const Ref<EventData>& event) {}
    void OnUIInputEndDrag(const Ref<EventData>& event);
    void OnEventGetFinishedProduction(const Ref<EventData>& event);
    void OnReponseEventCreateProduction(const Ref<EventData>& event) {}
    void OnReponseEventProductAcquire(const Ref<EventData>& event) {}
    void PlaceAfterLastShown(const Handle<UIProductQueue>& cell) const;
    // Where the head cell of the belt ends: at the machine's animated part.
    Vector3 ConveyorEnd() const;
    void CheckItemCanBeProduce();
    Handle<UIProductQueue> FirstEmptyCell() const;
    // Static, with the window passed by value: the routine carries its own handle instead of
    // relying on an implicit this.
    static Routine PreviewProduction(Handle<UIFactoryWindow> self);
    void ListenToFactory(bool listen);

    RoutineHandle m_Preview;
};

// One tooltip serves all the slots of a farm window, so buildingUID, slotUID and productID record
// which slot it currently speaks for.
class UIFarmTooltipObject : public MonoBase {
public:
    static void Describe(Type<UIFarmTooltipObject>& type);

    void Show() { GetNode()->SetActive(true); }
    void Hide();
    void HideOpenTooltip(unsigned slot);
    // Building, slot and product are all integers that convert silently, so swapped arguments
    // compile. Keep the order building, slot, product.
    void Initialize(int building, unsigned slot, int product, const Handle<Node>& target);
    // Ticks need int64_t: an int ends at 2,147,483,647 ticks, which is only about 214 seconds.
    void SetFarmTooltip(unsigned slot, int64_t leftTicks);
    void OnClickInstantComplete();

    // Starts at -1, while slotUID and productID start at 0, so this is the field that sets an
    // unused tooltip apart.
    int buildingUID = -1;
    unsigned slotUID = 0;
    int productID = 0;
    float yOffset = 1;
    int skipCost = 0;
    Handle<Text> tmp_Timer;
    Handle<Text> tmp_SkipCost;
    Handle<Text> tmp_SkipText;
    Handle<Image> image_Product_Icon;
    Handle<Image> image_SkipCost_Icon;
};

// One growing place of a farm. It stores the slot number, the good and its count, and the run's
// model; StartUp hands it the window and Initialize its slot number.
class UIFarmSlot : public UIObject {
public:
    static void Describe(Type<UIFarmSlot>& type);

    void StartUp(const Handle<UIFarmWindow>& window);
    // The same thirty days as UIProductionSlot::MonthTick; change both together.
    static constexpr int64_t MonthTick = 25'920'000'000'000;

    void Initialize(int slot);
    void SetData(int iconID, int count);
    void AcquireProduct();
    // A slot's run is not shown yet, so these answer nothing.
    void OnSelect() {}
    void CheckProduct() {}
    void SetProduction() {}
    void OnClickFarmSlot() {}

    int slotUID = 0;
    EntityUID buildingUID;
    int currentBuildingUID = 0;
    int skipCost = 0;
    int64_t leftTime = 0;
    Ref<FarmProductionModel> productionModel;
    bool isInit = false;
    Handle<Node> tooltipPos;
    Handle<Node> npc_Statue;
    Ref<Items_Data> itemData;
    int itemCount = 0;
    bool isFinished = false;
    bool isSetData = false;
    Handle<Image> image_ProductIcon;
    Handle<Node> productObj;
    Handle<UIFarmWindow> parentWindow;
    Ref<Items_Table> itemTable;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void _OnDisable() override;

private:
    void OnActorEvent(const Ref<EventData>& event) {}
    void OnEventSelectUIItem(const Ref<EventData>& event) {}
    Handle<ActorEntity> listenedFarm;
};

// The farm's counterpart of the factory window. Slots work side by side instead of feeding one
// belt, so there is no queue to move, only a list of slots and one shared tooltip.
class UIFarmWindow : public PopupUI {
public:
    static void Describe(Type<UIFarmWindow>& type);

    void InitProductionList();
    void SetExpandButton();
    // Only ever hides the tooltip, and copes with a window that has none.
    void SetTooltip() {
        if (tooltipObject) tooltipObject->Hide();
    }
    void ExpandSlot();
    void SetProductionList() {}
    void OnClickBtnClose() override;
    // Follows the factory list's rule: duplicates stay, and numbers above 255 do not fit.
    void Add_AcquireList(uint8_t slot) { itemAcquireList.push_back(slot); }
    // Buying a slot, warnings and collecting have no way in yet.
    void OnClickSlotExpand() {}
    void ShowWarningText() {}
    void Send_FinishedSlotPacket(int buildingUID) {}

    std::vector<Handle<UIFarmSlot>> farmSlotList;
    Handle<UIFarmTooltipObject> tooltipObject;
    Handle<Node> expandBtn;
    Handle<Text> tmp_ExpandCost;
    Handle<Text> tmp_Title;
    Handle<Node> rect_MakeList;
    Handle<Node> view;
    Handle<Node> rect_BG;
    Handle<Node> rect_Frame;
    Vector2 queueStartPos{100, 0};
    Vector2 defaultWindowSize{935, 680};
    Vector2 defaultFloorSize{500, 125};
    EntityUID buildingUID;
    Handle<Node> selectedItemObject;
    Handle<UIProductItem> selectedItem;
    std::vector<Ref<Items_Data>> producingList;
    Handle<StructureEntity> farmEntity;
    Ref<FarmModel> farmModel;
    Ref<FarmData> farmData;
    std::vector<uint8_t> itemAcquireList;

protected:
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void OnUIInputPick(const Ref<EventData>& event);
    void OnUIInputEndDrag(const Ref<EventData>& event);
    void OnEventGetFinishedProduction(const Ref<EventData>& event) {}
    void OnReponseEventCreateProduction(const Ref<EventData>& event) {}
    void OnReponseEventProductAcquire(const Ref<EventData>& event) {}
    void OnActorEvent(const Ref<EventData>& event);
    void ListenToFarm(bool listen);
};

}  // namespace Game
