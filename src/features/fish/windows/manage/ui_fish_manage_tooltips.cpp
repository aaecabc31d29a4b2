/*
 * Shows the player's fish and lets them be moved or sold: a kind's cell with its count, a window
 * of counts per growth level, a tooltip for one kind, a tooltip for selling it, and a carousel
 * cell for one fish. They work from the fish list in User_HouseModel or from a record handed to
 * them. A sale goes from OnSellFish to the server and back to OnDeleteReply, which removes the
 * fish, raises the close event that shuts the kind's tooltip, and then closes its own. Until that
 * reply the sale leaves the fish list as it is.
 */
#include "features/fish/windows/manage/ui_fish_manage_tooltips.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/account/user_account_system.h"
#include "data/local_category.h"
#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/models/fish_model.h"
#include "features/fish/tables/fish_table.h"
#include "features/fish/windows/manage/ui_object_manage_fish_window.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "mainscreen/manage/ui_object_manage_window.h"
#include "net/game_network_system.h"
#include "packets/fish_packets.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/layers.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system/gui_camera_system.h"

namespace Game {

namespace {

using Status = Protocol::Fish_eStatus;

// Wait before the first repeat of a held button and between repeats: held for 1 second, it steps
// at about 0.3, 0.6 and 0.9, three times.
constexpr float kRepeatWait = 0.3f;
constexpr float kNoticeSize = 50;
constexpr int kLifeItem = 1;

Ref<Fish_Data> FishRow(int fishID) {
    const Ref<FishTable> table = Framework::RequireTable<FishTable>();
    return table->GetData(fishID);
}

// The player's fish of one kind, in the order of the fish list.
std::vector<Ref<NetFishData>> OwnedOfKind(int fishID) {
    std::vector<Ref<NetFishData>> kind;
    const Ref<User_HouseModel> house = UserHouse();
    if (!house) return kind;
    for (const auto& fish : house->user_FishDataList) {
        if (fish && fish->TID == fishID) kind.push_back(fish);
    }
    return kind;
}

// The kind comes from the first fish of the record, and from the record's own TID when the list is
// empty or its first entry is null.
int FirstFishID(const FishManageData& record) {
    return !record.data.empty() && record.data.front() ? record.data.front()->TID : record.TID;
}

}  // namespace

// A kind's cell

NEROVA_DESCRIBE(UIFishManageItem, FIELDS(icon, countText));
NEROVA_COMPONENT(UIFishManageItem);

void UIFishManageItem::ScrollCellContent(const Value& data) {
    storageData = data.Get<FishManageData>();
    if (icon) icon->SetSprite(GetIcon(FirstFishID(storageData)));
    if (countText) countText->SetText(std::to_string(storageData.worldCount + storageData.storageCount));
}

void UIFishManageItem::OnPointerClick(const Ref<PointerEvent>& pointer) {
    // A drag that ends on the cell scrolls the list and must not open the window. A null pointer
    // counts as a plain click.
    if (isDrag || (pointer && pointer->dragging)) return;
    ShowWindow("UIFishEachManageWindow", {storageData});
}

// A kind's counts per growth level

NEROVA_DESCRIBE(UIFishEachManageWindow, FIELDS(WorldFishText, ShelterFishText, Fish_Name));
NEROVA_COMPONENT(UIFishEachManageWindow);

void UIFishEachManageWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    // One counter for each text, so the number of texts sets how many levels are counted. This
    // must run before SetFishData, which skips a level outside these sizes.
    worldCount.assign(WorldFishText.size(), 0);
    shelterCount.assign(ShelterFishText.size(), 0);
    worldCount_origin = worldCount;
    shelterCount_origin = shelterCount;
}

void UIFishEachManageWindow::Open(const Values& values) {
    PopupUI::Open(values);
    if (!values.Has(0)) return;
    fishData = values.Get<FishManageData>(0);
    SetTableData();
    SetFishData();
}

void UIFishEachManageWindow::SetTableData() {
    const Ref<Fish_Data> row = FishRow(FirstFishID(fishData));
    if (Fish_Name) Fish_Name->SetText(row ? LocalString::Get(row->nameCode) : "");
}

