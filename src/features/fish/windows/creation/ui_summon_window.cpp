#include "features/fish/windows/creation/ui_summon_window.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/entities/fish_entity.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/input/game_user_input_system.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {

namespace {

void SendMenu(Define_UI::eMenu menu) {
    if (const auto input = Framework::GetGameSystem<GameUserInputSystem>()) input->Send_MenuBtnEvent(menu);
}

}  // namespace

NEROVA_DESCRIBE(UISummonWindow, FIELDS(titleText, titlePortraitText, newMark, newMarkPortrait, removeText,
                                       removeTextPortrait, horizontalObjects, portraitObjects));
NEROVA_COMPONENT(UISummonWindow);

void UISummonWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userAccountSystem = UserAccountSys();
    uiInteractiveSystem = UIBus();
    constantTable = Framework::GetTable<GameRule_ConstantTable>();
}

void UISummonWindow::Open(const Values& values) {
    PopupUI::Open(values);
    isFinished = false;
    if (values.Count() < 4 || !values.Has(0) || !values.Has(1)) {
        // An opening without its fish still hid the main buttons at its show, so its hide must run to give them
        // back; what the last opening left is cleared first, so that hide neither pays nor removes anything again.
        fishEntity = nullptr;
        isDelete = false;
        userExp = HeldTotals{};
        moveFishRootAction = Action<>();
        return;
    }
    fishEntity = values.Get<Handle<FishEntity>>(0);
    const Ref<FishModel> model = fishEntity ? fishEntity->GetFishModel() : nullptr;
    const std::string name = model && model->fishData() ? LocalString::Get(model->fishData()->nameCode) : "";
    titleText->SetText(name);
    titlePortraitText->SetText(name);

    const Ref<NetFishData> record = model ? (userAccountSystem ? userAccountSystem->GetNetfishData(model->fishuID)
                                                               : UserHouse()->GetFishData(model->fishuID))
                                          : nullptr;
    isDelete = record && record->eStatus == Protocol::Fish::SHELTER;
    removeText->SetActive(isDelete);
    removeTextPortrait->SetActive(isDelete);
    const bool isFirst = model && UserHouse()->GetFishDicTotalCount(model->tId()) == 1;
    newMark->SetActive(isFirst);
    newMarkPortrait->SetActive(isFirst);

    // The level and experience come as a hold rather than a pair of numbers: other replies change the same totals
    // while the window is up, and a hold pays them only if no newer total has come in since.
    userExp = values.Has(2) ? values[2].TryGet<HeldTotals>().value_or(HeldTotals{}) : HeldTotals{};
    moveFishRootAction = values.Has(3) ? values.Get<Action<>>(3) : Action<>();
    SetLandscapeMode(true);
}

void UISummonWindow::Show(const Values& values) {
    PopupUI::Show(values);
    if (const auto manager = GlobalPopupManager::Inst()) manager->HideMainUI(false);
}

void UISummonWindow::SetLandscapeMode(bool isLandscape) {
    for (const Handle<Node>& node : horizontalObjects) node->SetActive(isLandscape);
    for (const Handle<Node>& node : portraitObjects) node->SetActive(!isLandscape);
}

void UISummonWindow::Finish() {
    // Every way out of the window comes here, and leaving watch mode hides it once more: the experience of one
    // opening is handed out once.
    if (isFinished) return;
    isFinished = true;
    SendMenu(Define_UI::eMenu::HudUI);
    userExp.Pay(ScreenCentre(), true);
    if (moveFishRootAction) moveFishRootAction();
    if (NerovaMainManager::Inst) NerovaMainManager::Inst->FinishTimeline();
    if (isDelete && fishEntity) {
        const auto creation = Framework::GetGameSystem<FishCreationSystem>();
        if (creation && fishEntity->GetFishModel()) creation->RemoveEntityNList(fishEntity->GetFishModel()->fishuID);
    }
    if (uiInteractiveSystem) {
        uiInteractiveSystem->Send_UpdateUIEvent(Define_UI::eMenu::UpdateFishData);
        uiInteractiveSystem->Send_UpdateUIEvent(Define_UI::eMenu::UpdateAirData);
    }
}

void UISummonWindow::Hide(const Values& values) {
    const bool wasOpen = !isFinished;
    PopupUI::Hide(values);
    Finish();
    // Leaving watch mode hides the window a second time; the stone's line, the camera and the main buttons were
    // seen to at the first hide and are not done again.
    if (!wasOpen) return;
    if (isDelete) {
        const auto entities = FieldEntities();
        const auto stone = entities ? entities->FindEntityByType(eEntityType::Stone).As<ActorEntity>() : nullptr;
        if (const auto stoneHud = stone ? stone->HudPart().As<StoneHudPart>() : nullptr) {
            stoneHud->PlayExpression(eStoneExpressionType::Air_Full);
        }
    }
    if (const auto camera = FieldCamera()) camera->IsCreateFishResult = false;
    if (const auto map = MapExpandManager::Get()) map->LoadSavedCameraPosition();
    if (const auto manager = GlobalPopupManager::Inst()) manager->HideMainUI(true);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto counters = page->GetUserDataWindow()) counters->UpdateUserDataUI();
    }
}

NEROVA_DESCRIBE(UIMaxFishLimitWindow, METHODS(OnClickConfirm));
NEROVA_COMPONENT(UIMaxFishLimitWindow);

void UIMaxFishLimitWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    inputSystem = Framework::GetGameSystem<GameUserInputSystem>();
}

void UIMaxFishLimitWindow::OnClickConfirm() {
    if (inputSystem) inputSystem->Send_MenuCloseEvent(Define_UI::eMenu::Notice_MaxFishLimit, false);
    Hide();
}

}  // namespace Game
