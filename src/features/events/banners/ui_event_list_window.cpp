// The running events: a tab for each current banner that has an event icon, and the selected event's banner, which
// leads to the event when tapped.

#include <algorithm>
#include <vector>

#include "bootstrap/content/banner_json_data.h"
#include "bootstrap/content/cdn_manager_system.h"
#include "features/events/banners/banner_delegate_manager.h"
#include "framework/core/event.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/define_ui.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Game {

// The header of the same name defines these classes too and is not included here. Under the one
// definition rule both copies have to stay identical, so a member changed in one must be changed
// in the other.
class Item_TapEventList : public UIGridItemObject {
public:
    struct EventTapData {
        std::string tapName;
        // Holds the banner's seq, which picks the icon.
        int bgImageNum = 0;
        Handle<ToggleGroup> toggleGroup;
        Action<> changeAction;
    };

    static void Describe(Type<Item_TapEventList>& type);
    void ScrollCellContent(const Value& value) override;

    EventTapData tapData;
    // Kept as a member because Remove has to be given the action that was added.
    Action<bool> addToggleAction;
    Handle<Text> toggleTitle;
    Handle<Toggle> toggle;
    Handle<Image> onBgImage;
    Handle<Image> offBgImage;

protected:
    void _OnDisable() override;
};

class UIEventListWindow : public PopupUI {
public:
    static void Describe(Type<UIEventListWindow>& type);

    void SettingToggle();
    void OnChangeValue(int index);

    std::vector<Ref<BannerJsonData>> bannerDatas;
    // -1 means no tab is selected, so that even index 0 counts as a change in OnChangeValue.
    int currToggleIndex = -1;
    Action<> buttonAction;
    Handle<RecycledList> rectScroll;
    Handle<Image> bannerImage;
    Handle<NRVWButton> bannerButton;
    Handle<ToggleGroup> toggleGroup;

protected:
    void Open(const Values& values) override;
};

namespace Main {

// Names a state of the field's main screen for whoever listens.
class MainEventData : public EventData {
public:
    MainEventData() = default;
    explicit MainEventData(Define_UI::eFieldUIStateMenu type) : m_EventType(type) {}
    static Ref<MainEventData> Make(Define_UI::eFieldUIStateMenu type) { return MakeRef<MainEventData>(type); }

    Define_UI::eFieldUIStateMenu eventType() const { return m_EventType; }

private:
    // The braces give a default-made event the zero value instead of an indeterminate one.
    Define_UI::eFieldUIStateMenu m_EventType{};
};

}  // namespace Main

NEROVA_DESCRIBE(Item_TapEventList, FIELDS(toggleTitle, toggle, onBgImage, offBgImage));
NEROVA_COMPONENT(Item_TapEventList);

// The list reuses its cells, so this can run many times on one cell with different records. A
// value of another type is ignored and the cell keeps what it had.
void Item_TapEventList::ScrollCellContent(const Value& value) {
    const auto record = value.TryGet<EventTapData>();
    if (!record) return;
    tapData = *record;
    toggleTitle->SetText(tapData.tapName);
    if (const auto cdn = Framework::GetSystem<CDNManagerSystem>()) {
        cdn->GetCDNImage(onBgImage, eImageType::IconImage, tapData.bgImageNum);
        cdn->GetCDNImage(offBgImage, eImageType::IconImage, tapData.bgImageNum);
    }
    toggle->SetGroup(tapData.toggleGroup);
    // Without this, a reused cell would gather one listener for each refill and report a selection
    // several times.
    if (addToggleAction) toggle->onValueChanged.Remove(addToggleAction);
    // Reads tapData through this when it fires, so it follows the cell's latest record. Only
    // switching on counts; the tab that goes off at the same time is ignored.
    addToggleAction = {this, [this](bool isOn) {
                           if (isOn) tapData.changeAction();
                       }};
    toggle->onValueChanged.Add(addToggleAction);
}

