/*
 * Fills one cell with the icon, mark and tooltip text of a single unlocked thing.
 * ScrollCellContent stores the entry and calls Show, which reads the record that fits the entry's
 * category and prepares the tooltip in advance. A press then only sends that stored tooltip to the
 * UI bus, so whatever a press displays is settled when the cell is filled.
 */
#include "features/production/windows/result/ui_unlock_item_object.h"

#include "data/tables/items_table.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_table.h"
#include "framework/core/framework.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/tweens/kinet.h"

namespace Game {

namespace {

constexpr const char* kNewMark = "UiPopupShopNewTag";

// The pointer form of any_cast yields null on a type mismatch instead of throwing. The stored type
// must be exactly Ref<T>; with anything else the cell stays without name and icon id.
template <class T>
Ref<T> RecordOf(const UnlockItemInfo& info) {
    const auto* record = std::any_cast<Ref<T>>(&info.data);
    return record ? *record : nullptr;
}

}  // namespace

NEROVA_DESCRIBE(UIUnlockItemObject, FIELDS(image_Icon, tween, image_MarkBG, text_Mark));
NEROVA_COMPONENT(UIUnlockItemObject);

void UIUnlockItemObject::ScrollCellContent(const Value& data) {
    // Data of another type becomes a default entry with category None, so a reused cell doesn't
    // keep its previous content.
    itemInfo = data.TryGet<UnlockItemInfo>().value_or(UnlockItemInfo{});
    Show();
}

void UIUnlockItemObject::Show() {
    std::string title;
    std::string centre;
    std::string mark = kNewMark;
    int icon = 0;
    switch (itemInfo.category) {
        case eLocalCategory::Fish:
            if (const auto fish = RecordOf<Fish_Data>(itemInfo)) {
                icon = fish->iconID;
                title = LocalString::Get(fish->nameCode);
                centre = LocalString::Get(fish->breedable ? "Desc_Fish_Breed" : "Desc_Fish_Create");
            }
            break;
        case eLocalCategory::Building:
            if (const auto price = RecordOf<Building_Price_Data>(itemInfo)) {
                const auto table = Framework::GetTable<Building_Table>();
                // A building id is looked up as a house first and as a factory second; the name
                // comes from the base record, whichever of the two gave the icon.
                if (const auto house = table->GetHouseData(price->buildingID)) {
                    icon = house->iconID;
                } else if (const auto factory = table->GetFactoryData(price->buildingID)) {
                    icon = factory->iconID;
                }
                // A have_Count of 1 keeps the new mark, while 2 or more shows "+1", whatever the
                // count.
                if (price->have_Count > 1) mark = "+1";
                if (const auto base = table->GetBaseBuildingData(price->buildingID)) {
                    title = centre = LocalString::Get(base->nameCode);
                }
            }
            break;
        case eLocalCategory::Item:
            if (const auto item = RecordOf<Items_Data>(itemInfo)) {
                icon = item->iconID;
                title = centre = LocalString::Get(item->nameCode);
            }
            break;
        default:
            break;
    }
    if (image_Icon) image_Icon->SetSprite(GetIcon(icon));
    if (text_Mark) text_Mark->SetText(LocalString::Get(mark));
    // Starts from an empty tooltip so that no field of the previous entry survives in a reused
    // cell.
    tooltipInfoData = {};
    tooltipInfoData.attach = GetNode();
    tooltipInfoData.fixedPos = true;
    tooltipInfoData.offset = Vector3(0, 120, 0);
    tooltipInfoData.title = title;
    tooltipInfoData.centerStr = centre;
}

void UIUnlockItemObject::OnPointerDown(const Ref<PointerEvent>&) {
    if (const auto bus = UIBus()) bus->Send_Event_OnTooltip(tooltipInfoData);
}

}  // namespace Game