void UIFishEachManageWindow::SetFishData() {
    for (const auto& fish : fishData.data) {
        if (!fish) continue;
        std::vector<int>& counts = fish->eStatus == Protocol::Fish_eStatus_WORLD ? worldCount : shelterCount;
        // Expeditions count with storage; a level outside the texts has no place to show.
        const int index = fish->GrowthLevel - 1;
        if (index >= 0 && index < std::ssize(counts)) ++counts[index];
    }
    const size_t shown =
        std::min({WorldFishText.size(), ShelterFishText.size(), worldCount.size(), shelterCount.size()});
    for (size_t i = 0; i < shown; ++i) {
        if (WorldFishText[i]) WorldFishText[i]->SetText(std::to_string(worldCount[i]));
        if (ShelterFishText[i]) ShelterFishText[i]->SetText(std::to_string(shelterCount[i]));
    }
    worldCount_origin = worldCount;
    shelterCount_origin = shelterCount;
}

// The kind's tooltip

NEROVA_DESCRIBE(UIFishManageToolTipObject,
                FIELDS(text_FishName, text_HowToGet, Total_Count, Active_Count, UnActive_Count, FishZone, UIRoot, Dim,
                       buttonMask, sellTooltip),
                METHODS(OnClickWorldToStrage, OnDownButton, OnUPButton, OnClickOutFish));
NEROVA_COMPONENT(UIFishManageToolTipObject);

// Shows one kind. A kind the player owns none of returns before anything is changed, so the
// tooltip stays as it was. fishdata has to be set before the title, the model and the counting,
// which all read it.
void UIFishManageToolTipObject::Initialize(const FishManageData& record) {
    const int fishID = FirstFishID(record);
    if (OwnedOfKind(fishID).empty()) return;
    fishMdata = record;
    fishdata = FishRow(fishID);
    if (!fishdata) return;
    SetTopTitle();
    MakeFishModel();
    InitFishCount();
    SetFishCount();
    GetNode()->SetActive(true);
    StartTurning();
    if (buttonMask) buttonMask->SetActive(record.storageCount + record.worldCount == 0);
    RegisterListeners();
}

// Counts from the player's fish list and not from the record. Storage is what remains, so
// expeditions fall under it: of 5 fish, 2 in the world, 1 away and 2 in the shelter, storage shows
// 3.
void UIFishManageToolTipObject::InitFishCount() {
    const std::vector<Ref<NetFishData>> kind = OwnedOfKind(fishdata->id);
    fishTotalCount = static_cast<int>(kind.size());
    fishWorldCount = static_cast<int>(std::ranges::count_if(
        kind, [](const Ref<NetFishData>& one) { return one->eStatus == Protocol::Fish_eStatus_WORLD; }));
    fishStorageCount = fishTotalCount - fishWorldCount;
}

// Moves one fish between the two counts and leaves the total alone. With the source count at 0
// nothing changes, so neither goes below zero. The shown numbers change here; the fish keep their
// status.
void UIFishManageToolTipObject::OnClickWorldToStrage(bool toWorld) {
    if (toWorld && fishStorageCount > 0) {
        --fishStorageCount;
        ++fishWorldCount;
    } else if (!toWorld && fishWorldCount > 0) {
        --fishWorldCount;
        ++fishStorageCount;
    }
    SetFishCount();
}

void UIFishManageToolTipObject::OnDownButton(bool toWorld) {
    ButtonPressing = true;
    StartRoutine(ButtonPressEnum(toWorld));
}

Routine UIFishManageToolTipObject::ButtonPressEnum(bool toWorld) {
    co_await Seconds(kRepeatWait);
    while (ButtonPressing) {
        OnClickWorldToStrage(toWorld);
        co_await Seconds(kRepeatWait);
    }
}

void UIFishManageToolTipObject::OnClickOutFish() {
    if (sellTooltip) sellTooltip->InitFishSellTooltip(fishdata);
}

// Also runs when the sale closes, through Event_CloseSellFish. The turning stops before the model
// is released, and the member is cleared so that a second call does not release it again.
void UIFishManageToolTipObject::ShutDownWindow() {
    if (fish) {
        StopTurning();
        if (const Handle<FishCreationSystem> creation = Framework::GetGameSystem<FishCreationSystem>()) {
            creation->ReleaseDummyObject(fishdata ? fishdata->id : FirstFishID(fishMdata));
        }
        fish = nullptr;
    }
    UnregisterListeners();
}

void UIFishManageToolTipObject::RegisterListeners() {
    // Initialize can run again while the tooltip is open; the flag keeps the handlers from being
    // added twice.
    if (listening) return;
    listening = true;
    if (const auto bus = UIBus())
        bus->myEvent->Event_CloseSellFish.Add(this, &UIFishManageToolTipObject::ShutDownWindow);
    // Only so that the checks which follow the listeners count a move made from here.
    m_Replies.ListenForChecks<FishMoveRecvPacket>(this);
}

