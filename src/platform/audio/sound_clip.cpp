/*
 * Turns an XML score into notes and renders them as 16-bit samples in one channel. Load reads the
 * score as markup, and each of its children becomes a voice whose notes are added to the same
 * list. Every voice starts at time 0, so voices sound together, and the longest one sets the
 * length. Render adds all notes up as floats and converts the sum only at the end.
 */
#include "platform/audio/sound_clip.h"

#include <filesystem>
#include <random>

#include "platform/assets/asset_bundle.h"
#include "platform/assets/markup.h"
#include "platform/assets/resources.h"
#include "platform/core/math.h"

namespace Platform {
namespace {

std::string TextOf(const Element& element, const char* name, const char* fallback) {
    const Element::Attribute* attribute = element.Find(name);
    return attribute ? attribute->value : fallback;
}

// "A4" is 440 Hz; "C#5" and "Eb3" are sharp and flat.
float FrequencyOf(std::string_view note) {
    // The position of a letter is its number of semitones above C, and the gaps are the black
    // keys: C is 0, E is 4, F is 5 and A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t step = note.empty() ? kScale.npos : kScale.find(note.front());
    if (step == kScale.npos || !std::isdigit(note.back())) throw Error("unknown note " + std::string(note));
    // No letter of the scale is a digit, so a note that got this far has at least two characters.
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // Counts semitones from A4. "A4" gives 9 + 0 + 0 - 9 = 0, and "Eb3" gives 4 - 1 - 12 - 9 =
    // -18, which is about 155.6 Hz.
    const int semitones = static_cast<int>(step) + accidental + 12 * (note.back() - '4') - 9;
    return 440 * std::exp2(static_cast<float>(semitones) / 12);
}

}  // namespace

Ref<SoundClip> SoundClip::Find(const std::string& path) {
    const std::string file = "sounds/" + path + ".xml";
    return Resources::Exists(file) ? Load(file) : nullptr;
}

std::vector<Ref<SoundClip>> SoundClip::LoadAll(const AssetBundle& bundle) {
    std::vector<Ref<SoundClip>> clips;
    for (const auto& [file, contents] : bundle.Files()) {
        if (file.starts_with("sounds/")) clips.push_back(Load(file));
    }
    return clips;
}

Ref<SoundClip> SoundClip::Load(const std::string& file) {
    const Element score = Markup::Load(file);
    const auto clip = MakeRef<SoundClip>();
    clip->m_Name = std::filesystem::path(file).stem();
    clip->m_IsLoop = TextOf(score, "loop", "false") == "true";
    for (const Element& voice : score.children) {
        // Mistakes in notes and numbers don't know their place, so they are thrown again with the
        // line of the voice.
        try {
            clip->AddVoice(voice);
        } catch (const std::exception& mistake) {
            ThrowAt(voice.origin, mistake.what());
        }
    }
    return clip;
}

void SoundClip::AddVoice(const Element& voice) {
    const auto wave = ParseEnum<Wave>(TextOf(voice, "wave", "bell"));
    if (!wave) throw Error("unknown wave");
    const float step = std::stof(TextOf(voice, "step", "0.1"));
    Note note{.wave = *wave,
              .start = 0,
              .ring = std::stof(TextOf(voice, "ring", "0.2")),
              .slide = std::stof(TextOf(voice, "slide", "0")),
              .volume = std::stof(TextOf(voice, "volume", "0.3"))};

    std::istringstream words(TextOf(voice, "notes", ""));
    // Each word moves the start on by the time it is held. With a step of 0.1, "C4+E4*2 - G4"
    // holds two notes together for 0.2 seconds, rests for 0.1 and plays G4 at 0.3.
    for (std::string word; words >> word; note.start += note.held) {
        const size_t star = word.find('*');
        note.held = step * (star == word.npos ? 1 : std::stof(word.substr(star + 1)));
        std::istringstream chord(word.substr(0, star));
        // A rest ends the chord without adding a note, but its time still passes.
        for (std::string name; std::getline(chord, name, '+') && name != "-";) {
            note.frequency = FrequencyOf(name);
            m_Notes.push_back(note);
        }
    }
    // In a loop the last notes ring on into the beginning.
    m_Length = std::max(m_Length, note.start + (m_IsLoop ? 0 : note.ring));
}

std::vector<int16_t> SoundClip::Render(int sampleRate) const {
    // At least one sample, because Mix takes the index modulo the size.
    std::vector<float> mixed(std::max(1, CeilToInt(m_Length * static_cast<float>(sampleRate))));
    for (const Note& note : m_Notes) Mix(note, sampleRate, mixed);
    std::vector<int16_t> samples;
    samples.reserve(mixed.size());
    // The curve keeps any sum between -1 and 1, so loud chords are squeezed and can't overflow the
    // 16 bits.
    for (const float sample : mixed) samples.push_back(static_cast<int16_t>(std::tanh(sample) * INT16_MAX));
    return samples;
}

void SoundClip::Mix(const Note& note, int sampleRate, std::vector<float>& samples) {
    const float tick = 1.0f / static_cast<float>(sampleRate);
    const float length = note.held + note.ring;
    const bool swells = note.wave == Wave::pad || note.wave == Wave::wash;
    const float attack = swells ? note.held / 3 : 0.004f;
    // The factor for one sample. Over the whole length the factors multiply to 2^(slide / 12), so
    // a slide of 12 ends an octave higher.
    const float bend = std::exp2(note.slide / 12 * tick / length);

    // Starts from the same seed for every note, so a clip renders the same each time.
    std::minstd_rand hiss;
    float phase = 0, turn = 2 * kPi * note.frequency * tick, filtered = 0;
    auto index = static_cast<size_t>(note.start / tick);
    for (int sample = 0; sample < FloorToInt(length / tick); ++sample, turn *= bend) {
        const float time = static_cast<float>(sample) * tick;
        const float left = swells ? InverseLerp(length, note.held, time) : 1 - time / length;
        // The fade is squared: halfway through a note that doesn't swell, left is 0.5 and the
        // level a quarter.
        const float level = Clamp01(time / attack) * left * left;
        // Taking off full turns keeps the phase small, as a float would lose precision in a long
        // note.
        phase += phase > 2 * kPi ? turn - 2 * kPi : turn;
        float value = std::sin(phase);
        // The overtone, two octaves up, is weighted by the level squared, so it dies away faster
        // than the tone itself.
        if (note.wave == Wave::bell) value = 0.8f * value + 0.3f * level * level * std::sin(4 * phase);
        if (note.wave == Wave::pad) value = 0.8f * value + 0.2f * std::sin(2 * phase);
        if (note.wave == Wave::wash) {
            // Noise between -1 and 1 goes through a low-pass filter that opens with the frequency,
            // so higher notes hiss brighter.
            filtered += (static_cast<float>(hiss() % 2001) / 1000 - 1 - filtered) * Clamp01(turn);
            value = 3 * filtered;
        }
        // The index wraps around, which carries the end of a loop's last notes into its beginning.
        samples[index++ % samples.size()] += value * level * note.volume;
    }
}

}  // namespace Platform
