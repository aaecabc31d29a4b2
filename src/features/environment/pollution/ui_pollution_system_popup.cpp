/*
 * Fills one popup that serves four purposes: two guides about pollution and two warnings that come
 * before an action lowers the clean value. Open takes an object and a kind from its values, and
 * RefreshUI shows the page of that kind and hands over to the matching refresh method. Both
 * warnings offer a cancel button and can run a stored action on OK; the guides hide that button
 * and ignore the action. The upgrade button works apart from the kind: it looks for a nature
 * building worth upgrading, closes the popup and moves the camera to that building before opening
 * its window.
 */
#include "features/environment/pollution/ui_pollution_system_popup.h"

#include <fmt/format.h>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_table.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/tables/world_area_table.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using Define_UI::eCleanState;

Define_UI::eCleanState GradeOf(int clean) {
    return UserAccountSystem::GetCleanState(clean);
}

}  // namespace

NEROVA_DESCRIBE(UIPollutionSystemPopup,
                FIELDS(m_arrPopupPage, m_imgBeforeCleanIcon, m_imgAfterCleanIcon, m_txtBeforeCleanLabel,
                       m_txtAfterCleanLabel, m_txtBeforeClean, m_txtAfterClean, m_txtDecreasePercentDesc,
                       m_txtOpenAreaDecreaseClean, m_txtCleanGuideInfoCleanCount, m_cWarningColor, m_cDangerColor,
                       m_goBtnCancel),
                METHODS(OnClickBtnOK, OnClickBtnCancel, OnClickBtnCoralUpgrade, OnClickBtnEtcBuy));
NEROVA_COMPONENT(UIPollutionSystemPopup);

// A value outside the three grades gives an empty text, so a label set from it goes blank.
std::string UIPollutionSystemPopup::GetCleanStateText(eCleanState state) {
    switch (state) {
        case eCleanState::Normal:
            return LocalString::Get("UICommonEnvironmentNormal");
        case eCleanState::Warning:
            return LocalString::Get("UICommonEnvironmentWarning");
        case eCleanState::Danger:
            return LocalString::Get("UICommonEnvironmentDanger");
    }
    return {};
}

// Traced with prices of 10 of item 5, 500 of item 1, 300 of item 1 and again 300 of item 1: index
// 0 is taken first, index 1 replaces it whatever its count, index 2 is cheaper, and index 3 only
// ties, so the result is 2. An empty list gives -1.
int UIPollutionSystemPopup::ChooseUpgrade(const std::vector<UpgradeCandidate>& candidates) {
    constexpr int kLife = 1;
    int chosen = -1;
    bool paidWithLife = false;
    for (int index = 0; index < std::ssize(candidates); ++index) {
        const auto& candidate = candidates[index];
        if (!paidWithLife) {
            // The first candidate paid with item 1 wins without comparing counts, since counts of
            // different items say nothing about each other. From then on only candidates with the
            // same item can replace it.
            if (candidate.firstItemID == kLife) {
                chosen = index;
                paidWithLife = true;
            } else if (chosen == -1 || candidate.firstCount < candidates[chosen].firstCount) {
                chosen = index;
            }
        } else if (candidate.firstItemID == kLife && candidate.firstCount < candidates[chosen].firstCount) {
            chosen = index;
        }
    }
    return chosen;
}

void UIPollutionSystemPopup::Open(const Values& values) {
    // Its values are an object and a kind, not the message that UISystemPopup::Open reads.
    PopupUI::Open(values);  // NOLINT(bugprone-parent-virtual-call)
    // Opening without values keeps the object, kind and action of the previous opening, and
    // nothing is redrawn.
    if (values.IsEmpty()) return;
    m_nObjectUID = values.GetOr<int>(0, 0);
    // A missing kind becomes Max, for which RefreshUI has no method to call.
    m_ePopupType = static_cast<ePopupType>(values.GetOr<int>(1, static_cast<int>(ePopupType::Max)));
    // The action of an earlier opening must not run for this one. A caller therefore has to set
    // its own action after Open, as one set before is dropped here.
    m_OnClickOKAction = {};
    RefreshUI();
}

