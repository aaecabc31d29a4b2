// The coral tree's window. While its cool time runs it shows the time left on a filling gauge; once the tree is ready
// the player rubs it, each stroke emptying the full gauge by more the faster it goes, and an empty gauge asks the
// server for the coral. The lighthouse has a panel here too, though the field opens its own window for it.
#pragma once

#include "data/rows/enums.h"
#include "platform/canvas/pointer.h"
#include "ui/window/popup_ui.h"

namespace NN {
class NetRecvPacket;
}

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class ActorEntity;
class NRVWButton;
struct LandmarkData;
struct RequestLandmarkCoralRecvPacket;

// The area that the player rubs. A stroke that leaves the middle of the screen ends.
class CoralTreeAction : public Component, public DragHandler {
public:
    static void Describe(Type<CoralTreeAction>& type);

    void SetGaugeRate(float baseAmount, float speedFactor);
    void OnBeginDrag(const Ref<PointerEvent>& pointer) override;
    void OnDrag(const Ref<PointerEvent>& pointer) override;
    void OnEndDrag(const Ref<PointerEvent>& pointer) override;

    float tickPerRate = 0;
    float interplationRate = 0;
    Rect dragRect;
    int64_t preTime = 0;
    Vector2 prePos{0};

private:
    void OnStart() override;
};

// Reads what a landmark window opens with: the landmark's building id and, when given, its entity. False without an id.
bool ReadLandmarkWindowArguments(const Values& values, int& buildingID, Ref<LandmarkData>& landmarkData,
                                 Handle<ActorEntity>& actorEntity);

class UILandmarkHudWindow : public PopupUI {
public:
    static void Describe(Type<UILandmarkHudWindow>& type);

    void Open(const Values& values) override;
    void Hide(const Values& values = {}) override;
    void OnClickBtnClose() override;
    // The landmark's open state calls this once its opening effects have played.
    void OpenAfterEffect();
    eLandmarkContentsType GetContentsType() const;
    static int GetActionIndex(eLandmarkContentsType kind) { return kind == eLandmarkContentsType::Lighthouse ? 1 : 0; }
    void SetVolcano() {}

    float coralTreeCount = 0;
    bool isInputDrag = false;
    Handle<Node> HandGuide;
    Handle<Node> touchRect;
    Handle<Image> coralTreeGauge;
    Handle<CoralTreeAction> coralTreeAction;
    Handle<Text> coralTreeTimer;
    int finishEffectID = 0;
    Action<> finishAfterAction;
    bool isOpen = false;
    std::string AnimatorTrigger;
    bool isReciveReward = false;
    Handle<NRVWButton> buttonDim;
    std::vector<Handle<Node>> actionObj;
    Handle<Text> landMarkTitle;
    Handle<Text> landMarkDesc;
    Handle<ActorEntity> actorEntity;
    Ref<LandmarkData> landmarkData;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void RemoveEventListener() override;

private:
    void Init();
    void SetContentsInit();
    void SetCoralTree();
    void SetCoralTreeState();
    void CoralStateChage();
    void CoralTreeDrag(float amount);
    void CoralTreeDragEnd();
    void OnCompleteTimer(const Ref<EventData>& event);
    // Heard for the coral tree's and the volcano's rewards; only the coral tree's does anything.
    void OnRecivePacket(const Ref<NetRecvPacket>& packet);
    void OnClickDim();
    void SetWindowTrigger(const std::string& trigger);
    Routine GaugeRoutine();
    Routine waitforCamSetting();

    RoutineHandle gaugeCo;
    int buildingID = 0;
    bool dimCloses = false;
};

}  // namespace Game
