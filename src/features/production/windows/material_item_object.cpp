/*
 * Fills a cell with an item's icon and its count text, showing the cell's node whenever an icon is
 * set.
 */
#include "features/production/windows/material_item_object.h"

#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "framework/core/framework.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(MaterialItemObject, FIELDS(image_icon, text_count));
NEROVA_COMPONENT(MaterialItemObject);

void MaterialItemObject::Initialize(int itemTID, const std::string& count) {
    // Leaving before SetIconOnly means a cell that Clear has hidden stays hidden when there is
    // nothing to count.
    if (itemTID == 0 || count.empty() || count == "0") return;
    const Ref<Items_Data> item = Framework::GetTable<Items_Table>()->GetData(itemTID);
    SetIconOnly(item ? item->iconID : itemTID);
    text_count->SetText(count);
}

void MaterialItemObject::SetIconOnly(int iconID) {
    GetNode()->SetActive(true);
    image_icon->SetSprite(GUI::GetIconSprite(iconID));
}

}  // namespace Game
