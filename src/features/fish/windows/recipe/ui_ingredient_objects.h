// An ingredient of the recipe window, which the player drags onto its slot, and the slot that shows it once it is in.
#pragma once

#include "platform/canvas/pointer.h"
#include "ui/widgets/objects/ui_object.h"

namespace Game {

class UIIngredientFishObject : public UIGridItemObject, public PressHandler {
public:
    static void Describe(Type<UIIngredientFishObject>& type);

    void Initialize(int itemID, int needCount, const Handle<Node>& dropTarget);
    void SetIcon(int itemID, int needCount) override;
    // Puts the ingredient in, as a drop onto the slot does.
    void SetIngredient();
    bool IsAvailable() const;

    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override;
    void OnPointerClick(const Ref<PointerEvent>& pointer) override;

    int ingredientID = 0;
    Handle<Node> centerObj;
    Handle<Image> Image_icon_Dis;
    Handle<Image> Image_icon_Check;
    // In the world units of the canvas.
    float _objDistacne = 3;

protected:
    void _OnDisable() override;
    void OnFocus(bool hasFocus) override { OnApplicationFocus(hasFocus); }

private:
    // Coming back to the game ends a drag that was under way when it lost the screen.
    void OnApplicationFocus(bool hasFocus);
    Routine moveObject(Ref<PointerEvent> pointer);
    void PlaceCopy(const Vector2& screen);
    void DropCopy();

    Handle<Node> _movingObj;
    bool _ismovingObj = false;
    RoutineHandle movingObjCo;
};

class UIInsertIngredientObject : public UIGridItemObject {
public:
    static void Describe(Type<UIInsertIngredientObject>& type) {}

    void Initialize(int itemID);
};

// Whether the player has that much of an item or currency, and how much they have.
bool HasIngredient(int itemID, int count);
int OwnedIngredient(int itemID);

}  // namespace Game
