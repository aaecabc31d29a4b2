/*
 * Shows a stored item with an adjustable sale count and sells it on a tap. Initialize sets the
 * item, the first count and the place; the plus and minus buttons change sellCount and recompute
 * actualPrice. OnClickSell announces the refund and starts Sell, which books the sale, refreshes
 * the storage window and hides the tooltip. isSelling is set from the tap until Sell ends.
 */
#include "ui/widgets/tooltips/ui_sell_tooltip_object.h"

#include <cmath>

#include "data/account/user_account_system.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/production/tables/building_table.h"
#include "features/production/windows/material_item_object.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "framework/core/static_routine.h"
#include "framework/util/std.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

constexpr float kSaleStep = 0.1f;
constexpr int kRightOfItem = 1;

}  // namespace

NEROVA_DESCRIBE(UISellTooltipObject,
                FIELDS(text_Name, text_Desc, text_Refund, text_Count, text_ButtonSell, Tail_Left, Tail_Right, item),
                METHODS(PlusItemCount, MinusItemCount, OnClickSell, OnClose));
NEROVA_COMPONENT(UISellTooltipObject);

void UISellTooltipObject::_OnAwake() {
    strMaker = Framework::Get() && Framework::Get()->standard ? Framework::Get()->standard->stringMaker : nullptr;
    userAccountSystem = UserAccountSys();
    uiEventInteractiveSystem = UIBus();
}

void UISellTooltipObject::Initialize(int itemID, int count, const Vector3& pos, int side) {
    const Ref<Items_Data> data = Framework::GetTable<Items_Table>()->GetData(itemID);
    itemTID = itemID;
    itemCount = static_cast<float>(count);
    // Half the stock is offered at first, rounded up: 5 gives 2.5 and so 3. The lower bound of 1
    // applies to a count of 0.
    sellCount = std::max(1, static_cast<int>(std::ceil(count * 0.5f)));
    // An item without a table row uses its own id as the icon id, and its refund is 0.
    if (item) item->SetIconOnly(data ? data->iconID : itemID);
    sellPrice = data ? data->refund_Price : 0;
    actualPrice = sellPrice * sellCount;

    GetNode()->SetActive(true);
    GetNode()->SetPosition(pos);
    const float xMax = RectTransform::Of(GetNode())->GetRect().Max().x;
    // Read back only after the world position has been set, so that the shift is added to the new
    // place.
    Vector3 local = GetNode()->LocalPosition();
    // The shift is one and a half times the right edge of the tooltip's own rectangle: with an
    // edge at 100 it is 150 for side 1 and -150 for side -1.
    local.x += (xMax * 0.5f + xMax) * static_cast<float>(side);
    GetNode()->SetLocalPosition(local);
    // The tail points back at the item, so a tooltip to its right shows the left tail.
    if (Tail_Left) Tail_Left->SetActive(side == kRightOfItem);
    if (Tail_Right) Tail_Right->SetActive(side != kRightOfItem);

    if (data) {
        if (text_Name) text_Name->SetText(LocalString::Get(data->nameCode));
        if (data->itemType == eItemType::Goods) {
            const auto table = Framework::RequireTable<Building_Table>();
            const auto building = table->GetBaseBuildingData(data->buildingID);
            if (building) Logger::Error("{0}", building->nameCode);
        }
        if (const std::string desc = GUI::GetItemDesc(data); !desc.empty() && text_Desc) text_Desc->SetText(desc);
    }
    if (text_ButtonSell) text_ButtonSell->SetText(LocalString::Get("UiPopupStorageButtonSell"));
    UpdateToolTip();
}

void UISellTooltipObject::UpdateToolTip() {
    if (text_Count) text_Count->SetText("x" + std::to_string(sellCount));
    if (text_Refund) text_Refund->SetText(STD::Thound_Format(actualPrice));
}

void UISellTooltipObject::PlusItemCount() {
    // The stock is the upper limit: with 5 stored and 5 chosen the count stays at 5.
    if (itemCount > static_cast<float>(sellCount)) {
        ++sellCount;
        actualPrice = sellPrice * sellCount;
    }
    UpdateToolTip();
}

void UISellTooltipObject::MinusItemCount() {
    if (sellCount > 1) {
        --sellCount;
        actualPrice = sellPrice * sellCount;
    }
    UpdateToolTip();
}

void UISellTooltipObject::OnClickSell() {
    if (isSelling) return;
    isSelling = true;
    if (!uiEventInteractiveSystem) uiEventInteractiveSystem = UIBus();
    if (const auto bus = uiEventInteractiveSystem) {
        // The event goes out with the whole refund before the account is touched; Sell books the
        // sale one step later.
        bus->Send_ItemGetEvent(true, eLocalCategory::Life, false, GetNode()->Position(), ItemId::kLife, actualPrice);
    }
    // The sale goes on when the storage window closes meanwhile.
    sellRoutine = StaticRoutine::Run(Sell());
}

Routine UISellTooltipObject::Sell() {
    // Three waits of 0.1 seconds: the sale is booked after the first, the storage window refreshed
    // after the second, and the tooltip hidden after the third.
    co_await Seconds(kSaleStep);
    if (!userAccountSystem) userAccountSystem = UserAccountSys();
    if (const auto accounts = userAccountSystem) accounts->SellStoredProduct(itemTID, sellCount);
    co_await Seconds(kSaleStep);
    if (const auto bus = uiEventInteractiveSystem) bus->Send_UpdateUIEvent(Define_UI::eMenu::Storage);
    co_await Seconds(kSaleStep);
    // Cleared at the end, so that the tooltip can sell and close again when it is next shown.
    isSelling = false;
    GetNode()->SetActive(false);
}

void UISellTooltipObject::OnClose() {
    if (isSelling) return;
    GetNode()->SetActive(false);
}

}  // namespace Game
