// The icon sprites by name, and the small texts and colours that windows share. What needs the tables, such as icons
// by id, is in "data/util/gui.h".
#pragma once

#include <string>

#include "framework/core/object.h"

namespace Platform {
class Image;
class Sprite;
struct SpriteAtlas;
}  // namespace Platform

namespace NN::GUI {

// The first sprite of a name stays.
void LoadIconAtlas(const Ref<SpriteAtlas>& atlas);
void ClearAll();

// From the loaded atlases, or else among the icons that the engine can read. Nothing when there is none.
Ref<Sprite> GetIconSprite(const std::string& spriteName);
// Logs an error when there is none.
Ref<Sprite> LoadSprite(const std::string& path);

Ref<Sprite> GetExpeditionGradeImage(int grade);
// The image becomes white whatever the temperature.
void SetExpeditionGradeImage(const Handle<Image>& image, int grade, int temperature);
void SetTemperatureColor(const Handle<Image>& image, int temperature);

// "12/10" in light blue, or with a shortage "5 / 10" with the 5 in red. The outer colour tag stays open.
std::string ConvertStackString(int64_t neededCount, int64_t currentCount);
// The icons of the six currencies; 0 for any other item.
int ConvertItemIDToIconID(int itemID);

}  // namespace NN::GUI
