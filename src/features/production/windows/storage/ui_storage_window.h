// The storage building's own window, which nothing opens in the game: its stored items by tab with the sell tooltip,
// the notice of a full storage, and a plain gauge holder.
#pragma once

#include <vector>

#include "features/production/models/storage_info.h"
#include "ui/define_ui.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class RecycledList;
class RectTransform;
class Text;
class ToggleGroup;
}  // namespace Platform

namespace NN {
class StringMaker;
}  // namespace NN

namespace Game {

class GameUserInputSystem;
class NRVWToggle;
class StructureEntity;
class UIEventInteractiveSystem;
class UserAccountSystem;

class UIStorageItemObject : public UIGridItemObject, public PressHandler, public DragHandler {
public:
    void ScrollCellContent(const Value& data) override;
    void Initialize();
    void OnPointerClick(const Ref<PointerEvent>& pointer) override;
    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnDrag(const Ref<PointerEvent>& pointer) override;
    void OnEndDrag(const Ref<PointerEvent>& pointer) override;

    bool isDrag = false;
    StorageInfo itemInfo;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Handle<GameUserInputSystem> gameUserInputSystem;

protected:
    void _OnAwake() override;
};

class UIStorageWindow : public PopupUI, public PressHandler {
public:
    using ePage = Define_UI::eStoragePageType;

    static void Describe(Type<UIStorageWindow>& type);

    // The entries that a tab keeps, the first on a tab change and the second on a refresh.
    static std::vector<StorageInfo> PageOf(const std::vector<StorageInfo>& items, ePage page, bool isRefresh);

    void ChangePage(int index);
    // Shows the toggle's "On" child exactly while the toggle is on.
    static void Toggletab(const Handle<Node>& toggle);
    void ShoUIInfo();
    void ConvertStoreDictionayToStoreList() {}
    void RefreshWindow();
    void ShowTotalCount();
    void SetStoredItem(const std::vector<StorageInfo>& items, bool refresh);
    void UpgradeStorageSpace();
    void OnClickClose();
    void ShowSellTooltip(bool active);
    // A press on a stored item keeps the sell tooltip, a press anywhere else puts it away.
    void OnPointerDown(const Ref<PointerEvent>& pointer) override;

    Handle<Text> text_Title;
    Handle<Text> text_SubTitle;
    Handle<Text> text_UpgradeBtn;
    Handle<Text> text_StoredCount;
    Handle<RecycledList> loopScroll;
    // Carries the UISellTooltipObject; the window shows and hides its node.
    Handle<Node> sellTooltipObj;
    Handle<RectTransform> contentRect;
    std::vector<Handle<NRVWToggle>> toggleBtns;
    Handle<ToggleGroup> toggleGroup;
    Handle<UserAccountSystem> userAccountSystem;
    std::vector<StorageInfo> itemInfoList;
    ePage curPageType = ePage::All;
    Ref<StringMaker> strMaker;
    Handle<StructureEntity> storageEntity;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    // The window's own list routine, which ends at its first step; the stacks of the storage are what it lists.
    static Routine ConvertStoreDictionayToStore(Handle<UIStorageWindow> self);
    void SetEntity();
    void FillItems();
    void OnUpdateUI(const Ref<EventData>& event);
    void OnStorageItemClick(const Ref<EventData>& event);
    // The cells take the finger, so they hand their drags on to the list.
    void OnUIBeginDragEvent(const Ref<EventData>& event);
    void OnUIDragEvent(const Ref<EventData>& event);
    void OnUIEndDragEvent(const Ref<EventData>& event);
};

class UIStorageFullWindow : public PopupUI {
public:
    static void Describe(Type<UIStorageFullWindow>& type);

    void OnClickConfirm();

    Handle<StructureEntity> storageEntity;
    // Set in the template.
    Handle<Text> tmp_Title;
    Handle<Text> tmp_Description;
    Handle<Text> tmp_Button;
    Handle<Text> text_UpgradeF;
    Handle<GameUserInputSystem> gameUserInputSystem;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;
};

class UIStorageSlideButton : public Component {
public:
    static void Describe(Type<UIStorageSlideButton>& type);

    Handle<Image> image_Gauge;
    Handle<Text> text_Count;
};

}  // namespace Game
