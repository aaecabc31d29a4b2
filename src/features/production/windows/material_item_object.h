// An item's icon with a count, as lists of ingredients and rewards show it.
#pragma once

#include <string>

#include "framework/core/mono_base.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class MaterialItemObject : public MonoBase {
public:
    static void Describe(Type<MaterialItemObject>& type);

    // The id is an item's or else an icon's. Nothing changes for the id 0, the count 0 or an empty text.
    void Initialize(int itemTID, const std::string& count);
    void Initialize(int itemTID, int count) { Initialize(itemTID, std::to_string(count)); }
    // The count stays as it is.
    void SetIconOnly(int iconID);
    void Clear() { GetNode()->SetActive(false); }

    Handle<Image> image_icon;
    Handle<Text> text_count;
    // Kept for building a count's text; the counts come already written.
    std::string stringBuilder;
};

}  // namespace Game