void UIPollutionSystemPopup::RefreshUI() {
    for (int index = 0; index < std::ssize(m_arrPopupPage); ++index) {
        // Pages are matched by position, so the order of m_arrPopupPage has to follow the order of
        // ePopupType; inserting a kind in the middle shifts every later page.
        if (m_arrPopupPage[index]) m_arrPopupPage[index]->SetActive(index == static_cast<int>(m_ePopupType));
    }
    switch (m_ePopupType) {
        case ePopupType::PollutantCleanGuide:
            return RefreshUI_PollutantCleanGuide();
        case ePopupType::PollutionUpGuide:
            return RefreshUI_PollutionUpGuide();
        case ePopupType::AreaOpenPollutionDownWarning:
            return RefreshUI_AreaOpenPollutionDownWarning();
        case ePopupType::FactoryUpPollutionDownWarning:
            return RefreshUI_FactoryUpPollutionDownWarning();
        default:
            return;
    }
}

// Adds up what the pollutants now on the player's own field are worth, both the area ones and the
// random ones, and shows it beside the current clean value.
void UIPollutionSystemPopup::RefreshUI_PollutantCleanGuide() {
    if (m_goBtnCancel) m_goBtnCancel->SetActive(false);
    if (titleText) titleText->SetText(LocalString::Get("UIEnvironmentNeedPollutantCleanTitle"));
    if (bodyText) bodyText->SetText(LocalString::Get("UIEnvironmentNeedPollutantCleanDesc"));
    int sum = 0;
    const auto pollution = PollutionSystem::Get();
    const auto info = pollution ? pollution->NetCleanInfo() : nullptr;
    const auto nodes = Framework::RequireTable<World_Pollutant_NodeTable>();
    const auto pollutants = Framework::RequireTable<World_PollutantTable>();
    // Without clean information the sum stays 0 and the text still shows the current value.
    if (info) {
        for (const int nodeID : info->areanodes()) {
            const auto node = nodes->GetData(nodeID);
            // An area node lists its pollutants, and the first one alone is counted. Nodes without
            // a row or with an empty list add nothing.
            if (!node || node->pollutantIDList.empty()) continue;
            if (const auto row = pollutants->GetData(node->pollutantIDList.front()))
                sum += row->tableData.Environment_Clean;
        }
        // A random node names its pollutant directly, so no step through the node table is needed.
        for (const auto& random : info->randomnodes()) {
            if (const auto row = pollutants->GetData(random.pollutantid())) sum += row->tableData.Environment_Clean;
        }
    }
    if (m_txtCleanGuideInfoCleanCount) {
        // The sign is turned round for display: with a clean value of 500 and a sum of 30, the
        // text reads 500 followed by (-30) in the tag's colour.
        m_txtCleanGuideInfoCleanCount->SetText(
            fmt::format("{0}<color=#ff99bc>({1})", UserAccount()->userClean(), -sum));
    }
}

void UIPollutionSystemPopup::RefreshUI_PollutionUpGuide() {
    if (m_goBtnCancel) m_goBtnCancel->SetActive(false);
    if (titleText) titleText->SetText(LocalString::Get("UIEnvironmentSecurePollutionTitle"));
    if (bodyText) bodyText->SetText(LocalString::Get("UIEnvironmentSecurePollutionDesc"));
}

