// Shows the bus's text notices: a short message that rises for three seconds. A new one replaces the last.
#pragma once

#include "framework/core/system_mono_base.h"
#include "ui/bus/ui_event.h"

namespace Platform {
class Text;
}

namespace Game {

class TextNotiSystem;

class TextNotiUIObj : public MonoBase {
public:
    static void Describe(Type<TextNotiUIObj>& type);

    void Initialize(const Handle<TextNotiSystem>& owner) { textNotiSystem = owner; }
    // Every notice has the size of the template's label.
    void SetText(const std::string& text, const Vector3& position, const Handle<Node>& parent);
    void Release();

    bool isActive = false;

private:
    Handle<Text> label;
    Handle<TextNotiSystem> textNotiSystem;
};

class TextNotiSystem : public GameSystemMonoBase {
public:
    void Initialize() override;

    void OnTextNotiEvent(const Ref<UIEvent::TextNotiEventData>& data);
    // Ends the notice that is showing.
    Handle<TextNotiUIObj> GetTextNoti();
    void FreeObject(const Handle<Node>& notice);

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void LoadTextNotiUIRootSystem();
    void LoadTextNotiUIObject();

    Handle<Node> uiRoot;
    Handle<TextNotiUIObj> m_Notice;
};

}  // namespace Game
