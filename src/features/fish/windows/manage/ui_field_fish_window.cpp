// The details of one fish on the field: its grade, level and progress, the AO it makes and how often, its air, and
// where its kind comes from. It follows the fish's touches and level-ups while it is open.

#include <cmath>

#include "data/player/account_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/util/gui.h"
#include "features/environment/landmarks/landmark_navigation.h"
#include "features/events/tables/event_table.h"
#include "features/fish/models/fish_model.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/building_table.h"
#include "features/production/windows/etc/etc_cells.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/picking/object_picking_system.h"
#include "field/map/tables/world_area_table.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "framework/util/gui.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "net/game_network_system.h"
#include "packets/fish_packets.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/popup_ui.h"

namespace Game {

// Open looks the fish up by its uid, InitUI builds the rows on where to get it, and SetInfo writes
// the values that growth changes. The packet handlers lead to SetInfo alone, so a touch or
// level-up redraws the values without adding the rows a second time. Hide undoes the button change
// and stops a pending wait.
class UIFieldFishWindow : public PopupUI {
public:
    static void Describe(Type<UIFieldFishWindow>& type);

    void Hide(const Values& values = {}) override;
    void InitUI();
    void SetInfo();

    Handle<Image> image_Rank;
    Handle<Image> image_ExpGauge;
    Handle<Text> text_Title;
    Handle<Text> text_Lv;
    Handle<Text> text_AOAmount;
    Handle<Text> text_AOInterval;
    Handle<Text> text_AirCount;
    Handle<Text> text_image_ExpGauge;
    Handle<Text> text_Desc;
    Handle<Text> m_txtWhereGetToFishLabel;
    Handle<Item_Wheretoget> item_Wheretoget;

    // The server's uid of the fish, which the window is opened with.
    int _currUID = 0;
    // Both are null when the uid is not among the home world's fish; InitUI and SetInfo need both
    // set.
    Ref<FishModel> _currFishModel;
    Ref<Fish_Data> _currFishData;

protected:
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    // Hears the growth-touch and level-up replies and tells them apart.
    void OnNetResult(const Ref<NetRecvPacket>& packet);
    void WaitUntilShown(int fishUID, int FishModel::* field, int value);
    Routine WaitForInputNetData(int fishUID, int FishModel::* field, int value);
    void Notice(const std::string& text);
    void OnClickRecipe(int recipeID);
    void OnClickLandmark(int landmarkID);
    bool IsNavigable(int landmarkID) const;

    // The one wait that may run at a time; null when a wait has finished or the window is hidden.
    RoutineHandle netRecvCo;
};

namespace {

using Row = Item_Wheretoget::WheretogetItem;
using eWTGState = Item_Wheretoget::eWTGState;

constexpr float kNoticeSize = 30;

bool IsEventFish(int fishID) {
    const Ref<EventTable> events = Framework::RequireTable<EventTable>();
    return events->IsEventFish(fishID);
}

bool IsEventRunning(int recipeID) {
    const Ref<EventTable> events = Framework::RequireTable<EventTable>();
    return events->DoingRecipeEvent(recipeID);
}

std::string AreaName(const Ref<World_Area_Data>& area) {
    return area ? LocalString::Get(area->Area_Name) : "";
}

}  // namespace

NEROVA_DESCRIBE(UIFieldFishWindow,
                FIELDS(image_Rank, image_ExpGauge, text_Title, text_Lv, text_AOAmount, text_AOInterval, text_AirCount,
                       text_image_ExpGauge, text_Desc, m_txtWhereGetToFishLabel, item_Wheretoget));
NEROVA_COMPONENT(UIFieldFishWindow);

void UIFieldFishWindow::AddEventListener() {
    ListenForPacket(FishGrowthTouchRecvPacket::ID, {this, &UIFieldFishWindow::OnNetResult});
    ListenForPacket(FishLevelUpRecvPacket::ID, {this, &UIFieldFishWindow::OnNetResult});
}

void UIFieldFishWindow::Open(const Values& values) {
    PopupUI::Open(values);
    if (!values.Has(0)) return;
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        // Hidden here before the fish is looked up, and shown again by Hide, so the pair holds
        // even when no fish is found.
        page->SetFieldRootBtnVisible(false);
        using enum Define_UI::eMainUIBtns;
        page->SetMainUIBtnVisible(true, {Life, Coral, Seaweed, AO});
    }
    // The argument is the fish's uid on the server, whatever its callers call it.
    _currUID = values.Get<int>(0);
    // Cleared first, or a uid that is not found would leave the fish of the previous opening on
    // show.
    _currFishModel = nullptr;
    const Ref<DEZGameModeModel> world = HomeWorld();
    if (world) {
        for (const Ref<FishModel>& model : world->fishModelList) {
            if (model->fishuID == _currUID) _currFishModel = model;
        }
    }
    _currFishData = _currFishModel ? _currFishModel->fishData() : nullptr;
    // A fish that has left the field since the tap leaves the window undrawn rather than failing.
    if (!_currFishData) return;
    InitUI();
}

