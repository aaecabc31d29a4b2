/*
 * Parses the keys of tracks, evaluates them at a time and writes the results to nodes or described
 * fields. BoundTracks looks up the target of every track once, when it is built; Sample then pairs
 * targets and tracks by index and so needs the same list again. Values travel as four numbers
 * whatever the property is, and SampledValue passes them to a field through the reader that the
 * field already has.
 */
#include "platform/animation/clip.h"

#include <sstream>

#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

Vector4 ParseValue(std::istringstream& words) {
    std::vector<float> numbers;
    for (std::string word; words >> word;) {
        if (const auto color = Color::Parse(word)) return {color->r, color->g, color->b, color->a};
        numbers.push_back(word == "true" ? 1 : word == "false" ? 0 : std::stof(word));
    }
    if (numbers.empty() || numbers.size() > 4) throw Error("a key has one to four numbers");
    // A single number fills all four places, so "0.8" is an even scale. Otherwise the missing ones
    // become 0: "0 9" gives 0, 9, 0, 0.
    numbers.resize(4, numbers.size() == 1 ? numbers[0] : 0);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Hands a track's value to a described field.
class SampledValue final : public FieldSource {
public:
    explicit SampledValue(const Vector4& value) : m_Value(value) {}

    // A flag is blended like a number, so between keys of 0 and 1 it flips where the blend reaches
    // one half.
    bool ToBool() const override { return m_Value.x >= 0.5f; }
    int64_t ToInteger() const override { return RoundToInt(m_Value.x); }
    double ToNumber() const override { return m_Value.x; }
    void ToNumbers(std::span<float> numbers) const override {
        std::copy_n(&m_Value[0], numbers.size(), numbers.begin());
    }
    Color ToColor() const override { return {m_Value.x, m_Value.y, m_Value.z, m_Value.w}; }

    std::string_view Text() const override { Unsupported(); }
    void ForEachItem(const std::function<void(const FieldSource&)>&) const override { Unsupported(); }
    void ReadRecord(void*, const TypeInfo&) const override { Unsupported(); }
    Handle<Node> ToNode() const override { Unsupported(); }
    std::vector<BoundCall> ToCalls() const override { Unsupported(); }

private:
    // Being marked as not returning lets the overrides above end without a value.
    [[noreturn]] static void Unsupported() { throw Error("only flags, numbers, vectors and colours can be animated"); }

    Vector4 m_Value;
};

}  // namespace

TrackKeys TrackKeys::Parse(std::string_view text) {
    TrackKeys parsed;
    std::istringstream list{std::string(text)};
    // Skipping white space first means that a closing semicolon followed by blanks does not
    // produce an empty entry.
    for (std::string entry; std::getline(list >> std::ws, entry, ';');) {
        std::istringstream words(entry);
        float time = 0;
        char colon = 0;
        // Times must strictly rise: Evaluate searches the keys by time and divides the span
        // between two of them.
        if (!(words >> time >> colon) || colon != ':' || (!parsed.keys.empty() && time <= parsed.keys.back().time)) {
            throw Error("expected \"seconds: value\" in rising order, not \"" + entry + "\"");
        }
        parsed.keys.push_back({time, ParseValue(words)});
    }
    return parsed;
}

NEROVA_DESCRIBE(Track, FIELDS(node, property, keys, ease));

// There must be at least one key. Bind gives a track without keys an empty target, and Sample
// passes over it.
Vector4 Track::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(keys.keys, time, {}, &TrackKeys::Key::time);
    if (next == keys.keys.begin()) return next->value;
    const auto from = std::prev(next);
    // A node stays switched as it is until the next key.
    if (next == keys.keys.end() || property == "active") return from->value;
    // With keys "0: 0.8; 0.2: 1" and the default easing, time 0.1 is halfway and gives 0.9. The
    // blend is not clamped, so that an easing such as OutBack can go past the next key.
    return LerpUnclamped(from->value, next->value, ease.Evaluate(InverseLerp(from->time, next->time, time)));
}

BoundTracks::BoundTracks(const std::vector<Track>& tracks, const Handle<Node>& root) {
    // A track that finds nothing still gets an entry, which keeps the indexes in step with the
    // tracks.
    for (const Track& track : tracks) m_Targets.push_back(Bind(track, root));
}

BoundTracks::Target BoundTracks::Bind(const Track& track, const Handle<Node>& root) {
    const Handle<Node> node = track.node.empty() ? root : root->FindDescendant(track.node);
    if (!node || track.keys.keys.empty()) return {};
    if (track.property == "position") return {Property::Position, node};
    if (track.property == "rotation") return {Property::Rotation, node};
    if (track.property == "scale") return {Property::Scale, node};
    if (track.property == "active") return {Property::Active, node};

    // "CanvasGroup.alpha" is split into the type CanvasGroup and its field alpha. An unknown type
    // or field throws, while a node that merely lacks such a component yields an empty target.
    const size_t dot = track.property.find('.');
    const TypeInfo* type = TypeInfo::Find(track.property.substr(0, dot));
    if (!type || dot == std::string::npos) throw Error("a track cannot move \"" + track.property + "\"");
    for (const Handle<Component>& component : node->GetComponents<Component>()) {
        if (!type->cast(component.Get())) continue;
        const auto field = TypeInfo::FindField(*component, track.property.substr(dot + 1));
        if (!field) throw Error("a track cannot move \"" + track.property + "\"");
        return {Property::Field, node, component, field.member, field.object};
    }
    return {};
}

void BoundTracks::Sample(const std::vector<Track>& tracks, float time, float weight) const {
    for (size_t i = 0; i < m_Targets.size(); ++i) {
        if (m_Targets[i].node) Set(m_Targets[i], tracks.at(i).Evaluate(time), weight);
    }
}

void BoundTracks::Set(const Target& target, const Vector4& value, float weight) {
    Node& node = *target.node;
    switch (target.property) {
        case Property::Position:
            // Mixing starts from what the node holds now: weight 1 sets the value, and 0.25 goes a
            // quarter of the way.
            return node.SetLocalPosition(glm::mix(node.LocalPosition(), Vector3(value), weight));
        case Property::Rotation:
            return node.SetLocalRotation(Lerp(node.LocalRotation(), Euler(value), weight));
        case Property::Scale:
            return node.SetLocalScale(glm::mix(node.LocalScale(), Vector3(value), weight));
        case Property::Active:
            // Switches and fields do not blend; they take the whole value at any weight.
            return node.SetActive(value.x != 0);
        case Property::Field:
            // The object is a plain pointer, so the component's handle is checked before writing
            // through it.
            if (target.component) target.field->Read(target.object, SampledValue(value));
            return;
        case Property::None:
            return;
    }
}

NEROVA_DESCRIBE(ClipEvent, FIELDS(time, call, number, text));

}  // namespace Platform
