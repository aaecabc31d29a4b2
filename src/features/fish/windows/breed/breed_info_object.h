// An info panel of breeding: the visiting fish and the player's own, and once both are chosen the time and cost of a
// breeding rule, with a button to breed. Nothing in the game fills it yet.
#pragma once

#include <vector>

#include "framework/core/mono_base.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

struct BreedingInfoData;
struct BreedingRuleData;

class BreedInfoSlotObject : public MonoBase {
public:
    static void Describe(Type<BreedInfoSlotObject>& type);

    void Initialize();
    void OnSelectBreedFish(int fishID);
    void OnDeselectBreedFish() { Initialize(); }

    Handle<Image> image_SelectedSlot;
    Handle<Image> image_UnselectedSlot;
    Handle<Image> image_Icon;

protected:
    void _OnAwake() override { Initialize(); }
};

class BreedInfoObject : public MonoBase {
public:
    static constexpr int kFirstRule = 1000;
    static constexpr int kRuleCount = 10;

    static void Describe(Type<BreedInfoObject>& type);

    void SetInfoObject(int visitingFishID, int myFishID);
    void OnClickBreed();

    std::vector<int> fishMakeList;
    Ref<BreedingRuleData> breedRuleData;
    Ref<BreedingInfoData> breedinfo;
    Handle<BreedInfoSlotObject> visitFishSlot;
    Handle<BreedInfoSlotObject> myFishSlot;
    Handle<Node> breedSubInfo;
    Handle<Text> text_breedingTimer;
    Handle<Text> text_breedingCost;
    Handle<Image> image_breedingIcon;

protected:
    void _OnAwake() override;
    void _OnEnable() override;
};

}  // namespace Game