// Needs _currFishModel and _currFishData, which Open checks before calling. Rows come from the
// kind's recipe groups, or from landmarks when it has no groups at all.
void UIFieldFishWindow::InitUI() {
    SetInfo();
    const int fishID = _currFishData->id;
    m_txtWhereGetToFishLabel->SetText(GUI::GetStringWhereGetToFish(fishID));
    const std::vector<int> groups = Framework::GetTable<FishRecipeGroupTable>()->getRecipeGroupIDsByFishID(fishID);
    bool hasRow = !groups.empty();
    const int opened = UserAccount()->openArea;
    for (const int group : groups) {
        // The recipe of a group has the group's id.
        const Ref<FishRecipeData> recipe = Framework::GetTable<FishRecipeTable>()->GetData(group);
        if (!recipe) continue;
        Row row;
        row.descript = LocalString::Get(recipe->Local_String);
        // The row gets its action even when closed, as OnClickRecipe then tells the player why.
        // The lambda holds the id and the recipe is looked up again on the click.
        row.action = {this, [this, id = recipe->Recipe_ID] { OnClickRecipe(id); }};
        // Closed for any of three reasons: the area is not yet open, the fish belongs to an event
        // whose recipe is not running, or the recipe is an event reservation. With openArea 3 and
        // a recipe of area 5, 3 < 5 closes the row. OnClickRecipe tests the same conditions, so a
        // change here must be made there too.
        const bool isClosed = opened < recipe->getExpandArea ||
                              (IsEventFish(fishID) && !IsEventRunning(recipe->Recipe_ID)) ||
                              recipe->recipe_type == eRecipeType::Event_Reservation;
        row.wtgState = isClosed ? eWTGState::NotOpen : eWTGState::None;
        item_Wheretoget->ScrollCellContent(Value(row));
    }
    if (groups.empty()) {
        for (const auto& [id, landmark] : Framework::GetTable<Building_Table>()->GetLandmarkContainer()) {
            if (std::ranges::count(landmark->TargetFamilyIDs, _currFishData->family) == 0) continue;
            Row row;
            row.wtgState = IsNavigable(id) ? eWTGState::None : eWTGState::NotOpen;
            row.descript = LocalString::Get(landmark->AnnounceUpperString);
            row.action = {this, [this, id] { OnClickLandmark(id); }};
            item_Wheretoget->ScrollCellContent(Value(row));
            hasRow = true;
        }
    }
    // The list is hidden when the kind has neither a recipe group nor a matching landmark.
    item_Wheretoget->GetNode()->SetActive(hasRow);
}

void UIFieldFishWindow::SetInfo() {
    const Fish_Data& row = *_currFishData;
    const int level = _currFishModel->GrowthLevel;
    // Levels count from 1 and the lists from 0, so level 1 reads entry 0; level 0 gives -1, which
    // the range checks below catch.
    const int index = level - 1;
    GUI::SetExpeditionGradeImage(image_Rank, row.rank, row.temperature_Grade);
    float progress = 1;
    // The bar stays full from the level that equals the list's length onward. With needs of 10, 20
    // and 30, level 2 with 5 experience reads entry 1 and gives 5 / 20 = 0.25, while level 3 fails
    // 3 < 3 and shows 1.
    if (level < std::ssize(row.Growth_Require_Touch_Exps) && index >= 0) {
        const float needed = static_cast<float>(row.Growth_Require_Touch_Exps.at(index));
        // A need of 0 would divide by zero, so it counts as full; the cap at 1 holds experience
        // beyond the need.
        progress = needed > 0 ? std::min(1.0f, static_cast<float>(_currFishModel->GrowthExp) / needed) : 1;
    }
    // Rounded down, so 99.6 shows as 99 and 100 waits for a full bar.
    text_image_ExpGauge->SetText(
        LocalString::Get("UiPopupFishRecipePieceRate", static_cast<int>(std::floor(progress * 100))));
    image_ExpGauge->SetFillAmount(progress);
    text_Title->SetText(LocalString::Get(row.nameCode));
    text_Lv->SetText(LocalString::Get("UiCommonLevelNumber", level, ""));
    const int count =
        index >= 0 && index < std::ssize(row.Growth_Product_Counts) ? row.Growth_Product_Counts[index] : 0;
    if (count < 1) {
        text_AOAmount->SetText(LocalString::Get("UIPopupDetailFishAODontMakeDesc"));
        text_AOInterval->SetText(LocalString::Get("UICommonNone"));
    } else {
        text_AOAmount->SetText(LocalString::Get("UIPopupDetailFishAOMakeCountDesc", STD::Thound_Format(count)));
        // Both time lists are read with the count's index through at(), which throws past the end,
        // so each needs an entry wherever the count is above 0.
        text_AOInterval->SetText(LocalString::Get(
            "UiPopupDetailFishAOMakeIntervalDesc",
            DateTimeUtil::ConvertSecToRemainingTime(row.Growth_Product_Times.at(index), true, false),
            DateTimeUtil::ConvertSecToRemainingTime(row.Growth_Product_Max_Times.at(index), true, false)));
    }
    text_AirCount->SetText(LocalString::Get("UiPopupFishAirCount", row.environment_Air));
    text_Desc->SetText(LocalString::Get(row.fish_description));
}

