// The fish book: every fish kind of the game, met or not. Its cell, its tooltip with the kind's counts, and a view
// in which the entries float on rings around a centre and turn with a sideways drag.
#pragma once

#include <vector>

#include "data/rows/enums.h"
#include "features/fish/windows/fish_kind_tooltip.h"
#include "net/reply_listener.h"
#include "platform/canvas/pointer.h"
#include "ui/define_ui.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Canvas;
class Image;
class Material;
class Text;
}  // namespace Platform

namespace Game {

struct Fish_Data;
class GameUserInputSystem;
class UIEventInteractiveSystem;
class UserAccountSystem;

struct FishBookInfo {
    FishBookInfo() = default;
    FishBookInfo(int fishID, const Ref<Fish_Data>& row);

    int TID = -1;
    Ref<Fish_Data> data;
    eFishType fishType = eFishType::None;
    bool bFishHave = false;
    bool breward = false;
};

class UIFIshBookItem : public UIGridItemObject, public PressHandler, public DragHandler {
public:
    static void Describe(Type<UIFIshBookItem>& type);

    void ScrollCellContent(const Value& data) override;
    void Initialize();
    const FishBookInfo& GetFishInfo() const { return fishinfo; }
    void OnCashButtonClick();
    void CashButton_NetResult();

    void OnPointerClick(const Ref<PointerEvent>& pointer) override;
    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnDrag(const Ref<PointerEvent>& pointer) override;
    void OnEndDrag(const Ref<PointerEvent>& pointer) override;

    Handle<Node> bgTint;
    Handle<Node> CashBtn;
    Handle<Text> CashText;
    Handle<Image> icon;

    FishBookInfo fishinfo;
    bool isDrag = false;
    // Taken when the cell is made; asked for again when the field they belonged to has gone.
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Handle<GameUserInputSystem> gameUserInputSystem;
    Handle<UserAccountSystem> userAccountSystem;

protected:
    void _OnAwake() override;

private:
    void SetGrayscale(float amount);
    void TakeSystems();
    void Forward(void (GameUserInputSystem::*send)(Define_UI::eMenu, const Ref<PointerEvent>&),
                 const Ref<PointerEvent>& pointer);

    Ref<Material> grayscale;
};

class UIFishBookToolTipObject : public FishKindToolTip {
public:
    static void Describe(Type<UIFishBookToolTipObject>& type);

    void Initialize(int fishID);
    void OnclickOutFishCount(bool plus);
    void OnClose();

    Handle<Text> outCountText;
    Handle<Node> outButtonMask;

    int outCount = 0;

private:
    void SetCounts();

    ReplyListener m_Replies;
};

class UIFishBookBubbleWindow : public PopupUI, public PressHandler, public DragHandler {
public:
    static void Describe(Type<UIFishBookBubbleWindow>& type);

    void OnClickBtnClose() override;
    void RotateItemTransform();
    // Turns every entry around the centre until the next tap on the window, whoever started it.
    Routine StartRotateObject();
    // Where the entry at this place in the list floats: its ring's radius, or 0 past the rings.
    static float RingRadius(int entry);

    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnPointerClick(const Ref<PointerEvent>& pointer) override;
    void OnDrag(const Ref<PointerEvent>& pointer) override;
    void OnEndDrag(const Ref<PointerEvent>& pointer) override;

    Handle<Node> _canvasParent;
    Handle<Node> _centerObj;
    Handle<Node> _itemGroup;

    std::vector<Handle<Node>> _itemTransfomrs;
    std::vector<Handle<Canvas>> _canvasList;
    Vector2 _prePos{0};
    bool _isDrag = false;
    Vector3 _dragdirection{0};
    float _dragAmount = 1;
    float _dragSpeed = 0.01f;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;

private:
    void PlaceOnRings();

    // Taps on the window so far; a turning started before the latest one has ended.
    int m_Taps = 0;
};

}  // namespace Game
