// The storage window's tooltip for a stored item: its name, what it is for and its refund, with a count to sell.
// Presses on it stop there.
#pragma once

#include "framework/core/mono_base.h"
#include "platform/canvas/pointer.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace NN {
class StringMaker;
}  // namespace NN

namespace Game {

class MaterialItemObject;
class UIEventInteractiveSystem;
class UserAccountSystem;

class UISellTooltipObject : public MonoBase, public PressHandler {
public:
    static void Describe(Type<UISellTooltipObject>& type);

    // side 1 puts the tooltip right of the item, any other value left of it.
    void Initialize(int itemID, int count, const Vector3& pos, int side);
    void UpdateToolTip();
    void PlusItemCount();
    void MinusItemCount();
    // Both buttons wait until a sale has ended: a second tap during it would sell the chosen count again, and a close
    // would leave the storage list unrefreshed.
    void OnClickSell();
    void OnClose();
    bool IsSelling() const { return isSelling; }

    Handle<Text> text_Name;
    Handle<Text> text_Desc;
    Handle<Text> text_Refund;
    Handle<Text> text_Count;
    Handle<Text> text_ButtonSell;
    Handle<Node> Tail_Left;
    Handle<Node> Tail_Right;
    Handle<MaterialItemObject> item;
    int actualPrice = 0;
    int itemTID = 0;
    int sellPrice = 0;
    int sellCount = 0;
    float itemCount = 0;
    Ref<NN::StringMaker> strMaker;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;

private:
    void _OnAwake() override;
    Routine Sell();

    bool isSelling = false;
    RoutineHandle sellRoutine;
};

}  // namespace Game
