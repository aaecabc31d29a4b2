// What the fish book's tooltip and the fish management tooltip both show of one fish kind: its name, where it comes
// from, its model turning in the fish zone, and its total / world / storage counts.
#pragma once

#include <string>

#include "ui/widgets/objects/ui_object.h"

namespace NN {
class StringMaker;
}

namespace Platform {
class Text;
}  // namespace Platform

namespace Game {

struct Fish_Data;

class FishKindToolTip : public MonoBase, public PressHandler {
public:
    static void ChangeLayersRecursively(const Handle<Node>& node, const std::string& layerName);

    Handle<Text> text_FishName;
    Handle<Text> text_HowToGet;
    Handle<Text> Total_Count;
    Handle<Text> Active_Count;
    Handle<Text> UnActive_Count;
    Handle<Node> FishZone;
    Handle<Node> UIRoot;
    Handle<Node> Dim;

    // The framework's shared string maker, taken when the tooltip is made; its text empties each time it is read.
    Ref<NN::StringMaker> strMaker;
    Ref<Fish_Data> fishdata;
    Handle<Node> fish;
    int fishTotalCount = 0;
    int fishWorldCount = 0;
    int fishStorageCount = 0;

protected:
    void _OnAwake() override;

    // The kind's name and where it comes from, from fishdata.
    void SetTopTitle();
    // A new model of fishdata in the fish zone.
    void MakeFishModel();
    void SetFishCount();
    // Turns the model until StopTurning, or until the next StartTurning.
    void StartTurning();
    void StopTurning() { rotationCo.Stop(); }

private:
    Routine RotationFishModel(float duration);

    RoutineHandle rotationCo;
};

}  // namespace Game
