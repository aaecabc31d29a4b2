/*
 * Turns icon names into sprites. Sprite::Find and both atlas lookups go through one IconLibrary,
 * which lists the icon files and table rows, makes a sprite when its name is first asked for and
 * keeps it. SVG files, rows, models and emoji hold a paint function instead of pixels; GetTexture
 * runs it once and keeps the texture. A row builds on other sprites, so making it calls Find
 * again, and painting it draws those sprites first.
 */
#include "platform/render/sprite.h"

#include <fmt/format.h>

#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "platform/assets/asset_bundle.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/render/models/thumbnail.h"

namespace Platform {
namespace {

constexpr int kIconSize = 128;
constexpr int kThumbnailSize = 224;
constexpr std::string_view kModelPrefix = "model:";

bool IsEmoji(const std::string& text) {
    // Any byte outside ASCII counts, so accented letters pass too. The byte is taken as unsigned
    // because a signed char would never reach 0x80.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0x80; });
}

Bitmap Squared(const Bitmap& picture) {
    const int side = std::max(picture.width, picture.height);
    Bitmap square(side, side);
    square.Paste(picture, (side - picture.width) / 2, (side - picture.height) / 2);
    return square;
}

Ref<Sprite> FromFile(const std::string& name, const std::string& file) {
    const std::string bytes = Resources::Read(file).value_or("");
    if (!file.ends_with(".svg")) {
        const Ref<Texture> texture = Texture::Decode(bytes);
        return texture ? MakeRef<Sprite>(name, texture) : nullptr;
    }
    pugi::xml_document document;
    document.load_string(bytes.c_str());
    const pugi::xml_node svg = document.document_element();
    // The size is read from the markup without drawing; a missing attribute counts as 128. An SVG
    // of 64 by 32 is later drawn with a longest side of 64. Bytes that cannot be drawn still give
    // a sprite here, and the failure shows in GetTexture.
    const Vector2 size{svg.attribute("width").as_float(kIconSize), svg.attribute("height").as_float(kIconSize)};
    auto sprite = MakeRef<Sprite>(name, size, [bytes, side = static_cast<int>(std::max(size.x, size.y))] {
        return Bitmap::Decode(bytes, side).value_or(Bitmap());
    });
    sprite->border = Vector4(svg.attribute("data-border").as_float());
    return sprite;
}

// The files in content/icons, and the rows of its tables: a name, a picture and perhaps a badge.
class IconLibrary {
public:
    static IconLibrary& Shared() {
        static PerRun<IconLibrary> library;
        // The stored version starts empty, so the first call lists the files. Later calls list
        // them again only after the version changes, and AddFile skips those it already knows.
        if (std::exchange(library->m_ResourcesVersion, Resources::Version()) != Resources::Version()) {
            for (const std::string& file : Resources::List("icons")) library->AddFile(file);
        }
        return *library;
    }

    Ref<Sprite> Find(const std::string& name) {
        // Making a row calls Find again and may add entries, but references into a std::map stay
        // valid. A name without a sprite leaves a null entry, so it is tried again next time and
        // can succeed once its file has arrived.
        Ref<Sprite>& sprite = m_Sprites[name];
        if (!sprite) sprite = Make(name);
        return sprite;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, icon] : m_Icons) names.push_back(name);
        return names;
    }

    template <class FileTest>
    Ref<SpriteAtlas> AtlasOf(FileTest isWanted) {
        const auto atlas = MakeRef<SpriteAtlas>();
        // Walks a copy of the names, because Find may take rows out of m_Icons and put them back
        // during the loop.
        for (const std::string& name : Names()) {
            const Ref<Sprite> sprite = isWanted(m_Icons.at(name).file) ? Find(name) : nullptr;
            if (sprite) atlas->sprites.push_back(sprite);
        }
        return atlas;
    }

private:
    struct Icon {
        std::string file;
        std::string picture;  // empty when the file is the picture
        std::string badge;
    };