void UIPollutionSystemPopup::RefreshUI_AreaOpenPollutionDownWarning() {
    if (m_goBtnCancel) m_goBtnCancel->SetActive(true);
    if (titleText) titleText->SetText(LocalString::Get("UIEnvironmentDecreasePollutionTitle2"));
    if (bodyText) bodyText->SetText(LocalString::Get("UIEnvironmentDecreasePollutionDesc2"));
    // Areas open in order, so the warning is about the one right after the last open area: with 4
    // open, the sum is taken for area 5.
    const int nextArea = UserAccount()->openArea + 1;
    const auto nodes = Framework::RequireTable<World_Pollutant_NodeTable>();
    const int sum = nodes->GetSumOneshotAreaTypePollution(nextArea);
    // The minus sign is part of the pattern, so a sum of 40 is shown as -40. This differs from the
    // clean guide, which negates the number itself.
    if (m_txtOpenAreaDecreaseClean) m_txtOpenAreaDecreaseClean->SetText(fmt::format("{0}-{1}", "<#ff99bc>", sum));
}

Color UIPollutionSystemPopup::ColorOf(eCleanState state) const {
    if (state == eCleanState::Danger) return m_cDangerColor;
    if (state == eCleanState::Warning) return m_cWarningColor;
    return Color::White();
}

// Works out the clean value that would follow from raising the chosen building by one level, and
// shows the value, grade and icon colour before and after.
void UIPollutionSystemPopup::RefreshUI_FactoryUpPollutionDownWarning() {
    const auto core = FieldCore();
    const auto world = core ? core->GetCurrModeModel() : nullptr;
    Ref<BuildingModel> building;
    if (world) {
        for (const auto& model : world->structureModelList) {
            // The search does not stop at a match. If nothing matches, building stays null and the
            // lookups below yield null in turn.
            if (model && static_cast<int>(model->uid) == m_nObjectUID) building = model;
        }
    }
    const auto table = Framework::GetTable<Building_Table>();
    const auto current = building ? building->BuildingData().As<FarmlandData>() : nullptr;
    // The next level's row has the same type with the level raised by one, and it is only looked
    // up when there is a current row to start from.
    const auto next = current ? table->GetFarmlandData(current->typeID, current->building_level + 1) : nullptr;
    if (m_goBtnCancel) m_goBtnCancel->SetActive(true);
    if (titleText) titleText->SetText(LocalString::Get("UIEnvironmentDecreasePollutionTitle"));
    if (bodyText) bodyText->SetText(LocalString::Get("UIEnvironmentDecreasePollutionDesc"));
    const int before = UserAccount()->userClean();
    // The building's present share is taken out and the next level's put in. From 1200, with -50
    // now and -80 next, the result is 1200 - 80 + 50 = 1170. Without a current row both shares are
    // 0, so before and after agree.
    const int after = before + (next ? next->environment_clean : 0) - (current ? current->environment_clean : 0);
    const eCleanState beforeGrade = GradeOf(before);
    const eCleanState afterGrade = GradeOf(after);
    if (m_txtBeforeCleanLabel) m_txtBeforeCleanLabel->SetText(GetCleanStateText(beforeGrade));
    if (m_txtAfterCleanLabel) m_txtAfterCleanLabel->SetText(GetCleanStateText(afterGrade));
    if (m_txtBeforeClean) m_txtBeforeClean->SetText(STD::Thound_Format(before));
    if (m_txtAfterClean) m_txtAfterClean->SetText(STD::Thound_Format(after));
    if (m_txtDecreasePercentDesc) {
        const int percent = GameConstant(afterGrade == eCleanState::Warning ? eConstantType::Clean_AOdecrease_Warning
                                                                            : eConstantType::Clean_AOdecrease_Danger);
        m_txtDecreasePercentDesc->SetText(LocalString::Get("UICommonDecreaseProductionDesc", percent));
    }
    if (m_imgBeforeCleanIcon) m_imgBeforeCleanIcon->SetColor(ColorOf(beforeGrade));
    if (m_imgAfterCleanIcon) m_imgAfterCleanIcon->SetColor(ColorOf(afterGrade));
}

