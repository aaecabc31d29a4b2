// Owns the canvas of the widgets that float over field objects, and their pool. A widget without a target is free.
#pragma once

#include <vector>

#include "framework/core/event_data.h"
#include "framework/core/system_mono_base.h"

namespace Platform {
class Camera;
}

namespace Game {

class Hud_PGUI;

class HudSystem : public GameSystemMonoBase {
public:
    static constexpr int hudObjectCount = 50;

    void Initialize() override;
    void Clear() override { hudObjList.clear(); }

    // The pool grows when none is free.
    Handle<Hud_PGUI> GetHud();
    void FreeHud(const Handle<Hud_PGUI>& hud);
    void FreeHud(const Handle<Node>& node) { node->SetActive(false); }
    void FreeAll();

    void HudOnOff(bool on) { uiRoot->SetActive(on); }
    // Shows or hides the main widget of the first building of that type.
    void SetHudOnOff(int tableID, bool enable);

    std::vector<Handle<Hud_PGUI>> hudObjList;
    Handle<Node> uiRoot;
    int hudObjectCountAll = 0;
    // The widgets' canvas draws with the UI camera; this one is for whoever sets it.
    Handle<Platform::Camera> hudCamera;
    bool enabledAllUI = true;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    virtual void OnHudEvent(bool on);

private:
    void LoadHudSystem();
    void LoadHudObject();
    Handle<Hud_PGUI> AddWidget(int number, bool isShown);
    void OnUIInteractiveEvent(const Ref<EventData>& event);
    void OnUIEvent(const Ref<EventData>& event);
};

}  // namespace Game