void UIFishManageToolTipObject::UnregisterListeners() {
    if (listening) {
        listening = false;
        if (const auto bus = UIBus())
            bus->myEvent->Event_CloseSellFish.Remove(this, &UIFishManageToolTipObject::ShutDownWindow);
        m_Replies.StopAll();
    }
    // Outside the check, so the node is hidden even when nothing was being listened to.
    GetNode()->SetActive(false);
}

// Sends each fish to the side it is not on: those in the world go to the shelter, and every other
// status goes to the world. The caller therefore passes just the fish that are to move. Null
// entries are skipped.
void UIFishManageToolTipObject::SendFishListPacket(const std::vector<Ref<NetFishData>>& fishes,
                                                   const std::vector<int>& toLock, const std::vector<int>& toUnlock) {
    std::vector<int> toShelter;
    std::vector<int> toWorld;
    for (const auto& one : fishes) {
        if (!one) continue;
        (one->eStatus == Protocol::Fish_eStatus_WORLD ? toShelter : toWorld).push_back(one->fishUID);
    }
    QueuePacket<FishMoveReqSendPacket>(toShelter, toWorld, toLock, toUnlock);
}

// The sell tooltip

NEROVA_DESCRIBE(UIFishSellToolTipObject, FIELDS(outCountText, refunCost, UIRoot, Dim),
                METHODS(OnclickOutFishCount, OnDownButton, OnUPButton, OnSellFish, OnClose));
NEROVA_COMPONENT(UIFishSellToolTipObject);

void UIFishSellToolTipObject::_OnEnable() {
    m_Replies.Listen(this, &UIFishSellToolTipObject::OnDeleteReply);
}

void UIFishSellToolTipObject::_OnDisable() {
    m_Replies.StopAll();
    ButtonPressing = false;
    StopAllRoutines();
}

void UIFishSellToolTipObject::InitFishSellTooltip(const Ref<Fish_Data>& row) {
    if (!row) return;
    if (GetNode()->Parent()) GetNode()->Parent()->SetActive(true);
    GetNode()->SetActive(true);
    outCount = 0;
    fishdata = row;
    // Needs fishdata to be set already, as SellableFish filters by it. This total holds the fish
    // that may be sold, not all of the kind.
    fishTotalCount = static_cast<int>(SellableFish().size());
    RecellPrice = GameConstant(eConstantType::Fish_Sell_Cost_Rate);
    ReflashText();
}

std::vector<Ref<NetFishData>> UIFishSellToolTipObject::SellableFish() const {
    std::vector<Ref<NetFishData>> kind = fishdata ? OwnedOfKind(fishdata->id) : std::vector<Ref<NetFishData>>{};
    // The server refuses a whole sale that holds a locked fish or one on an expedition.
    std::erase_if(kind, [](const Ref<NetFishData>& one) {
        return one->isLock || one->eStatus == Protocol::Fish_eStatus_EXPEDITION;
    });
    return kind;
}

// Price rate times number times rank: at a rate of 10, 3 fish of rank 2 give 10 * 3 * 2 = 60.
// Without a row it is 0.
int UIFishSellToolTipObject::Refund() const {
    return RecellPrice * outCount * (fishdata ? fishdata->rank : 0);
}

void UIFishSellToolTipObject::ReflashText() {
    if (outCountText) outCountText->SetText(std::to_string(outCount));
    if (refunCost) refunCost->SetText(std::to_string(Refund()));
}

void UIFishSellToolTipObject::OnclickOutFishCount(bool plus) {
    if (CheckSellFish(plus)) return;
    outCount += plus ? 1 : -1;
    ReflashText();
}

// True means that the step is refused. Going down stops at 0. Going up has two limits: the
// sellable fish of this kind, which stops silently, and the population the object window demands,
// counted over all kinds, which shows a notice.
bool UIFishSellToolTipObject::CheckSellFish(bool plus) {
    if (!plus) return outCount <= 0;
    const Ref<User_HouseModel> house = UserHouse();
    const int owned = house ? static_cast<int>(house->user_FishDataList.size()) : 0;
    const auto manage = FindWindow("UIObjectManageWindow").As<UIObjectManageWindow>();
    // Without the object management window there is no population to keep.
    const int minimum = manage ? manage->minimunPopulation : 0;
    // The 1 is the fish about to be added. With 12 owned and a minimum of 10, the first step
    // leaves 11 and the second 10; the third would leave 9 and is refused.
    if (owned - outCount - 1 >= minimum) return outCount >= fishTotalCount;
    if (const auto bus = UIBus()) {
        bus->Send_Event_TextNoti(GetNode(), Vector3(0, 150, 0), LocalString::Get("AlertDescFishSendOver"), kNoticeSize);
    }
    return true;
}