void UIPollutionSystemPopup::OnClickBtnOK() {
    const bool warns = m_ePopupType == ePopupType::AreaOpenPollutionDownWarning ||
                       m_ePopupType == ePopupType::FactoryUpPollutionDownWarning;
    // The action is moved out before hiding, so it can run once at most, and a popup that the
    // action opens again starts with an empty slot that is free for a new action.
    const Action<> action = std::exchange(m_OnClickOKAction, {});
    Hide();
    // It runs after Hide, so whatever it opens does not find this popup still in the way. For the
    // guides it is dropped unused.
    if (warns && action) action();
}

void UIPollutionSystemPopup::OnClickBtnCancel() {
    Hide();
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(true);
}

void UIPollutionSystemPopup::OnClickBtnEtcBuy() {
    Hide();
    AddHideAction({this, [](const Handle<PopupUI>&) { ShowWindow("UIETCManageWindow"); }});
}

// Gathers the nature buildings that could be upgraded now, lets ChooseUpgrade pick one by price,
// then leads the player to it. Nothing is bought here: the building window that opens at the end
// is where the player goes on.
void UIPollutionSystemPopup::OnClickBtnCoralUpgrade() {
    const auto core = FieldCore();
    const auto world = core ? core->GetCurrModeModel() : nullptr;
    const auto prices = Framework::RequireTable<Building_Price_Table>();
    const int openArea = UserAccount()->openArea;
    std::vector<UpgradeCandidate> candidates;
    if (world) {
        for (const auto& model : world->GetStructureModelByType(eBuildingType::Nature)) {
            // Buildings in areas that are not open yet are left out, as are those whose upgrade
            // condition fails. The data test comes first because AreaID is read through it.
            if (!model || !model->BuildingData() || model->BuildingData()->AreaID > openArea ||
                !model->CheckUpgradeCondition()) {
                continue;
            }
            const auto row = model->BuildingData();
            // A price id is the type id followed by the next level in two digits: type 310 at
            // level 4 gives "31005", so 31005. The padding keeps level 5 from becoming 3105.
            const int priceID = std::stoi(fmt::format("{0}{1:02d}", row->typeID, model->BuildingLevel() + 1));
            const auto price = prices->GetData(priceID);
            // The first item and its count stand for the whole price, so a row lacking either
            // cannot be compared and is skipped.
            if (!price || price->input_ItemIDs.empty() || price->input_Counts.empty()) continue;
            candidates.push_back(
                {static_cast<int>(model->uid), price->input_ItemIDs.front(), price->input_Counts.front()});
        }
    }
    const int chosen = ChooseUpgrade(candidates);
    const auto bus = UIBus();
    // With no candidate the player gets a notice in the middle of the screen, and the popup stays
    // open because Hide has not been called yet.
    if (chosen < 0) {
        if (bus) {
            bus->Send_Event_TextNoti(nullptr, Vector3(Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0),
                                     LocalString::Get("AlertMessageCantUpgradeNature"), 30);
        }
        return;
    }
    Hide();
    const int uid = candidates[chosen].entityUID;
    const auto entities = Framework::GetGameSystem<GameEntitySystem>();
    const auto building = entities ? entities->FindEntity(EntityUID(uid)).As<ActorEntity>() : nullptr;
    // By now the popup is closed, so a missing entity or bus ends the click without a camera move
    // or window.
    if (!building || !bus) return;
    const auto distance = static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Building));
    // The callback holds copies of the building handle and uid and uses nothing of the popup,
    // which is already hidden. It tests the handle again, since the check above only covers the
    // moment of the click.
    bus->Send_FollowCamEvent(building->AttachPoint(ePosition::Center), uid, distance,
                             Action<>(kUnowned,
                                      [building, uid] {
                                          const auto model = building ? building->GetModel<BuildingModel>() : nullptr;
                                          // A building still at level 0 keeps its HUD; for the
                                          // others it is freed before the window opens.
                                          if (model && model->BuildingLevel() != 0 && building->HudPart()) {
                                              building->HudPart()->_FreeHud(0);
                                          }
                                          ShowWindow("UIBuildingWindow", {Define_UI::eMenu::Nature, uid, true});
                                      }),
                             true);
}

}  // namespace Game