void Item_TapEventList::_OnDisable() {
    UIGridItemObject::_OnDisable();
    // The toggle is tested because it may already be gone when the cell is disabled. A cell that
    // is enabled again has no listener until ScrollCellContent runs.
    if (addToggleAction && toggle) toggle->onValueChanged.Remove(addToggleAction);
    addToggleAction = {};
}

NEROVA_DESCRIBE(UIEventListWindow, FIELDS(rectScroll, bannerImage, bannerButton, toggleGroup));
NEROVA_COMPONENT(UIEventListWindow);

void UIEventListWindow::Open(const Values& values) {
    PopupUI::Open(values);
    // Otherwise, if the window was last left on the first tab, OnChangeValue(0) would return early
    // and keep the old banner.
    currToggleIndex = -1;
    const auto cdn = Framework::GetSystem<CDNManagerSystem>();
    bannerDatas = cdn ? cdn->GetBannerSetItem() : std::vector<Ref<BannerJsonData>>{};
    // Lowest exposure order first. The sort is not stable, so banners with equal orders may come
    // out either way round. It has to come before SettingToggle, whose tabs refer to banners by
    // position.
    std::ranges::sort(bannerDatas, {}, [](const Ref<BannerJsonData>& banner) { return banner->banner_exposure_order; });
    SettingToggle();
}

void UIEventListWindow::SettingToggle() {
    std::vector<Item_TapEventList::EventTapData> tabs;
    for (int k = 0; k < std::ssize(bannerDatas); ++k) {
        // The seq serves for both the title and the icon: seq 12 looks up "BannerEventTitle12" and
        // asks for icon 12.
        const int seq = bannerDatas[k]->seq;
        tabs.push_back(
            {LocalString::Get("BannerEventTitle" + std::to_string(seq)), seq, toggleGroup, {this, [this, k] {
                                                                                                // k is a position in bannerDatas, so that list must
                                                                                                // not be reordered or shortened while these tabs are
                                                                                                // in use.
                                                                                                OnChangeValue(k);
                                                                                            }}});
    }
    rectScroll->SetItems(tabs);
    rectScroll->SetTotalCount(static_cast<int>(tabs.size()));
    rectScroll->RefillCells();
    if (tabs.empty()) {
        // With no event running there is nothing to go to: the picture of an event that has ended, or the empty frame,
        // would lead nowhere or to a closed event, so the banner goes until a tab is selected again.
        if (buttonAction) bannerButton->onClick.Remove(buttonAction);
        buttonAction = {};
        bannerButton->GetNode()->SetActive(false);
        return;
    }
    // Comes after the refill, as it needs a cell to exist. The loop stops after one pass and
    // merely means "the first cell, if there is one".
    for (const auto& cell : rectScroll->Content()->GetNode()->GetComponentsInChildren<Item_TapEventList>()) {
        // Off and on again, so that its listener selects the first tab.
        cell->toggle->SetIsOn(false);
        cell->toggle->SetIsOn(true);
        break;
    }
}

void UIEventListWindow::OnChangeValue(int index) {
    if (index == currToggleIndex) return;
    currToggleIndex = index;
    const Ref<BannerJsonData> banner = bannerDatas.at(index);
    // Brings the banner back after an empty list has hidden it.
    bannerButton->GetNode()->SetActive(true);
    const auto cdn = Framework::GetSystem<CDNManagerSystem>();
    if (cdn) cdn->GetCDNImage(bannerImage, eImageType::BannerImage, banner->seq);
    const std::string text = CDNManagerSystem::MsgFromNationCode(banner);
    // Without this, a tap would also run the action of the tab selected before.
    if (buttonAction) bannerButton->onClick.Remove(buttonAction);
    // The banner and its text are fixed at selection, but the action is requested at the tap, so
    // it reflects whether the cash shop is open by then.
    buttonAction = {this, [banner, text] {
                        const auto banners = BannerDelegateManager::Get();
                        const Action<> action =
                            banners ? banners->FireBannerAction(banner->type, text, banner->click_move) : Action<>{};
                        if (action) action();
                    }};
    bannerButton->onClick.Add(buttonAction);
}

}  // namespace Game
