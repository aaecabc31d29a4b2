#include "ui/window/framework/ui_tab_ctrl.h"

#include <algorithm>

#include "framework/util/sort.h"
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
    std::vector<Handle<Node>> tabs = GetNode()->Children();
    std::ranges::stable_sort(tabs, [](const auto& a, const auto& b) { return Sort::SortByName(a, b) < 0; });
    const auto group = GetNode()->GetOrAddComponent<ToggleGroup>();
    for (int index = 0; index < std::ssize(tabs); ++index) {
        const auto toggle = tabs[index]->GetComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(group);
        toggle->onValueChanged.Add(this, [this, index](bool isOn) {
            if (isOn) OnEvent_ClickTabButton(index);
        });
        m_CachedButtonList.push_back(toggle);
    }
    if (m_CurIndex == -1) m_CurIndex = m_StartIndex;
    if (m_CurIndex >= std::ssize(tabs)) m_CurIndex = 0;
}

void UITabCtrl::SetTogle(int index) {
    if (index < 0 || index >= std::ssize(m_CachedButtonList)) return;
    m_CurIndex = index;
    if (!isDoneStart) return;
    m_EnableSendEvent = false;
    m_CachedButtonList[index]->SetIsOn(true);
    m_EnableSendEvent = true;
}

void UITabCtrl::OnEvent_ClickTabButton(int index) {
    if (!isDoneStart || !m_EnableSendEvent || (ignoreSameTabIndex && index == m_CurIndex)) return;
    m_CurIndex = index;
    _OnTabChage(index);
}

void UITabCtrl::_OnTabChage(int index) {
    Callback_TabChanged(index);
    if (index < std::ssize(m_IndexToStringBuffer)) Callback_TabChangeStr(m_IndexToStringBuffer[index]);
}

NEROVA_DESCRIBE(UISpriteSwap, FIELDS(m_BaseSprite, m_SpriteList, m_StartIndex));
NEROVA_COMPONENT(UISpriteSwap);
NEROVA_COMPONENT(UISpriteSelecter);

void UISpriteSwap::_OnAwake() {
    if (m_CurIndex == -1) m_CurIndex = m_StartIndex;
    if (!_ValidIndex(m_CurIndex)) m_CurIndex = 0;
}

void UISpriteSwap::SetSpriteIndex(int index) {
    if (!_ValidIndex(index)) return;
    m_CurIndex = index;
    if (isDoneStart) _UpdateSprite();
}

void UISpriteSwap::_UpdateSprite() {
    m_BaseSprite->SetSpriteName(m_SpriteList.at(m_CurIndex));
}

}  // namespace Game
