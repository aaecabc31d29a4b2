// A named picture for windows and billboards. Its pixels are made when it is first drawn, so a run without a
// display never pays for them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace Platform {

class AssetBundle;

class Sprite {
public:
    Sprite(std::string name, Vector2 size, std::function<Bitmap()> paint);
    Sprite(std::string name, Ref<Texture> texture);

    // The icon of that name from content/icons, or the given emoji itself; null when there is none.
    // Folders before the name are ignored, so "Icon/Fish_01" and "Fish_01" are one sprite.
    static Ref<Sprite> Find(const std::string& name);

    // Of all icons in the content.
    static std::vector<std::string> Names();

    const std::string& Name() const { return m_Name; }
    // In pixels.
    Vector2 Size() const { return m_Size; }
    const Ref<Texture>& GetTexture();

    // The edges that keep their size when the sprite is sliced: left, bottom, right and top, in pixels.
    Vector4 border{0};

private:
    std::string m_Name;
    Vector2 m_Size;
    std::function<Bitmap()> m_Paint;
    Ref<Texture> m_Texture;
};

// A set of icons.
struct SpriteAtlas {
    // Those below a folder of content/icons; null when it has none.
    static Ref<SpriteAtlas> Find(const std::string& folder);
    static Ref<SpriteAtlas> Of(const AssetBundle& bundle);

    std::vector<Ref<Sprite>> sprites;
};

}  // namespace Platform
