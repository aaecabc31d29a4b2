// The parts that turn the events of an entity's clips into effects and sounds.
#pragma once

#include "framework/entity/entity_animator.h"

namespace Game {

class ActorEntity;
class CinematicSystem;
class EntityEffectPart;
struct AniEventEffectData;
struct AniEventSoundData;

// Silent: the field's sounds are played by whoever causes them.
class EntitySoundPart : public EntityPart {
public:
    virtual void Play() {}
    virtual void Play(int soundID) {}
};

class ActorSoundPart : public EntitySoundPart {
public:
    void Initialize() override;

    Handle<ActorEntity> owner;
};

class EntitySignalDramaPart : public EntityPart {
public:
    void PostInitialize() override;

protected:
    virtual void PlayEffect(const AniEventEffectData& data);
    virtual void PlaySound(const AniEventSoundData& data);

private:
    void OnAnimationEvent(const Ref<EventData>& event);

    Handle<EntityEffectPart> effectPart;
    Handle<EntitySoundPart> soundPart;
};

class ActorSignalDramaPart : public EntitySignalDramaPart {
public:
    void Initialize() override;
    void PostInitialize() override;

    Routine ShakingPlay(float duration, float amount, bool useParent);
    Routine VignettePlay(float duration, float amount);
    // The field's clips carry no special events and no vignette.
    void OnSpecialAnimationEvent() {}
    void PlayVignette(float duration, float amount) {}

    Vector3 shakingOriginalPos{0};
    Handle<ActorEntity> owner;
    Handle<Node> cameraObject;
    Handle<CinematicSystem> cinematicSystem;
};

}  // namespace Game
