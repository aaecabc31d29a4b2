// What puts prototype fish into the schooling scene: a test panel that spawns fish and sends them to the first zone,
// a starter that spawns fish as the scene starts, and trigger volumes that hand a passing fish over to another zone.
#pragma once

#include <vector>

#include "platform/canvas/immediate_gui.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"

namespace Game {

using namespace Platform;

class SchoolZoneController;
class schooling_01_child;

class schooling_01 : public Component, public GuiPanel {
public:
    static void Describe(Type<schooling_01>& type);

    // The panel's two buttons.
    void Spwan();
    void Move();

    Handle<schooling_01_child> _template;
    int amount = 1;
    std::vector<Handle<schooling_01_child>> fishList;
    std::vector<Handle<SchoolZoneController>> spawners;
    float fishSpeed = 0;
    int flockingIndex = 0;

private:
    void OnGUI() override;
};

class schooling_01_auto_starter : public Component {
public:
    static void Describe(Type<schooling_01_auto_starter>& type);

    bool isArray = false;
    int amount = 0;
    Handle<schooling_01_child> _template;
    std::vector<Handle<schooling_01_child>> templates;
    Handle<SchoolZoneController> spawner;
    bool randomStartpos = true;

private:
    void OnStart() override;
};

class schooling_01_spot_changespawner : public Component, public ITriggerListener {
public:
    static void Describe(Type<schooling_01_spot_changespawner>& type);

    std::vector<Handle<SchoolZoneController>> spawners;

private:
    void OnTriggerEnter(const Handle<Collider>& other) override;
};

// A fish copied from a template is switched on under `parent`, with the next frame slot of its zone.
Handle<schooling_01_child> MakeSchoolingFish(const Handle<schooling_01_child>& original, const Handle<Node>& parent);

}  // namespace Game
