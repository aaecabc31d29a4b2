// Controls that show one of several things.
#pragma once

#include <string>
#include <vector>

#include "framework/core/mono_base.h"

namespace Platform {
class Image;
class Toggle;
}  // namespace Platform

namespace Game {

// The toggles on its child nodes are tabs, in the order of the nodes' names. Only taps are reported.
class UITabCtrl : public MonoBase {
public:
    static void Describe(Type<UITabCtrl>& type);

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
    void OnEvent_ClickTabButton(int index);

    std::vector<Handle<Toggle>> m_CachedButtonList;
    std::vector<std::string> m_IndexToStringBuffer;
    int m_StartIndex = 0;
    int m_CurIndex = -1;
    bool m_EnableSendEvent = true;
};

// Switches a picture among a list of sprite names.
class UISpriteSwap : public MonoBase {
public:
    static void Describe(Type<UISpriteSwap>& type);

    int SpriteIndex() const { return m_CurIndex; }
    // An index without a name is ignored.
    void SetSpriteIndex(int index);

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
