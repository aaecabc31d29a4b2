#include "devtools/slot/test_slot_machine_manager.h"

#include <numeric>

#include "platform/canvas/controls/button.h"
#include "platform/canvas/image.h"
#include "platform/core/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr int kReels = 3;
constexpr int kSteps = 40;
constexpr float kStepSeconds = 0.1f;
// One image of the strip; six of them make a full turn.
constexpr float kRowHeight = 50;
constexpr float kWrap = 300;

// The result line runs through row 1 of the first reel, row 0 of the second and row 2 of the third.
bool IsOnResultLine(int reel, int row) {
    return (reel == 0 && row == 1) || (reel == 1 && row == 0) || (reel == 2 && row == 2);
}

}  // namespace

NEROVA_DESCRIBE(DisplayItemSlot, FIELDS(slotSprite));

NEROVA_DESCRIBE(TestSlotMachineManager,
                FIELDS(slotSkillObject, slot, skillSprites, displayItemSlots, displayResultImage, itemCnt));
NEROVA_COMPONENT(TestSlotMachineManager);

void TestSlotMachineManager::OnStart() {
    const int reels = static_cast<int>(slot.size());
    startList.resize(static_cast<size_t>(itemCnt) * reels);
    std::iota(startList.begin(), startList.end(), 0);
    for (int reel = 0; reel < reels; ++reel) {
        for (int row = 0; row < itemCnt; ++row) {
            slot[reel]->SetInteractable(false);
            const int drawn = Random::Range(0, static_cast<int>(startList.size()));
            const int symbol = startList.at(drawn);
            if (IsOnResultLine(reel, row)) resultIndexList.push_back(symbol);
            std::vector<Handle<Image>>& strip = displayItemSlots.at(reel).slotSprite;
            strip.at(row)->SetSprite(skillSprites.at(symbol));
            if (row == 0) strip.at(itemCnt)->SetSprite(skillSprites.at(symbol));
            startList.erase(startList.begin() + drawn);
        }
    }
    for (int reel = 0; reel < kReels; ++reel) StartRoutine(Spin(reel));
}

Routine TestSlotMachineManager::Spin(int reel) {
    for (int step = 0; step < kSteps; ++step) {
        const Handle<Node>& strip = slotSkillObject.at(reel);
        strip->SetLocalPosition(strip->LocalPosition() - Vector3(0, kRowHeight, 0));
        if (strip->LocalPosition().y < kRowHeight)
            strip->SetLocalPosition(strip->LocalPosition() + Vector3(0, kWrap, 0));
        co_await Seconds(kStepSeconds);
    }
    // Buttons 0 to itemCnt - 1, stopping at the last there is: a machine with fewer buttons than rows turns on those it
    // has instead of failing on the first that is missing.
    for (int i = 0; i < itemCnt && i < static_cast<int>(slot.size()); ++i) slot[i]->SetInteractable(true);
}

}  // namespace Game