void UIFishSellToolTipObject::OnDownButton(bool plus) {
    ButtonPressing = true;
    StartRoutine(ButtonPressEnum(plus));
}

void UIFishSellToolTipObject::OnUPButton() {
    ButtonPressing = false;
    // The flag alone would not do: a new press within the wait would set it again, and the old
    // loop would wake and step beside the new one.
    StopAllRoutines();
}

Routine UIFishSellToolTipObject::ButtonPressEnum(bool plus) {
    co_await Seconds(kRepeatWait);
    while (ButtonPressing) {
        OnclickOutFishCount(plus);
        co_await Seconds(kRepeatWait);
    }
}

// The fish are picked afresh, the first outCount in list order, so one locked since the tooltip
// opened is passed over. Nothing is removed here; OnDeleteReply does that with the uids the server
// returns.
void UIFishSellToolTipObject::OnSellFish() {
    if (outCount <= 0) return;
    std::vector<int> uids;
    for (const auto& one : SellableFish()) {
        if (std::ssize(uids) >= outCount) break;
        uids.push_back(one->fishUID);
    }
    QueuePacket<FishDeleteReqSendPacket>(uids);
}

void UIFishSellToolTipObject::OnDeleteReply(const Ref<FishDeleteRecvPacket>& reply) {
    // The refund is counted by the fish the server says it took, which are the chosen ones when the sale goes through.
    const int sold = static_cast<int>(reply->updatedFishUIDs.size());
    const int refund = RecellPrice * (fishdata ? fishdata->rank : 0) * sold;
    if (const auto bus = UIBus()) {
        const Vector3 centre(Screen::Width() / 2.0f, Screen::Height() / 2.0f, 0);
        bus->Send_ItemGetEvent(true, eLocalCategory::Life, true, centre, kLifeItem, refund, "", 0, nullptr);
    }
    // The reply carries the totals after the sale.
    if (const auto accounts = UserAccountSys()) {
        UserAccount()->SetUserLife(reply->updatedLife);
        accounts->SetEnvironmentData(Define_UI::eMenu::UpdataFishAir, reply->fishAir, false);
    } else if (const Ref<AccountModel> account = UserAccount()) {
        account->SetUserLife(reply->updatedLife);
        account->SetFishAir(reply->fishAir);
    }
    const Ref<User_HouseModel> house = UserHouse();
    const Ref<DEZGameModeModel> home = HomeWorld();
    const Handle<FishCreationSystem> creation = Framework::GetGameSystem<FishCreationSystem>();
    // Each fish leaves the player's list whether or not it was on the field; the entity is removed
    // just for a uid that the home world's model list holds.
    for (const int uid : reply->updatedFishUIDs) {
        if (house) house->RemoveFishData(uid);
        const bool onField = home && std::ranges::any_of(home->fishModelList, [uid](const Ref<FishModel>& model) {
                                 return model && model->fishuID == uid;
                             });
        if (onField && creation) creation->RemoveEntityNList(uid);
    }
    // Sent after the lists are updated, so listeners that count again do so without the sold fish.
    if (const auto bus = UIBus()) bus->myEvent->Send_Event_OnCloseSellFish();
    OnClose();
}

void UIFishSellToolTipObject::OnClose() {
    if (GetNode()->Parent()) GetNode()->Parent()->SetActive(false);
    m_Replies.StopAll();
}

// The carousel cell

NEROVA_DESCRIBE(UIFishMngCenterObject,
                FIELDS(MaxSizeRate, MinSizeRate, MaxSizeRate_IconBg, MinSizeRate_IconBg, MaxSizeRate_Icon,
                       MinSizeRate_Icon, status02, IconlayoutElement, layoutElement, IconBgElement, IconElement, Icon,
                       RerationshipText, RerationshipText_each, AOText, GageText, GageImage, storageButton, worldButton,
                       buttonForScroll, SubjectGroup, forEmptyItemObject, stateIcon, notiNew),
                METHODS(OnClickInOutFish, OnClickButtonScroll, OnClickSendExploration));
