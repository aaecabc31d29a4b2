/*
 * Turns an icon id and a count or text into a sprite and a label. Both SetIcon overloads first
 * resolve the id to a sprite name, each with its own rule for unknown ids, and then share Show,
 * which loads the sprite and fills the label.
 */
#include "ui/widgets/objects/ui_object.h"

#include "bootstrap/game_define.h"
#include "data/tables/gui_tables.h"
#include "data/util/gui.h"
#include "framework/core/framework.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr char kHarvestSprite[] = "Icon_Harvest";
constexpr char kHarvestingSprite[] = "Icon_Harvest_ing";

// A count of -3 becomes "-3" between the colour tags, while 3 stays a plain "3".
std::string CountText(int count) {
    return count < 0 ? Format("{0}{1}{2}", Constant::disableColor, count, Constant::endColor) : ToString(count);
}

std::string SpriteNameOrFallback(int iconTID) {
    if (iconTID == UIObject::kHarvestingIcon) return kHarvestingSprite;
    return iconTID == UIObject::kHarvestIcon ? kHarvestSprite : GUI::GetIconResName(iconTID);
}

std::string SpriteNameOrNone(int iconTID) {
    if (iconTID == UIObject::kHarvestingIcon) return kHarvestingSprite;
    // The table is asked before kHarvestIcon is tested, so a row with that id would win over the
    // built-in name. kHarvestingIcon never gets as far as the table.
    if (const auto record = Framework::GetTable<GUITable>()->GetIconData(iconTID)) return record->resName;
    return iconTID == UIObject::kHarvestIcon ? kHarvestSprite : "";
}

}  // namespace

NEROVA_DESCRIBE(UIObject, FIELDS(image_Icon, text_Count));
NEROVA_COMPONENT(UIObject);
NEROVA_COMPONENT(UIGridItemObject);

void UIObject::_OnAwake() {
    MonoBase::_OnAwake();
    guiTable = Framework::GetTable<GUITable>();
}

void UIObject::SetIcon(int iconTID, int count) {
    // For a count of 0 the label still receives "0", but it is disabled.
    Show(SpriteNameOrFallback(iconTID), CountText(count), count != 0);
}

void UIObject::SetIcon(int iconTID, const std::string& desc) {
    Show(SpriteNameOrNone(iconTID), desc, true);
}

void UIObject::Show(const std::string& resName, const std::string& label, bool showsLabel) {
    image_Icon->GetNode()->SetActive(true);
    image_Icon->SetSprite(LoadIconSprite(resName));
    // A template may leave out the label, but it needs the icon.
    if (text_Count) {
        text_Count->SetEnabled(showsLabel);
        text_Count->SetText(label);
    }
    SetEnabled(true);
}

Ref<Sprite> UIObject::GetIcon(int iconTID) const {
    return GUI::GetIconSprite(iconTID);
}

Ref<Sprite> UIObject::GetButtonIcon(int iconTID) const {
    return GUI::GetButtonIcon(iconTID);
}

Ref<Sprite> UIObject::LoadIconSprite(const std::string& resName) const {
    return GUI::GetIconSprite(resName);
}

}  // namespace Game
