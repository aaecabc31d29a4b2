// Shows the bus's text notices: a short message that rises for three seconds. A new one replaces the last.
#pragma once

#include <optional>
#include <vector>

#include "framework/core/system_mono_base.h"
#include "ui/bus/ui_event.h"

namespace Platform {
class Canvas;
class Image;
class Text;
}  // namespace Platform

namespace Game {

class TextNotiSystem;

class TextNotiUIObj : public MonoBase {
public:
    static void Describe(Type<TextNotiUIObj>& type);

    void Initialize(const Handle<TextNotiSystem>& owner) { textNotiSystem = owner; }
    // Every notice has the size of the template's label; the size a sender asks for is not applied.
    void SetText(const std::string& _text, float _fontSize, const Vector3& _pos, const Handle<Node>& _parent);
    void Release();

    bool isActive = false;

private:
    Handle<Text> label;
    Handle<TextNotiSystem> textNotiSystem;
};

class UIEventInteractiveSystem;
class GameUserInputSystem;

class TextNotiSystem : public GameSystemMonoBase {
public:
    static constexpr int hudObjectCount = 1;

    void Initialize() override;

    void OnTextNotiEvent(const Ref<UIEvent::TextNotiEventData>& data);
    // Ends the notice that is showing.
    Handle<TextNotiUIObj> GetTextNoti();
    // Where the notice that is rising is drawn, while one is.
    std::optional<Rect> ShownOnScreen() const;
    void FreeObject(const Handle<Node>& notice);

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void LoadTextNotiUIRootSystem();
    void LoadTextNotiUIObject();

    // This engine's canvas does the scaler's work itself, so the layer's canvas is kept in its place.
    Handle<Canvas> canvasScaler;
    std::vector<Handle<TextNotiUIObj>> textNotiUIObjList;
    Handle<Node> uiRoot;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Handle<GameUserInputSystem> gameUserInputSystem;
    Handle<Image> blockingImage;
};

}  // namespace Game
