/*
 * Shows an ingredient with its owned and needed amounts and lets the player drag a copy of its
 * icon onto a target. Initialize stores the target and the item and draws the icon; a press then
 * makes the copy and starts a routine that follows the finger and measures the gap to the target
 * frame by frame. Coming close enough puts the ingredient in and reports it on the UI bus, while a
 * release, a disable or a return of focus removes the copy with nothing put in.
 */
#include "features/fish/windows/recipe/ui_ingredient_objects.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/tables/tutorial_tables.h"
#include "framework/util/std.h"
#include "mainscreen/info_popup_category.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/window/popup_manager.h"

namespace Game {

namespace {

constexpr int kPutInSound = 10013;

// An id without a row gives None, so the callers need no null check of their own.
eItemType KindOf(int itemID) {
    const Ref<Items_Table> items = Framework::RequireTable<Items_Table>();
    const Ref<Items_Data> item = items->GetData(itemID);
    return item ? item->itemType : eItemType::None;
}

}  // namespace

// Products are counted by id in the house's storage. Other kinds are account assets, where the
// kind alone decides the amount and the id plays no further part.
int OwnedIngredient(int itemID) {
    const eItemType kind = KindOf(itemID);
    if (kind == eItemType::Item) return UserHouse()->GetStoredProductCount(itemID);
    return UserAccount()->GetAssetCount(kind);
}

bool HasIngredient(int itemID, int count) {
    const auto accounts = UserAccountSys();
    const auto items = Framework::RequireTable<Items_Table>();
    const auto item = items->GetData(itemID);
    // Without the account system or the item's row, a plain comparison with the owned amount
    // decides.
    if (!accounts || !item) return OwnedIngredient(itemID) >= count;
    return item->itemType == eItemType::Item ? accounts->CheckStockCount(itemID, count, false)
                                             : accounts->CheckAssets(item->itemType, count, false, 0);
}

NEROVA_DESCRIBE(UIIngredientFishObject, FIELDS(Image_icon_Dis, Image_icon_Check, _objDistacne));
NEROVA_COMPONENT(UIIngredientFishObject);

// Has to run before a drag: moveObject measures against this target, and SetIngredient sends this
// id.
void UIIngredientFishObject::Initialize(int itemID, int needCount, const Handle<Node>& dropTarget) {
    centerObj = dropTarget;
    ingredientID = itemID;
    SetIcon(itemID, needCount);
}

void UIIngredientFishObject::SetIcon(int itemID, int needCount) {
    if (Image_icon_Check) Image_icon_Check->GetNode()->SetActive(false);
    const int owned = OwnedIngredient(itemID);
    const bool enough = HasIngredient(itemID, needCount);
    const Ref<Sprite> sprite = GUI::GetIconSpriteByItemID(itemID);
    image_Icon->SetSprite(sprite);
    // The icon's active state doubles as the record that enough is owned. IsAvailable reads it, so
    // hiding the icon for another reason would also block the drag.
    image_Icon->GetNode()->SetActive(enough);
    if (Image_icon_Dis) {
        Image_icon_Dis->SetSprite(sprite);
        Image_icon_Dis->GetNode()->SetActive(!enough);
    }
    if (text_Count) {
        // With 3 needed, 5 owned reads "5 / 3" in the first colour and 2 owned reads "2 / 3" in
        // the second.
        text_Count->SetText(std::string(enough ? "<#F7EDFF>" : "<#ff99bc>") + STD::Thound_Format(owned) + " / " +
                            STD::Thound_Format(needCount) + "</color>");
        text_Count->GetNode()->SetActive(true);
    }
}

bool UIIngredientFishObject::IsAvailable() const {
    return image_Icon->GetNode()->IsActiveSelf() && !(Image_icon_Check && Image_icon_Check->GetNode()->IsActiveSelf());
}

void UIIngredientFishObject::OnPointerDown(const Ref<PointerEvent>& pointer) {
    if (!IsAvailable()) return;
    _ismovingObj = true;
    // The copy hangs three levels up, so that it is drawn over the slots.
    Handle<Node> holder = GetNode();
    // A shallower hierarchy stops at its topmost node instead of stepping to a null parent.
    for (int level = 0; level < 3 && holder->Parent(); ++level) holder = holder->Parent();
    // Removes a copy left from an earlier press, whose handle the next line would overwrite while
    // the copy stayed on screen.
    DropCopy();
    _movingObj = Instantiate(image_Icon->GetNode(), holder);
    _movingObj->SetName("icon_Sprite(Clone)");
    _movingObj->SetLocalScale(Vector3(1));
    // The copy floats over the window at the finger, as large as the icon.
    const Handle<RectTransform> rect = RectTransform::Of(_movingObj);
    rect->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect->SetSize(RectTransform::Of(image_Icon->GetNode())->Size());
    PlaceCopy(pointer->position);
    movingObjCo.Stop();
    movingObjCo = StartRoutine(moveObject(pointer));
}

// The canvas turns the finger's screen point into its own space, which is what the UI camera's world point would give,
// so no camera is kept for it.
void UIIngredientFishObject::PlaceCopy(const Vector2& screen) {
    if (!_movingObj || !_movingObj->Parent()) return;
    const Handle<Node> parent = _movingObj->Parent();
    const Vector2 local = Canvas::ScreenToLocal(parent, screen);
    // The copy's anchors are the middle of its parent.
    RectTransform::Of(_movingObj)->SetAnchoredPosition(local - RectTransform::Of(parent)->GetRect().Center());
    Canvas::ForceUpdate();
}

// The event is held for the whole drag and its position read again after each frame. Depth is left
// out of the distance: with a limit of 3, offsets of 2 and 2 give about 2.8 and count as a drop,
// while 2 and 3 give about 3.6 and do not.
Routine UIIngredientFishObject::moveObject(Ref<PointerEvent> pointer) {
    while (_movingObj && centerObj) {
        const Vector3 target = centerObj->Position();
        const Vector3 copy = _movingObj->Position();
        if (Distance(Vector2(target), Vector2(copy)) <= _objDistacne) {
            // This destroys the copy and stops the object's routines, this one included, so
            // nothing but the return may follow.
            SetIngredient();
            co_return;
        }
        co_await NextFrame();
        PlaceCopy(pointer->position);
    }
}

void UIIngredientFishObject::DropCopy() {
    if (_movingObj) _movingObj->DestroyImmediate();
    _movingObj = nullptr;
}

// The event is not read here, which is why SetIngredient can pass null.
void UIIngredientFishObject::OnPointerUp(const Ref<PointerEvent>& pointer) {
    if (image_Icon->GetNode()->IsActiveSelf()) _ismovingObj = false;
    if (_movingObj) {
        StopAllRoutines();
        DropCopy();
    }
}

void UIIngredientFishObject::SetIngredient() {
    // The press ends with the copy; the platform keeps no input axes that a drop would have to reset.
    OnPointerUp(nullptr);
    if (Image_icon_Check) Image_icon_Check->GetNode()->SetActive(true);
    UIBus()->Send_Event_OnInputIngredient(ingredientID);
    GetNode()->SetActive(false);
    PlaySound(kPutInSound);
}

void UIIngredientFishObject::OnPointerClick(const Ref<PointerEvent>& pointer) {
    const Ref<TutorialChapter_Table> chapters = Framework::RequireTable<TutorialChapter_Table>();
    const Ref<TutorialDataModel> tutorial = UserDB()->m_cTutorialDataModel;
    // Details stay closed until the player's last tutorial chapter counts as completing the
    // scenario tutorial.
    if (!tutorial || !chapters->IsCompleteScenarioTutorial(tutorial->m_nLastTutorialChapterID)) return;
    switch (KindOf(ingredientID)) {
        case eItemType::Area_Extend:
        case eItemType::Storage_Extend:
        case eItemType::Building_Active:
        case eItemType::Breed_Rate:
            return;
        default:
            break;
    }
    ShowWindow("UIInfoPopupWindow", {InfoPopupCategory::Info_Item, ingredientID});
}

void UIIngredientFishObject::_OnDisable() {
    // Losing the screen ends a drag: the copy goes, and nothing is put in.
    movingObjCo.Stop();
    DropCopy();
}

void UIIngredientFishObject::OnApplicationFocus(bool hasFocus) {
    // Losing focus does nothing here; the drag is ended when focus returns.
    if (!hasFocus) return;
    movingObjCo.Stop();
    DropCopy();
}

NEROVA_COMPONENT(UIInsertIngredientObject);

void UIInsertIngredientObject::Initialize(int itemID) {
    image_Icon->SetSprite(GUI::GetIconSpriteByItemID(itemID));
}

}  // namespace Game
