// What the events of the UI bus carry. The bus fills one object of a kind again for every send, so a handler copies the
// values that it needs later.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bootstrap/game_define.h"
#include "data/rows/enums.h"
#include "framework/core/event_data.h"
#include "framework/core/map_container.h"
#include "framework/entity/entity_uid.h"
#include "platform/core/action.h"
#include "ui/bus/tooltip_info_data.h"
#include "ui/define_ui.h"

namespace Platform {
// Declared without its header because the payloads hold it only through a Handle. Code that uses
// the camera's members must include the full definition itself.
class Camera;
}

namespace CommonLib::Protocol {
// These enums are stored by value, which works without their enumerators because the underlying
// type is fixed and so the size is known. The full definitions must also say int, or the two
// declarations conflict.
enum Fish_eStatus : int;
enum eReqQuestType : int;
}  // namespace CommonLib::Protocol

namespace Game {

namespace Protocol = CommonLib::Protocol;

namespace Actor {
// Must stay a scoped enum over int, matching its full definition; changing one side alone does not
// compile where both are seen.
enum class eState : int;
}

// This type appears only as the result of FishMaker, inside a Handle; the class and struct names
// after it are likewise used only through Handle or Ref.
class FishEntity;
class MapExpandManager;
class StructureEntity;
struct Fish_Data;
struct FishManageData;
struct Items_Data;

// Others name these through UIEvent, as in UIEvent::Event_ItemGetData.
struct UIEventPayloads {
    using FishMaker = std::function<Handle<FishEntity>()>;
    using ItemResults = MapContainer<int, MapContainer<int, int>>;

    // The account and the main screen

    struct UserAccount_ExpEventData : EventData {
        int gainExp = 0;
    };
    // Deriving from EventData lets a payload travel as a Ref<EventData>, the parameter type of
    // OnSceneEvent. Reading the fields from such a parameter takes a cast to the exact kind.
    struct UserAccount_CashEventData : EventData {
        int value = 0;  // The signed change.
        eLocalCategory type{};
    };
    struct UserAccount_FishCountEventData : EventData {
        int value = 0;
    };
    struct UserAccount_ItemEventData : EventData {
        int value = 0;
    };
    struct Event_ItemGetData : EventData {
        eLocalCategory categoryType{};
        // Meaningless without isLocalUI: the same numbers name one spot in the UI layer and
        // another in the world, so a handler converts only after checking the flag.
        Vector3 pos{0};
        bool isLocalUI = false;  // Whether pos lies in the UI layer rather than in the world.
        int TID = 0;
        int Count = 0;
        std::string iconDesc;
        int order = 0;
        bool needSendPacket = false;  // When false, the account system also stores a gained item.
        Action<> OnComplete;          // Runs when the icon has arrived.
    };
    struct Event_UpdateUIData : EventData {
        Define_UI::eMenu cur_Sel_Menu{};
    };
    struct Event_EnviromentData : EventData {
        eLocalCategory menu{};
        int changeCount = 0;
        bool isAnimatorShow = false;
    };
    struct Event_FishHudbyEnviromentData : EventData {
        Define_UI::eHudEnvState envState{};
    };
    struct TextNotiEventData : EventData {
        float fontSize = 0;
        std::string text;
        Vector3 localPos{0};
        // Decides the placement, so test it before using it; an empty handle is a normal case and
        // not an error.
        Handle<Node> tempParent;  // Without one, the notice shows in the middle of the screen.
    };

    // HUDs, the camera and tooltips

