// What the player's world makes in a minute: life from the stone, AO from the fish, coral and seaweed from the crop
// fields. Each row works out its own numbers when it is shown.
#pragma once

#include "base/enum_names.h"
#include "framework/core/mono_base.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class ScrollView;
class Text;
}  // namespace Platform

namespace Game {

class BuffTable;
class UserAccountSystem;

NEROVA_ENUM(eProdueceType, Life, AO, Coral, Seaweed);

class UIProduceInfoItem : public Component {
public:
    static void Describe(Type<UIProduceInfoItem>& type);

    // The two numbers of a row that works them out.
    struct Totals {
        int total = 0;
        int buff = 0;
        int penalty = 0;
    };
    static Totals FishAO();
    static Totals CropsOf(int itemID);

    // Looks up the building table, the account and the home field each time rather than keeping them from when the
    // row was made: the field's core is made anew with every build of the world, and a kept one would be gone.
    void UpdateUI();

    eProdueceType produceType = eProdueceType::Life;
    Handle<Text> productTitleText;
    Handle<Text> firstCountText;
    Handle<Text> firstUnitText;
    Handle<Text> firstDescText;
    Handle<Text> secondCountText;
    Handle<Text> secondUnitText;
    Handle<Text> secondDescText;
    Handle<Node> secondLineObject;

protected:
    void OnEnable() override { UpdateUI(); }

private:
    void ShowLife();
    void ShowAO();
    void ShowCrops(bool coral);
};

class UIProduceWindow : public PopupUI {
public:
    static void Describe(Type<UIProduceWindow>& type);

    void Show(const Values& values = {}) override;

    std::vector<Handle<UIProduceInfoItem>> produceInfoItems;
    Handle<ScrollView> scrollRect;
    Handle<UserAccountSystem> userAccountSystem;
    // Held for the buffs, though each row asks the account for them itself.
    Ref<BuffTable> buffTable;

protected:
    void _OnInitialize(const Values& values) override;
};

}  // namespace Game