NEROVA_COMPONENT(UIFishMngCenterObject);

void UIFishMngCenterObject::_OnAwake() {
    // Without this camera Update does nothing and the cell keeps its size.
    if (const auto cameras = Framework::GetSystem<GUICameraSystem>()) uiCamera = cameras->GetCamera();
}

void UIFishMngCenterObject::ScrollCellContent(const Value& data) {
    fishMngData = data.Get<FishMngData>();
    fishTableData = FishRow(fishMngData.tID);
    // An index of -1 marks an empty cell. This has to be set before SetContents, which draws
    // nothing while the object is inactive.
    if (forEmptyItemObject) forEmptyItemObject->SetActive(fishMngData.contentIndex != -1);
    SetContents();
    SetAbleScrollButton(false);
    HideSubject(false);
}

void UIFishMngCenterObject::SetContents() {
    if (!forEmptyItemObject || !forEmptyItemObject->IsActiveSelf() || !fishTableData) return;
    const Ref<Fish_Data>& row = fishTableData;
    const int level = fishMngData.level;
    // Level 1 reads entry 0; level 0 is held at 0 too, since -1 as a size_t would become a huge
    // index.
    const size_t index = static_cast<size_t>(std::max(level - 1, 0));
    if (Icon) Icon->SetSprite(GetIcon(row->id));
    if (IconlayoutElement) {
        // size adds a percentage to the kind's scale: a scale of 200 with size 10 gives 200 * 10 /
        // 100 + 200 = 220.
        const float side = row->ui_Scale * fishMngData.size / 100 + row->ui_Scale;
        RectTransform::Of(IconlayoutElement)->SetSize(Vector2(side, side));
    }
    float gauge = 1;
    if (level < GameConstant(eConstantType::Fish_Growth_Limit)) {
        int percent = 100;
        // A level's need must be there and above nothing to be divided by: a fish at level 0 of a kind with no needs,
        // or a need of 0 in the data, shows the gauge full, as a level beyond the listed needs does.
        if (std::ssize(row->Growth_Require_Touch_Exps) >= level && index < row->Growth_Require_Touch_Exps.size() &&
            row->Growth_Require_Touch_Exps[index] > 0) {
            const int need = row->Growth_Require_Touch_Exps[index];
            gauge = static_cast<float>(fishMngData.exp) / static_cast<float>(need);
            // Multiplied before dividing, as whole numbers would be cut to 0 otherwise: 10 of 40
            // gives 1000 / 40 = 25, whereas 10 / 40 is 0.
            percent = fishMngData.exp * 100 / need;
        }
        if (RerationshipText_each) RerationshipText_each->SetText(STD::Format("{0}%", percent));
    } else if (RerationshipText) {
        RerationshipText->SetText(LocalString::Get("UiRerationshipMax"));
    }
    const bool makesAO = index < row->Growth_Product_Counts.size() && index < row->Growth_Product_Times.size() &&
                         row->Growth_Product_Counts[index] >= 1 && row->Growth_Product_Times[index] >= 1;
    if (status02) status02->SetActive(makesAO);
    if (makesAO && AOText) {
        AOText->SetText(
            LocalString::Get("NameTextCreateAO", row->Growth_Product_Times[index], row->Growth_Product_Counts[index]));
    }
    if (GageImage) GageImage->SetFillAmount(gauge);
    if (GageText) GageText->SetText(STD::Format("Lv{0}", level));
    const Status status = fishMngData.eStatus;
    // Each button offers the other place, so a fish on an expedition gets neither.
    if (storageButton) storageButton->GetNode()->SetActive(status == Protocol::Fish_eStatus_WORLD);
    if (worldButton) worldButton->GetNode()->SetActive(status == Protocol::Fish_eStatus_SHELTER);
    // stateIcon has to be filled in this order: world, expedition, shelter. A shorter list shows
    // what it has.
    const std::array<Status, 3> order = {Protocol::Fish_eStatus_WORLD, Protocol::Fish_eStatus_EXPEDITION,
                                         Protocol::Fish_eStatus_SHELTER};
    for (size_t i = 0; i < stateIcon.size() && i < order.size(); ++i) {
        if (stateIcon[i]) stateIcon[i]->SetActive(status == order[i]);
    }
    if (notiNew) {
        const auto kind = OwnedOfKind(row->id);
        // Looks at the whole kind, so the mark also shows when another fish of it is the new one.
        notiNew->SetActive(std::ranges::any_of(kind, [](const Ref<NetFishData>& one) { return one->isNew; }));
    }
}

