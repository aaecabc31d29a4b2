/*
 * Brings fish and zones together in one sequence: copy a template, assign the zone, fit the frame
 * seed to it and start a leg. The panel splits this over two buttons, the starter runs it in one
 * go, and the trigger volume repeats all but the copying for a fish that enters. The zone has to
 * be assigned before the seed and the leg, since both depend on it.
 */
#include "devtools/school/schooling_companions.h"

#include <algorithm>

#include "devtools/school/school_zone_controller.h"
#include "devtools/school/schooling_child.h"
#include "platform/core/random.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

// Fish made by the tools share the frame slots of a divided zone out in turn, or they would never move.
void HandOutSeed(schooling_01_child& fish) {
    // One counter serves the panel and the starter alike, so fish made by either continue the same
    // series.
    static int next = 0;
    fish._updateSeed = next++ & 0xffff;
}

void AssignSeed(schooling_01_child& fish) {
    if (fish._curSpawner && fish._curSpawner->_updateDivisor >= 2) {
        // Seed 7 in a zone divided by 3 becomes slot 1. Undivided zones leave the seed alone,
        // because the fish's update then ignores it.
        fish._updateSeed %= fish._curSpawner->_updateDivisor;
    }
}

}  // namespace

Handle<schooling_01_child> MakeSchoolingFish(const Handle<schooling_01_child>& original, const Handle<Node>& parent) {
    const Handle<schooling_01_child> fish = Instantiate(original, parent);
    fish->GetNode()->SetActive(true);
    HandOutSeed(*fish);
    return fish;
}

void schooling_01::Describe(Type<schooling_01>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(amount, spawners, fishSpeed, flockingIndex));
    type.Field("template", &schooling_01::_template);
}
NEROVA_COMPONENT(schooling_01);

void schooling_01::OnGUI() {
    if (Gui::Button("Spwan")) Spwan();
    if (Gui::Button("Move")) Move();
}

// Assigns no zone, so copies of a template without one stay still until Move.
void schooling_01::Spwan() {
    for (int i = 0; i < amount; ++i) fishList.push_back(MakeSchoolingFish(_template, GetNode()));
}

void schooling_01::Move() {
    for (const Handle<schooling_01_child>& fish : fishList) {
        // Handles in the list can outlive their fish.
        if (!fish) continue;
        fish->_curSpawner = spawners.at(0);
        fish->_originSpawner = spawners.at(0);
        AssignSeed(*fish);
        fish->Wander(0);
        fish->SetSpawnerRandomStartPos();
    }
}

void schooling_01_auto_starter::Describe(Type<schooling_01_auto_starter>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(isArray, amount, templates, spawner, randomStartpos));
    type.Field("template", &schooling_01_auto_starter::_template);
}
NEROVA_COMPONENT(schooling_01_auto_starter);

void schooling_01_auto_starter::OnStart() {
    for (int i = 0; i < amount; ++i) {
        // The draw is made anew for each fish, so one start can mix templates.
        const Handle<schooling_01_child>& original =
            isArray ? templates.at(Random::Range(0, static_cast<int>(templates.size()))) : _template;
        const Handle<schooling_01_child> fish = MakeSchoolingFish(original, GetNode());
        fish->_curSpawner = spawner;
        fish->_originSpawner = spawner;
        AssignSeed(*fish);
        fish->Wander(0);
        if (randomStartpos) {
            fish->GetNode()->SetPosition(spawner->GetRandomStartPos());
        } else {
            // Without a random start, all the fish begin at this node's own position.
            fish->GetNode()->SetLocalPosition(Vector3(0));
        }
    }
}

NEROVA_DESCRIBE(schooling_01_spot_changespawner, FIELDS(spawners));
NEROVA_COMPONENT(schooling_01_spot_changespawner);

void schooling_01_spot_changespawner::OnTriggerEnter(const Handle<Collider>& other) {
    const Handle<schooling_01_child> fish = other->GetComponent<schooling_01_child>();
    if (!fish) return;
    // Takes the first listed zone that is not the current one. With A, B and C listed, a fish in A
    // goes to B, and a fish in B or C goes to A.
    const auto next = std::ranges::find_if(spawners, [&](const auto& zone) { return zone != fish->_curSpawner; });
    if (next == spawners.end()) return;
    // The position is left as it is, so the fish swims to the new zone from where it entered.
    fish->_curSpawner = *next;
    fish->_originSpawner = *next;
    AssignSeed(*fish);
    fish->Wander(0);
}

}  // namespace Game