    void AddFile(const std::string& file) {
        if (!m_Files.insert(file).second) return;
        if (!file.ends_with(".csv")) return Add(std::filesystem::path(file).stem(), {file});
        std::istringstream lines(Resources::Read(file).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line.starts_with('#') || line.starts_with("name,")) continue;
            std::istringstream cells(line);
            std::string name;
            Icon icon{file};
            // Splits a row such as "Gift, Box,New" into name, picture and badge, skipping blanks
            // before a cell. A missing last cell leaves the badge empty.
            for (std::string* cell : {&name, &icon.picture, &icon.badge}) std::getline(cells >> std::ws, *cell, ',');
            Add(name, icon);
        }
    }

    void Add(const std::string& name, const Icon& icon) {
        const auto [entry, isNew] = m_Icons.emplace(name, icon);
        if (!isNew) Log::Fault(fmt::format("{}: the icon {} is already in {}", icon.file, name, entry->second.file));
    }

    Ref<Sprite> Make(const std::string& name) {
        // Content comes first, so an icon named like an emoji or a model is used in its place.
        if (const auto found = m_Icons.find(name); found != m_Icons.end()) {
            return found->second.picture.empty() ? FromFile(name, found->second.file) : FromRow(name, found->second);
        }
        if (name.starts_with(kModelPrefix)) {
            const Ref<Mesh> mesh = Mesh::Find(name.substr(kModelPrefix.size()));
            if (!mesh) return nullptr;
            return MakeRef<Sprite>(name, Vector2(kIconSize), [mesh] { return PaintThumbnail(*mesh, kThumbnailSize); });
        }
        if (!IsEmoji(name)) return nullptr;
        return MakeRef<Sprite>(name, Vector2(kIconSize),
                               [name] { return Squared(Bitmap::FromEmoji(name).value_or(Bitmap())); });
    }

    Ref<Sprite> FromRow(const std::string& name, const Icon& icon) {
        // A row that leads back to itself finds nothing while it is taken out.
        auto row = m_Icons.extract(name);
        const Ref<Sprite> picture = Find(icon.picture);
        const Ref<Sprite> badge = icon.badge.empty() ? nullptr : Find(icon.badge);
        m_Icons.insert(std::move(row));
        // A badge that is named but not found fails the whole row, while a row that names none
        // goes on with the picture alone.
        if (!picture || (!badge && !icon.badge.empty())) return nullptr;

        auto sprite = MakeRef<Sprite>(name, picture->Size(), [picture, badge] {
            Bitmap whole = picture->GetTexture()->Pixels();
            if (!badge) return whole;
            // The badge is halved until it takes at most two thirds of the picture's width, then
            // set in the bottom right corner: with both at 128 by 128, the badge shrinks to 64 and
            // lands at (64, 64).
            Bitmap corner = badge->GetTexture()->Pixels();
            while (corner.width * 3 > whole.width * 2) corner = corner.Halved();
            whole.Paste(corner, whole.width - corner.width, whole.height - corner.height);
            return whole;
        });
        sprite->border = picture->border;
        return sprite;
    }

    std::optional<int> m_ResourcesVersion;
    std::set<std::string> m_Files;
    std::map<std::string, Icon> m_Icons;
    std::map<std::string, Ref<Sprite>> m_Sprites;
};

}  // namespace

Sprite::Sprite(std::string name, Vector2 size, std::function<Bitmap()> paint)
    : m_Name(std::move(name)), m_Size(size), m_Paint(std::move(paint)) {}

// The size is read before the texture is moved from, since m_Size is declared before m_Texture.
// The texture must not be null.
Sprite::Sprite(std::string name, Ref<Texture> texture)
    : m_Name(std::move(name)), m_Size(texture->Width(), texture->Height()), m_Texture(std::move(texture)) {}

Ref<Sprite> Sprite::Find(const std::string& name) {
    return IconLibrary::Shared().Find(name.substr(name.rfind('/') + 1));
}

std::vector<std::string> Sprite::Names() {
    return IconLibrary::Shared().Names();
}

Ref<SpriteAtlas> SpriteAtlas::Find(const std::string& folder) {
    // The closing slash keeps "fish" from matching a folder "fishing". Rows are tested by their
    // table's path, so they belong to the folder of that table.
    const std::string prefix = "icons/" + folder + "/";
    const auto atlas = IconLibrary::Shared().AtlasOf([&](const std::string& file) { return file.starts_with(prefix); });
    return atlas->sprites.empty() ? nullptr : atlas;
}

Ref<SpriteAtlas> SpriteAtlas::Of(const AssetBundle& bundle) {
    return IconLibrary::Shared().AtlasOf([&](const std::string& file) { return bundle.Files().contains(file); });
}

const Ref<Texture>& Sprite::GetTexture() {
    if (m_Texture) return m_Texture;
    Bitmap picture = m_Paint();
    // A failed paint is logged once, as the single transparent pixel is then kept like any other
    // texture. Size() does not change.
    if (picture.pixels.empty()) {
        Log::Fault("cannot draw the icon " + m_Name);
        picture = Bitmap(1, 1);
    }
    m_Texture = MakeRef<Texture>(std::move(picture));
    return m_Texture;
}

}  // namespace Platform
