// The widgets that float over buildings, by kind: a construction's time and cash, finished goods, a house's
// population, a crop field's activation, crop, gauge and upgrade hint, and a special decoration's reward.
#pragma once

#include <vector>

#include "features/production/models/production_building_models.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "net/reply_listener.h"

namespace Platform {
class Camera;
}

namespace NN {
class NetworkSystem;
}

namespace Game {

class Items_Table;
class StructureEntity;
class Building_Price_Table;
class UserAccountSystem;
class TouchCamera;
class GameNetworkSystem;
struct FixedChargeReqRecvPacket;

class StructureHudPart : public ActorHudPart {
public:
    void Initialize() override;
    virtual void SetHudData() {}
    // Always true: a finished building may always be opened.
    bool CanComplete() const;

    // Nothing gives the part a camera; they stay empty.
    Handle<Camera> cam;
    Handle<TouchCamera> touchCamera;

protected:
    Handle<StructureEntity> _structureEntity;
    Ref<Items_Table> itemTable;
    Handle<UserAccountSystem> userAccountSystem;
};

// What factories, farms and houses show while they are built.
class ConstructionHudPart : public StructureHudPart {
protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    virtual void OnHudChange(const Ref<ActorUIInteractiveEvent::HudChangeEvent>& event);
    void OnPicking(const Ref<EventData>& event);
    // What a pick does outside the construction; only a house answers.
    virtual void OnIdlePicking(bool mine) {}
    bool InConstruction() const;
    void ShowConstruction();
};

class FactoryHudPart : public ConstructionHudPart {
public:
    struct Icon {
        int iconID = 0;
        int uID = 0;  // the item's id
    };

    void SetHudData() override;
    void Set_Hud_Slot();

    std::vector<Icon> Hud_Slot_List;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void OnProductExit(const Ref<EventData>& event);
    void OnProductAcquire(const Ref<EventData>& event);
    virtual Define_UI::eHudType SlotType() const { return Define_UI::eHudType::Icon; }
};

class FarmHudPart : public FactoryHudPart {
public:
    void Initialize() override;

    Ref<FarmModel> farmModel;

protected:
    Define_UI::eHudType SlotType() const override { return Define_UI::eHudType::BigIcon; }
};

class HouseHudPart : public ConstructionHudPart {
public:
    void SetHudData() override;

protected:
    void OnIdlePicking(bool mine) override;
};

class FarmlandHudPart : public StructureHudPart {
public:
    void Initialize() override;
    void SetHudData() override;
    // The upgrade hint for this field, or for every field with 0.
    void OnUpgradeHud(int uid);
    void OpenUpgradeHud();
    bool CheckUpgradeCondition() const;
    // Marks the field as the target of an open window, which keeps the hint away.
    void OnTarget(int uid, bool target);
    void CallHudAtState(int uid, bool stateCall);

    bool isTarget = false;
    bool isStateCall = false;
    Ref<BuildingModel> buildingModel;
    Ref<FarmlandData> farmlandData;
    Ref<Building_Price_Table> buildingPriceTable;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnHudChange(const Ref<ActorUIInteractiveEvent::HudChangeEvent>& event);
    void OnPicking(const Ref<EventData>& event);
    void OnGauge(const Ref<EventData>& event);
    int ModelUID() const;
};

class DecoHudPart : public StructureHudPart {
public:
    static constexpr int kActiveIcon = 2002;
    static constexpr int kInactiveIcon = 2034;

    void Initialize() override;
    void SetHud();
    // fromUI: the object HUD window, not the widget, was tapped.
    void OnClickIconLayer(bool fromUI);
    void ShowRemainTimeHud(bool show);
    int GetActiveIConID() const { return kActiveIcon; }
    int GetNonActiveIConID() const { return kInactiveIcon; }

    Ref<DecoModel> decoModel;
    Ref<DecoData> decoData;
    Handle<NetworkSystem> networkSystem;
    Handle<GameNetworkSystem> gameNetSystem;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    Routine ShowActivatePoint();
    void ShowActivateHud();
    void OnReward(const Ref<FixedChargeReqRecvPacket>& reply);
    void OnShopCheck(int productID);

    RoutineHandle decohudCo;
    bool m_RoutineStarted = false;
    ReplyListener m_Replies;
};

}  // namespace Game