void UIFieldFishWindow::Notice(const std::string& text) {
    UIBus()->Send_Event_TextNoti(nullptr, {0, 100, 0}, text, kNoticeSize);
}

// A landmark can be gone to when it stands on the field, has a model and its level is not 0. True
// also means that FieldEntities is there and holds the landmark, which OnClickLandmark relies on.
bool UIFieldFishWindow::IsNavigable(int landmarkID) const {
    const Handle<GameEntitySystem> entities = FieldEntities();
    const Handle<StructureEntity> landmark = entities ? entities->landMarkList.Get(landmarkID) : nullptr;
    const Ref<BuildingModel> model = landmark ? landmark->GetModel<BuildingModel>() : nullptr;
    return model && model->BuildingLevel() != 0;
}

void UIFieldFishWindow::OnClickRecipe(int recipeID) {
    const Ref<FishRecipeData> recipe = Framework::GetTable<FishRecipeTable>()->GetData(recipeID);
    if (!recipe) return;
    const Ref<World_Area_Table> areas = Framework::GetTable<World_Area_Table>();
    // The order decides which notice shows when several reasons hold: a recipe in an area not yet
    // open names the area, even if its event is not running either.
    if (UserAccount()->openArea < recipe->getExpandArea) {
        return Notice(LocalString::Get("AlertMessageTouchRecipe", AreaName(areas->GetData(recipe->getExpandArea))));
    }
    if (recipe->recipe_type == eRecipeType::Event_Reservation) {
        return Notice(LocalString::Get("AlertMessageEventRecipeNowDisableDesc01", LocalString::Get(recipe->dropDesc)));
    }
    const bool isEventFish = IsEventFish(_currFishData->id);
    if (isEventFish && !IsEventRunning(recipeID)) {
        return Notice(LocalString::Get("AlertMessageEventRecipeNowDisableDesc", LocalString::Get(recipe->dropDesc)));
    }
    if (recipe->recipe_type != eRecipeType::Landmark) {
        CloseWindow("UIStoneHudWindow");
        // Hidden before the recipe window opens; this also brings the field button back.
        Hide();
        ShowWindow("UIRecipeSelectWindow", {recipeID, 0, isEventFish});
        return;
    }
    // A landmark recipe leads to the first landmark in the table that lists the fish's family;
    // with none, the click does nothing.
    for (const auto& [id, landmark] : Framework::GetTable<Building_Table>()->GetLandmarkContainer()) {
        if (std::ranges::count(landmark->TargetFamilyIDs, _currFishData->family) > 0) return OnClickLandmark(id);
    }
}

void UIFieldFishWindow::OnClickLandmark(int landmarkID) {
    const Ref<LandmarkData> landmark = Framework::GetTable<Building_Table>()->GetLandmarkData(landmarkID);
    if (!landmark) return;
    if (!IsNavigable(landmarkID)) {
        const Ref<World_Area_Table> areas = Framework::GetTable<World_Area_Table>();
        Notice(LocalString::Get("AlertMessageTouchRecipeLandmark", AreaName(areas->GetDataByLandmarkID(landmarkID)),
                                LocalString::Get(landmark->AnnounceUpperString)));
        return;
    }
    GoToLandmark(FieldEntities()->landMarkList.Get(landmarkID));
}

void UIFieldFishWindow::OnNetResult(const Ref<NetRecvPacket>& packet) {
    if (const auto touch = packet.As<FishGrowthTouchRecvPacket>()) {
        WaitUntilShown(touch->FishUID, &FishModel::GrowthExp, touch->GrowthExp);
    } else if (const auto levelUp = packet.As<FishLevelUpRecvPacket>()) {
        WaitUntilShown(levelUp->FishUID, &FishModel::GrowthLevel, levelUp->GrowthLevel);
    }
}

void UIFieldFishWindow::WaitUntilShown(int fishUID, int FishModel::* field, int value) {
    // A reply during a running wait starts no second one, as netRecvCo can hold just one for Hide
    // to stop.
    if (netRecvCo.IsRunning()) return;
    netRecvCo = StartRoutine(WaitForInputNetData(fishUID, field, value));
}

// Shows the fish again once its model holds the reply's value.
Routine UIFieldFishWindow::WaitForInputNetData(int fishUID, int FishModel::* field, int value) {
    // The reply can be heard before the model has taken its value, so the model is looked at once
    // a frame. A reply for another fish, or a window opened for another fish meanwhile, ends the
    // loop without drawing.
    while (_currFishModel && fishUID == _currUID) {
        if ((*_currFishModel).*field == value) {
            SetInfo();
            break;
        }
        co_await EndOfFrame();
    }
    // Each wait ends for good, so that the next reply of this opening, of this fish or another, is heard.
    netRecvCo = nullptr;
}

void UIFieldFishWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(true);
    // The member is emptied as the routine is stopped, so the next opening starts with no wait
    // running.
    std::exchange(netRecvCo, nullptr).Stop();
}

}  // namespace Game
