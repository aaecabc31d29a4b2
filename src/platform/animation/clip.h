// Keyed changes to nodes and fields over time, as animators and timelines play them.
//
//     <track node="Panel" property="scale" keys="0: 0.8; 0.2: 1" ease="OutBack"/>
//     <track property="CanvasGroup.alpha" keys="0: 0; 0.2: 1"/>
//
// `node` is found by name below the player, which is itself the default. `property` is position, rotation (Euler
// angles), scale, active, or a described field that is a flag, number, vector or colour. A key is seconds and a value.
#pragma once

#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/scene/component.h"

namespace Platform {

struct FieldInfo;

struct TrackKeys {
    struct Key {
        float time;
        Vector4 value;
    };

    static TrackKeys Parse(std::string_view text);

    std::vector<Key> keys;
};

struct Track {
    static void Describe(Type<Track>& type);

    Vector4 Evaluate(float time) const;

    std::string node;
    std::string property;
    TrackKeys keys;
    // From each key to the next.
    Curve ease = Ease::InOutSine;
};

// Tracks tied to the nodes and fields that they move. A track whose node or field is not there is passed over, so that
// one clip can serve bodies that differ.
class BoundTracks {
public:
    BoundTracks() = default;
    BoundTracks(const std::vector<Track>& tracks, const Handle<Node>& root);

    // With a weight below 1, positions, rotations and scales go only that part of the way.
    void Sample(const std::vector<Track>& tracks, float time, float weight = 1) const;

private:
    enum class Property { None, Position, Rotation, Scale, Active, Field };
    struct Target {
        Property property = Property::None;
        Handle<Node> node;
        Handle<Component> component;
        const FieldInfo* field = nullptr;
        void* object = nullptr;
    };

    static Target Bind(const Track& track, const Handle<Node>& root);
    static void Set(const Target& target, const Vector4& value, float weight);

    std::vector<Target> m_Targets;
};

// Calls the method of that name on the components of the animator's node, with the number or else the text.
struct ClipEvent {
    static void Describe(Type<ClipEvent>& type);

    float time = 0;
    std::string call;
    std::optional<double> number;
    std::optional<std::string> text;
};

}  // namespace Platform
