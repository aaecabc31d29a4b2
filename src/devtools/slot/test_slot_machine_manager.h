// A slot machine of the test scenes: it fills its reels with symbols that never repeat on the machine, spins them for
// four seconds and keeps the symbols of its one result line.
#pragma once

#include <vector>

#include "platform/core/routine.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Image;
class Sprite;
}  // namespace Platform

namespace Game {

using namespace Platform;

// The images of one reel's strip: a row each, and one more after the last that repeats the first, so that the strip
// wraps without a seam.
struct DisplayItemSlot {
    static void Describe(Type<DisplayItemSlot>& type);

    std::vector<Handle<Image>> slotSprite;
};

class TestSlotMachineManager : public Component {
public:
    static void Describe(Type<TestSlotMachineManager>& type);

    std::vector<Handle<Node>> slotSkillObject;
    std::vector<Handle<Button>> slot;
    std::vector<Ref<Sprite>> skillSprites;
    std::vector<DisplayItemSlot> displayItemSlots;
    Handle<Image> displayResultImage;
    std::vector<int> startList;
    std::vector<int> resultIndexList;
    int itemCnt = 3;

private:
    void OnStart() override;
    Routine Spin(int reel);
};

}  // namespace Game
