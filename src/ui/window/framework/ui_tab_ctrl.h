// Controls that show one of several things.
#pragma once

#include <string>
#include <vector>

#include "framework/core/mono_base.h"

#include "platform/core/per_run.h"

namespace Platform {
class Button;
class Image;
class Toggle;
}  // namespace Platform

namespace Game {

// The toggles on its child nodes are tabs, in the order of the nodes' names. Only taps are reported.
class UITabCtrl : public MonoBase {
public:
    // One tab: its button's click is reported with the tab's index.
    struct TabButton {
        Action<const TabButton&> callback;
        int index = 0;
        Handle<Button> button;
        Handle<Toggle> toggle;

        void OnClick() const { callback(*this); }
    };

    static void Describe(Type<UITabCtrl>& type);

    // The last group number given to a control's toggles; the first control gets the next one.
    struct GroupNumber {
        int value = 10000;
    };
    static inline PerRun<GroupNumber> ms_GroupIndex;

    virtual void SetTogle(int index);
    int CurIndex() const { return m_CurIndex; }

    Action<int> Callback_TabChanged;
    Action<std::string> Callback_TabChangeStr;
    bool ignoreSameTabIndex = true;

protected:
    void _OnAwake() override;
    void _OnStart() override { SetTogle(m_CurIndex); }
    virtual void _OnTabChage(int index);

private:
    void OnEvent_ClickTabButton(const TabButton& tabButton);

    std::vector<TabButton> m_CachedButtonList;
    std::vector<std::string> m_IndexToStringBuffer;
    int m_StartIndex = 0;
    int m_CurIndex = -1;
    bool m_EnableSendEvent = true;
};

// Switches a picture among a list of sprite names.
class UISpriteSwap : public MonoBase {
public:
    static void Describe(Type<UISpriteSwap>& type);

    int spriteIndex() const { return m_CurIndex; }
    // An index without a name is ignored.
    void spriteIndex(int index);

protected:
    void _OnAwake() override;
    virtual void _UpdateSprite();

private:
    bool _ValidIndex(int index) const { return index >= 0 && index < std::ssize(m_SpriteList); }

    Handle<Image> m_BaseSprite;
    std::vector<std::string> m_SpriteList;
    int m_StartIndex = 0;
    int m_CurIndex = -1;
};

class UISpriteSelecter : public MonoBase {};

}  // namespace Game
