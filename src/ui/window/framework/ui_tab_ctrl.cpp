/*
 * Runs a row of tabs, and holds a picture that is switched by index. UITabCtrl collects its child
 * nodes at awake, and taps on them end in OnEvent_ClickTabButton, which stores the index and
 * reports it through _OnTabChage. SetTogle selects a tab from code without a report. UISpriteSwap
 * keeps an index into its sprite names and changes the image once it has started.
 */
#include "ui/window/framework/ui_tab_ctrl.h"

#include <algorithm>

#include "framework/util/sort.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/image.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

void UITabCtrl::Describe(Type<UITabCtrl>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(m_StartIndex, m_IndexToStringBuffer));
    type.Field("m_IgnoreSameTabIndex", &UITabCtrl::ignoreSameTabIndex);
}
NEROVA_COMPONENT(UITabCtrl);

void UITabCtrl::_OnAwake() {
    if (m_CurIndex == -1) m_CurIndex = m_StartIndex;
    std::vector<Handle<Node>> tabs = GetNode()->Children();
    std::ranges::stable_sort(tabs, [](const auto& a, const auto& b) { return Sort::SortByName(a, b) < 0; });
    // The group on the control's node stands for its number.
    ++ms_GroupIndex->value;
    const auto group = GetNode()->GetOrAddComponent<ToggleGroup>();
    for (int index = 0; index < std::ssize(tabs); ++index) {
        TabButton& tab =
            m_CachedButtonList.emplace_back(TabButton{.callback = {this, &UITabCtrl::OnEvent_ClickTabButton},
                                                      .index = index,
                                                      .button = tabs[index]->GetComponent<Button>(),
                                                      .toggle = tabs[index]->GetComponent<Toggle>()});
        // Switches off what the template had on, without an event and before the toggle joins the
        // group; _OnStart selects the current tab later.
        tab.toggle->SetIsOnWithoutNotify(false);
        tab.toggle->SetGroup(group);
        if (tab.button) {
            // The handler keeps the index and not the tab's address, because the vector may move
            // its tabs while it grows.
            tab.button->onClick.Add(this, [this, index] { m_CachedButtonList.at(index).OnClick(); });
        } else {
            // A tab without a button is tapped through its toggle, which reports that it is on, again too.
            tab.toggle->onValueChanged.Add(this, [this, index](bool isOn) {
                if (isOn) m_CachedButtonList.at(index).OnClick();
            });
        }
    }
    // A start index past the last tab falls back to the first: 5 with three tabs becomes 0.
    if (m_CurIndex >= std::ssize(tabs)) m_CurIndex = 0;
}

void UITabCtrl::SetTogle(int index) {
    // A negative index names no tab either.
    if (index < 0 || index >= std::ssize(m_CachedButtonList)) return;
    // Before the start only the index is kept, and _OnStart passes it in again.
    m_CurIndex = index;
    if (!isDoneStart) return;
    // Switching the toggle on can run its onValueChanged handler, which leads to
    // OnEvent_ClickTabButton; the flag makes that call return without a report.
    m_EnableSendEvent = false;
    m_CachedButtonList[index].toggle->SetIsOn(true);
    m_EnableSendEvent = true;
}

void UITabCtrl::OnEvent_ClickTabButton(const TabButton& tabButton) {
    const int index = tabButton.index;
    if (!isDoneStart || !m_EnableSendEvent || (ignoreSameTabIndex && index == m_CurIndex)) return;
    // Stored before the toggle is switched, so that an event from the toggle counts as the same
    // tab and is dropped while ignoreSameTabIndex is set.
    m_CurIndex = index;
    tabButton.toggle->SetIsOn(true);
    _OnTabChage(index);
}

void UITabCtrl::_OnTabChage(int index) {
    Callback_TabChanged(index);
    // The names may be fewer than the tabs; a tab without one reports its number only.
    if (index < std::ssize(m_IndexToStringBuffer)) Callback_TabChangeStr(m_IndexToStringBuffer[index]);
}

NEROVA_DESCRIBE(UISpriteSwap, FIELDS(m_BaseSprite, m_SpriteList, m_StartIndex));
NEROVA_COMPONENT(UISpriteSwap);
NEROVA_COMPONENT(UISpriteSelecter);

void UISpriteSwap::_OnAwake() {
    if (m_CurIndex == -1) m_CurIndex = m_StartIndex;
    if (!_ValidIndex(m_CurIndex)) m_CurIndex = 0;
}

void UISpriteSwap::spriteIndex(int index) {
    // Refused here, so that the index kept for _UpdateSprite has a name in the list.
    if (!_ValidIndex(index)) return;
    m_CurIndex = index;
    if (isDoneStart) _UpdateSprite();
}

void UISpriteSwap::_UpdateSprite() {
    m_BaseSprite->SetSpriteName(m_SpriteList.at(m_CurIndex));
}

}  // namespace Game
