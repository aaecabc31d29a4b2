#include "framework/util/gui.h"

#include <array>
#include <unordered_map>

#include "framework/core/logger.h"
#include "platform/assets/resources.h"
#include "platform/canvas/image.h"
#include "platform/core/per_run.h"
#include "platform/render/sprite.h"
#include "platform/text/strings.h"

namespace NN::GUI {
namespace {

// Both are numbered from 1.
constexpr std::array kCurrencyIcons = {2001, 2002, 2000, 2003, 2004, 2005};
constexpr std::array kTemperatureColors = {"#7c7cff", "#59bfff", "#00be79", "#e27b4d", "#e82222"};

PerRun<std::unordered_map<std::string, Ref<Sprite>>> iconSprites;

template <class T, size_t N>
T Numbered(const std::array<T, N>& entries, int number, T fallback) {
    return number >= 1 && number <= std::ssize(entries) ? entries[number - 1] : fallback;
}

}  // namespace

void LoadIconAtlas(const Ref<SpriteAtlas>& atlas) {
    for (const Ref<Sprite>& sprite : atlas->sprites) {
        iconSprites->emplace(Strings::Replace(sprite->Name(), "(Clone)", ""), sprite);
    }
}

void ClearAll() {
    iconSprites->clear();
}

// An icon that no loaded atlas holds is looked for among the pictures the game ships with, so that a window opened
// before the atlases are in still shows its icons.
Ref<Sprite> GetIconSprite(const std::string& spriteName) {
    const auto found = iconSprites->find(spriteName);
    return found != iconSprites->end() ? found->second : Sprite::Find(spriteName);
}

Ref<Sprite> LoadSprite(const std::string& path) {
    if (Ref<Sprite> sprite = Sprite::Find(path)) return sprite;
    // A picture that is no icon gets a sprite over the whole of it.
    if (const auto bytes = Resources::Read(path)) {
        if (const Ref<Texture> texture = Texture::Decode(*bytes)) return MakeRef<Sprite>(path, texture);
    }
    Logger::Error("Sprite LoadError Path ==== " + path);
    return nullptr;
}

Ref<Sprite> GetExpeditionGradeImage(int grade) {
    return GetIconSprite(Format("Icon_Tier{0:D2}", grade));
}

void SetExpeditionGradeImage(const Handle<Image>& image, int grade, int temperature) {
    image->SetSprite(GetExpeditionGradeImage(grade));
    image->SetColor(Color::White());
}

void SetTemperatureColor(const Handle<Image>& image, int temperature) {
    image->SetColor(Color::Parse(Numbered(kTemperatureColors, temperature, "#ffffff")).value());
}

std::string ConvertStackString(int64_t neededCount, int64_t currentCount) {
    const char* counts = currentCount < neededCount ? "<color=#DB2B21FF>{0}</color> / {1}" : "{0}/{1}";
    return "<color=#77b7ff>" + Format(counts, currentCount, neededCount);
}

int ConvertItemIDToIconID(int itemID) {
    return Numbered(kCurrencyIcons, itemID, 0);
}

}  // namespace NN::GUI
