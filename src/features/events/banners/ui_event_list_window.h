// The running events: a tab for each current banner that has an event icon, and the selected event's banner, which
// leads to the event when tapped.
#pragma once

#include <vector>

#include "bootstrap/content/banner_json_data.h"
#include "framework/core/event.h"
#include "ui/define_ui.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class RecycledList;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace Platform

namespace Game {

class NRVWButton;

class Item_TapEventList : public UIGridItemObject {
public:
    struct EventTapData {
        std::string tapName;
        int bgImageNum = 0;
        Handle<ToggleGroup> toggleGroup;
        Action<> changeAction;
    };

    static void Describe(Type<Item_TapEventList>& type);
    void ScrollCellContent(const Value& value) override;

    EventTapData tapData;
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
    Define_UI::eFieldUIStateMenu m_EventType{};
};

}  // namespace Main

}  // namespace Game
