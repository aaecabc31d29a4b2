// A sound, synthesised from the score in content/sounds/<path>.xml:
//
//     <sound loop="true">
//       <voice wave="bell" step="0.25" volume="0.4" notes="C5 E5 G5*2 - C4+E4+G4*4"/>
//     </sound>
//
// Voices play together. A note lasts one `step` of seconds, or as many as follow its "*"; "+" makes a chord and "-" is
// a rest. `slide` bends each note by that many semitones, and `ring` is the seconds that it sounds on after its end.
// The waves are sine, bell, pad and wash (filtered noise).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "platform/core/object.h"

namespace Platform {

class AssetBundle;
struct Element;

class SoundClip {
public:
    // Empty when there is no such file.
    static Ref<SoundClip> Find(const std::string& path);
    static std::vector<Ref<SoundClip>> LoadAll(const AssetBundle& bundle);

    // The file's name, without folders and extension.
    const std::string& Name() const { return m_Name; }
    // Seconds.
    float Length() const { return m_Length; }

    // Mono samples. Nothing calls this while there is no sound device.
    std::vector<int16_t> Render(int sampleRate) const;

private:
    NEROVA_NESTED_ENUM(Wave, sine, bell, pad, wash);

    struct Note {
        Wave wave;
        float start;
        float held;
        float ring;
        float frequency;
        float slide;
        float volume;
    };

    static Ref<SoundClip> Load(const std::string& file);
    void AddVoice(const Element& voice);
    static void Mix(const Note& note, int sampleRate, std::vector<float>& samples);

    std::string m_Name;
    std::vector<Note> m_Notes;
    float m_Length = 0;
    bool m_IsLoop = false;
};

}  // namespace Platform