    struct Event_CamEventData : EventData {
        Handle<Node> target;  // Without one, the camera stops following.
        int uID = 0;
        float distance = 0;  // Used when it is above 0.
        bool closeAllPopup = false;
        // May be empty, since the send defaults to no callback. Copy it if it has to run after the
        // handler returns, because the next camera event can replace it.
        Action<> followEndCallback;
    };
    struct ChangeCameraEventData : EventData {
        Handle<Camera> cam;
        Define_UI::eMenu cur_Sel_Menu{};
    };
    struct UIplayCutSceneEventData : EventData {
        Define_UI::eMenu cur_Sel_Menu{};
        std::string playCutSceneName;
    };
    struct UIAppreciataionEventData : EventData {
        Define_UI::eMenu cur_Sel_Menu{};
    };
    // Has no fields: the kind of event is the whole message.
    struct UIEventInteractiveEventData : EventData {};
    struct Evnet_Event_FishGaugeOnOffData : EventData {
        Define_UI::eMenu eMenu{};
        int64_t endTime = 0;
        int64_t totalTime = 0;
        // One kind of event serves both directions, so read this before the times, which matter
        // for a gauge that is being shown.
        bool isClose = false;
        int uID = 0;
    };
    struct Event_TooltipData : EventData {
        // Held by value, which is why the header of ToolTipInfoData is included in full and not
        // just declared.
        ToolTipInfoData tooltipData;
    };
    struct TooltipTargetData : EventData {
        Handle<Node> targetObj;
    };

    // Areas and placement

    struct ExpandEventData : EventData {
        EntityUID uid;
        Define_UI::eMenu cur_Menu{};
    };
    struct ExpandAreaEventData : EventData {
        int openarea = 0;
    };
    // Has the same shape as ExpandAreaEventData but is a type of its own, so a cast to the wrong
    // one of the two is a mistake even though the field names agree.
    struct ExpandResultEventData : EventData {
        int openarea = 0;
    };
    struct ExpandResultCloseEventData : EventData {
        Handle<MapExpandManager> mapExpandManager;
    };
    struct ConstructEventData : EventData {
        EntityUID uid;
        Actor::eState constructState{};
    };
    struct PlaceEventData : EventData {
        Define_UI::EditBuildingState cur_State{};
    };
    // The flags are independent, giving four combinations; a handler should not take one as the
    // opposite of the other.
    struct ShaderEventData : EventData {
        bool IsSelected = false;
        bool IsShaderOff = false;
    };
    struct Event_UIEditPanelActiveData : EventData {
        Define_UI::EditBuildingUIMenuType editState{};
        int buildingTID = 0;
        int buildingLevel = 0;
        // Index 0 is a real entry, so test for -1 or for a value below 0, and not for zero. A
        // freshly made payload holds 0 and thus does not mean none until a send has filled it.
        int objectShopIndex = 0;  // -1 for none.
        Define_UI::eShopSubMenu eMenu{};
    };

    // Production and storage

    struct CreateProductEventData : EventData {
        Define_UI::eMenu cur_Menu{};
        EntityUID uid;
        Value product;
    };
    struct ProductsAcquireData : EventData {
        Define_UI::eMenu cur_Menu{};
        EntityUID uid;
        // A list of its own, replaced at the next send of this kind. A handler that works through
        // it later, such as during an animation, needs a copy.
        std::vector<int> productIDs;
    };
    struct UICropClickEventData : EventData {
        Define_UI::eMenu cur_Sel_Menu{};
        Handle<Node> uiObj;
        int objectID = 0;
        Vector2 scale{0};
    };
    struct UICropHarvestEventData : EventData {
        Define_UI::eMenu cur_Sel_Menu{};
        Vector3 pos{0};
        int TID = 0;
    };
    struct Event_SelectUIItemData : EventData {
        Define_UI::eMenu cur_Sel_Menu{};
        // Its content depends on the menu, so check cur_Sel_Menu before interpreting it. It is
        // empty when the sender had nothing to add.
        Value Data;
        int index = 0;
    };
    struct AttachMakeListData : EventData {
        // Check this before attachTarget, because a detach request need not bring a usable target.
        Define_UI::eMenu menu{};  // None detaches the list.
        Handle<Node> attachTarget;
        int TID = 0;
    };
    struct Event_FarmData : EventData {};
    struct Event_ClickItemManageData : EventData {
        int tid = 0;
        int index = 0;
        bool longtouch = false;
    };
    struct ProductionEventData : EventData {
        Define_UI::eMenu cur_Sel_menu{};
        EntityUID buildingUID;
        // Refers to the item's row instead of copying it, so treat it as read-only: a change could
        // show wherever the same row is used.
        Ref<Items_Data> itemData;
        Value product;
        int queSlotIndex = 0;
    };
    struct ProductQueueEventData : EventData {
        Define_UI::eMenu cur_Sel_menu{};
        EntityUID buildingUID;
    };
    struct ProductStorageEventData : EventData {
        int itemTID = 0;
        int itemCount = 0;
    };
    struct ProductFinishedEventData : EventData {
        EntityUID buildingUID;
        int itemTID = 0;
        int holdIndex = 0;
        bool isSkiped = false;
    };
    struct CheckSkipData : EventData {
        int cost = 0;
        eSkipType skipType{};
        // Defaults to 0 in the send, so 0 also stands for a caller that named no slot.
        unsigned slotUID = 0;
        Value entity;
    };
    struct ConfirmSkipData : EventData {
        eSkipType type{};
        Value data;
    };
    struct StorageItemEventData : EventData {
        int TID = 0;
        int Count = 0;
        Handle<Node> obj;
    };