// Size falls in a straight line from maxSize at the centre to minSize at 30% of the screen width,
// and stays there beyond it. On a width of 1000, with sizes 200 and 100, a distance of 150 gives
// 200 - 150 / 300 * 100 = 150. std::clamp needs minSize not above maxSize.
float UIFishMngCenterObject::SizeAt(float distance, float screenWidth, float maxSize, float minSize) {
    const float reach = 0.3f * screenWidth;
    const float away = std::abs(distance);
    const float size = away <= reach && reach > 0 ? maxSize - away / reach * (maxSize - minSize) : minSize;
    return std::clamp(size, minSize, maxSize);
}

void UIFishMngCenterObject::Update() {
    if (!uiCamera) return;
    const float width = static_cast<float>(Screen::Width());
    const float distance = width / 2 - uiCamera->WorldToScreenPoint(GetNode()->Position()).x;
    // Nothing to do while the cell stands still; this also keeps the centre event from being sent
    // each frame at rest.
    if (distance == preDistanceObj) return;
    preDistanceObj = distance;
    const float size = SizeAt(distance, width, MaxSizeRate, MinSizeRate);
    if (layoutElement) RectTransform::Of(layoutElement)->SetSize(Vector2(size, size));
    if (std::abs(distance) < 0.1f * width) {
        if (const auto bus = UIBus()) bus->myEvent->Send_Event_CenterRecipeID(fishMngData.contentIndex);
    }
    if (fishMngData.eStatus == Protocol::Fish_eStatus_SHELTER) return;
    const float bg = SizeAt(distance, width, MaxSizeRate_IconBg, MinSizeRate_IconBg);
    if (IconBgElement) RectTransform::Of(IconBgElement)->SetSize(Vector2(bg, bg));
    const float icon = SizeAt(distance, width, MaxSizeRate_Icon, MinSizeRate_Icon);
    if (IconElement) RectTransform::Of(IconElement)->SetSize(Vector2(icon, icon));
}

// Changes the account's air, then the status held here, then tells the others through an event. No
// packet is queued from here.
void UIFishMngCenterObject::OnClickInOutFish() {
    const int air = fishTableData ? fishTableData->environment_Air : 0;
    const Status status = fishMngData.eStatus;
    const Ref<AccountModel> account = UserAccount();
    if (!account) return;
    // Just the way into the world needs air, so the way back to the shelter is not refused.
    if (status == Protocol::Fish_eStatus_SHELTER && !UIObjectManageFishWindow::FitsTheAir(air)) {
        const auto window = FindWindow("UIObjectManageFishWindow");
        if (const auto bus = UIBus()) {
            bus->Send_Event_TextNoti(window ? window->GetNode() : nullptr, Vector3(0, 100, 0),
                                     LocalString::Get("AlertDescFishSendOver"), kNoticeSize);
        }
        return;
    }
    const bool inWorld = status == Protocol::Fish_eStatus_WORLD;
    // A fish of air 5 takes 5 off fishAir on leaving the world and adds 5 on entering, so a move
    // there and back cancels out.
    account->SetFishAir(account->fishAir + (inWorld ? -air : air));
    fishMngData.eStatus = inWorld ? Protocol::Fish_eStatus_SHELTER : Protocol::Fish_eStatus_WORLD;
    if (const auto bus = UIBus()) {
        const auto change = MakeRef<UIEvent::FishCountChangeData>();
        change->uID = static_cast<int>(fishMngData.uID);
        change->status = fishMngData.eStatus;
        bus->myEvent->Send_Event_FishCountChange(change);
    }
    SetContents();
}

void UIFishMngCenterObject::OnClickButtonScroll() {
    if (const auto bus = UIBus()) bus->myEvent->Send_Event_RecipeScrollClick(fishMngData.contentIndex);
}

void UIFishMngCenterObject::SetAbleScrollButton(bool active) {
    if (!buttonForScroll) return;
    buttonForScroll->SetEnabled(active);
    buttonForScroll->SetInteractable(active);
}

// True shows the subject and lets the two buttons be pressed; false hides it and blocks them.
void UIFishMngCenterObject::HideSubject(bool active) {
    if (SubjectGroup) SubjectGroup->SetActive(active);
    if (storageButton) storageButton->SetInteractable(active);
    if (worldButton) worldButton->SetInteractable(active);
}

}  // namespace Game
