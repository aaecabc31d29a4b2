#include "mainscreen/hud/ui_stone_hud_items.h"

#include "bootstrap/account/social_handler.h"
#include "data/account/user_account_system.h"
#include "data/tables/actor_data.h"
#include "data/tables/items_table.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/models/fish_model.h"
#include "features/production/windows/make/ui_make_item_list.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/game_user_input_system.h"
#include "mainscreen/field_access.h"
#include "net/game_network_system.h"
#include "packets/account_packets.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/material.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system/gui_camera_system.h"

namespace Game {
namespace {

constexpr const char* kGrayscaleAmount = "_GrayscaleAmount";

void FieldNotice(const std::string& text) {
    Vector3 position(0, -150, 0);
    if (const auto system = Framework::GetSystem<GUICameraSystem>(); system && system->guiCamera) {
        position += system->guiCamera->Position();
    }
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(nullptr, position, text, 50);
}

}  // namespace

void UIHudItemBase::ScrollCellContent(const Value& data) {
    const auto entry = data.TryGet<MakeItemData>();
    if (!entry) return;
    m_MakeItemData = *entry;
    m_ItemData = entry->data.As<Items_Data>();
    Initialize();
}

void UIHudItemBase::_OnAwake() {
    UIGridItemObject::_OnAwake();
    rectTransform = RectTransform::Of(GetNode());
}

void UIHudItemBase::Initialize() {
    uiEventInteractiveSystem = UIBus();
    gameUserInputSystem = InputHub();
    parentList = m_MakeItemData.parentList.As<UIMakeItemList>();
    const Ref<Items_Data>& row = m_ItemData;
    if (row && row->iconID > 0 && image_Icon) image_Icon->SetSprite(GetIcon(row->iconID));
    if (row) toolTipData.title = LocalString::Get(row->nameCode);
}

void UIHudItemBase::OnPointerDown(const Ref<PointerEvent>&) {
    if (uiEventInteractiveSystem) uiEventInteractiveSystem->Send_Event_OnTooltip(toolTipData);
}

void UIHudItemBase::OnPointerUp(const Ref<PointerEvent>&) {
    if (clickButton) clickButton();
}

void UIHudItemBase::CloseObjectHud() {
    if (const auto hud = FindWindow("UIStoneHudWindow")) hud->OnClickBtnClose();
}

// ---------------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(UIStoneHudItem, FIELDS(tooltipOffset));
NEROVA_COMPONENT(UIStoneHudItem);

void UIStoneHudItem::Initialize() {
    UIHudItemBase::Initialize();
    m_Grayscale = MakeRef<Material>("Grayscale");
    SetGrayscale(0);
    toolTipData.centerStr.clear();
    toolTipData.attach = GetNode();
    toolTipData.offset = tooltipOffset;
    const std::string code = m_ItemData ? m_ItemData->nameCode : std::string();
    if (code == "info") clickButton = {this, &UIStoneHudItem::ShowInfo};
    if (code == "heart") clickButton = {this, &UIStoneHudItem::GetHeart};
    if (code == "fish") clickButton = nullptr;
}

void UIStoneHudItem::SetGrayscale(float value) {
    m_Grayscale->SetFloat(kGrayscaleAmount, value);
    if (image_Icon) image_Icon->SetGrey(value);
}

float UIStoneHudItem::GetGrayscale() const {
    return m_Grayscale ? m_Grayscale->GetFloat(kGrayscaleAmount) : 0;
}

void UIStoneHudItem::SetIConState(StoneHud state) {
    switch (state) {
        case StoneHud::ReciveFish:
            if (image_Icon) image_Icon->SetSprite(GetButtonIcon(1));
            clickButton = {this, [this] {
                               if (const auto creation = Framework::GetGameSystem<FishCreationSystem>()) {
                                   creation->ReqDeliveryFishOpen();
                               }
                               CloseObjectHud();
                               SetIConState(StoneHud::Notdelivery);
                           }};
            break;
        case StoneHud::Delivery:
            if (image_Icon) image_Icon->SetSprite(GetButtonIcon(2));
            clickButton = {this, [] {
                               FieldNotice(LocalString::Get("AlertPopupFishRecipeTimeRemaining"));
                               CloseObjectHud();
                           }};
            break;
        case StoneHud::Notdelivery:
            if (image_Icon) image_Icon->SetSprite(GetButtonIcon(3));
            clickButton = {this, [this] {
                               CloseObjectHud();
                               ShowWindow("UIRecipeSelectWindow");
                               clickButton = nullptr;
                           }};
            break;
        default:
            break;
    }
}

void UIStoneHudItem::GetHeart() {
    if (GetGrayscale() == 1) return;
    if (const auto accounts = UserAccountSys()) {
        accounts->NetSend_UpdateLife_Req();
    } else {
        QueuePacket<UpdateLifeSendPacket>(SocialHandler::CurrentGameUID());
    }
    CloseObjectHud();
    const auto world = CurrentWorld();
    if (!world || world->stoneModelList.empty()) return;
    const auto entities = Framework::GetGameSystem<GameEntitySystem>();
    const auto stone = entities ? entities->FindEntity(world->GetStoneModel()->uid).As<ActorEntity>() : nullptr;
    if (const auto hud = stone ? stone->GetPart<StoneHudPart, ActorHudPart>() : nullptr) {
        hud->TalkSwichOnOff = true;
        hud->_FreeHud(0);
    }
}

void UIStoneHudItem::ShowInfo() {
    const auto world = CurrentWorld();
    // The building window reads a menu, an entity and an upgrade flag: the stone's menu stands for its kind, and the
    // stone is named by its model's uid, which the window looks it up by; the server's uid would find no stone.
    const EntityUID stoneUid = world && !world->stoneModelList.empty() ? world->GetStoneModel()->uid : EntityUID(0);
    ShowWindow("UIBuildingWindow", {Define_UI::eMenu::StoneHud, stoneUid, false});
    CloseObjectHud();
    clickButton = nullptr;
}

// ---------------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(UINatureHudItem, FIELDS(tooltipOffset));
NEROVA_COMPONENT(UINatureHudItem);

void UINatureHudItem::Initialize() {
    UIHudItemBase::Initialize();
    const std::string code = m_ItemData ? m_ItemData->nameCode : std::string();
    if (code == "info") clickButton = {this, &UINatureHudItem::ShowInfo};
}

void UINatureHudItem::ShowInfo() {
    CloseObjectHud();
    const int rowID = m_ItemData ? m_ItemData->id : 0;
    ShowWindow("UIBuildingWindow", {Define_UI::eMenu::Nature, EntityUID(rowID), false});
}

}  // namespace Game