    // Fish

    struct BreedEventData : EventData {
        Define_UI::eBreedSlotType slotType{};
        int slotID = 0;
        int fishID = 0;
        int64_t tick = 0;
    };
    struct BreedRateItemData : EventData {
        int itemID = 0;
        int fishID = 0;
    };
    struct Event_FishCreationEventData : EventData {
        int TID = 0;
        Vector3 pos{0};
    };
    struct Event_FishCreateTimelineEventData : EventData {
        Handle<StructureEntity> structureEntity;
        // Calling it makes the fish, so each call can produce another one; call it once and keep
        // the Handle. An empty std::function throws std::bad_function_call, so a sender must
        // supply one.
        FishMaker func;
        Action<> finishAction;
        Ref<Fish_Data> fishData;
        int uID = 0;
        Protocol::Fish_eStatus eStatus{};
    };
    struct FishbookItemEventData : EventData {
        int TID = 0;
        Handle<Node> obj;
    };
    struct FishManagerInOutPutEvnetData : EventData {
        Ref<FishManageData> data;
    };
    struct OpneFishManageData : EventData {
        int TID = 0;
        bool LongTouch = false;
        Vector2 Pos{0};
    };
    struct FishCountChangeData : EventData {
        int uID = 0;
        Protocol::Fish_eStatus status{};
    };

    // Quests, the shop and mail

    struct Event_TutorialUIData : EventData {
        Define_UI::eTutorialUIType uiType{};
        Define_UI::eTutorialType nextTutorialType{};
        std::string desc;
    };
    struct SelectQuestItemEventData : EventData {
        Protocol::eReqQuestType m_eQuestChapterType{};
        int m_nID = 0;
        bool m_isChapter = false;
    };
    struct Event_ShopItemData : EventData {
        // The type needs its Game:: prefix because the field has the same name. Inside this struct
        // the bare name means the field, and an unqualified declaration would change the meaning
        // of the name, which compilers may reject.
        Game::eUIMenuType eUIMenuType{};
        int objTID = 0;
        int objLevel = 0;
        std::vector<int> materialIDs;
        std::vector<int> counts;
    };
    struct Event_ShopItemResultData : EventData {
        bool isSucess = false;
        // Two levels of int keys, so reading one number takes two lookups. Keeping this Ref keeps
        // the map and not a snapshot of it.
        Ref<ItemResults> itemResultDic;
    };
    struct Event_ShowBuildingInfoData : EventData {
        int tID = 0;
        // The same event shows and hides the panel; when false, the remaining fields need not be
        // read.
        bool show = false;
        float posX = 0;
        std::vector<int> notenoughIDs;
    };
    // Only the id travels, so the contents of the mail have to be looked up with it.
    struct SelectMailListItem : EventData {
        int m_nMailID = 0;
    };
};

}  // namespace Game
