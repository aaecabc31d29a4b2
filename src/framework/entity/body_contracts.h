// What the body and animator parts need to know of the game's classes, which implement these.
#pragma once

#include <string>

namespace NN {

// The values of the game's entity types that change how a body is put together.
namespace EntityKind {

inline constexpr int kFish = 0;
inline constexpr int kStone = 1;
inline constexpr int kBuilding = 3;
inline constexpr int kFishSchoolZone = 5;
inline constexpr int kCinematic = 6;
inline constexpr int kPollution = 9;
inline constexpr int kGiftBox = 10;

constexpr bool AnimatesOnItsBody(int entityType) {
    return entityType == kPollution || entityType == kGiftBox;
}

}  // namespace EntityKind

// The model of an entity that has a body.
class IBodyModel {
public:
    virtual ~IBodyModel() = default;
    // Empty when bodies are found by their path.
    virtual std::string bundleName() const = 0;
    virtual std::string ResourceRootPath() const = 0;
    virtual std::string ResName() const = 0;
    // A building of the type Landmark.
    virtual bool IsLandmark() const { return false; }
    // A building whose item is of the type Crops, Coral or Seaweed.
    virtual bool IsCrop() const { return false; }
};

// A part that keeps the body's renderers, and so must hear of a change of skin.
class IBodyResourcePart {
public:
    virtual ~IBodyResourcePart() = default;
    virtual void UpdateResource() = 0;
};

// These two move from the body to the entity's node with their described fields.
class IStructureObject {
public:
    virtual ~IStructureObject() = default;
};

// The game's school controllers implement this.
class ISchoolController {
public:
    virtual ~ISchoolController() = default;
};

// Stays on the body; the animator part holds it for the production states.
class ICoralFactoryEffectController {
public:
    virtual ~ICoralFactoryEffectController() = default;
    // Shows the working effect while the field produces, and the idle one otherwise.
    virtual void SetWorkingEffcect(bool active) = 0;
};

}  // namespace NN
