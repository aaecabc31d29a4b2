// How a surface is coloured: numbers and colours by name. docs/art.md lists the names that change the picture; any
// other is only kept.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {

// Values that one renderer uses in place of its material's.
class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    void SetColor(const std::string& name, const Color& value) { m_Colors[name] = value; }
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, const Color& fallback = {1, 1, 1, 1}) const;
    bool IsEmpty() const { return m_Floats.empty() && m_Colors.empty(); }
    // Whether a number or a colour of that name was set.
    bool HasProperty(std::string_view name) const { return m_Floats.contains(name) || m_Colors.contains(name); }
    void Clear();

private:
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Color, std::less<>> m_Colors;
};

class Material : public MaterialPropertyBlock {
public:
    explicit Material(std::string name = "Standard") : m_Name(std::move(name)) {}

    // The shared material of that name from content/models, or null. Folders before the name are ignored.
    static Ref<Material> Find(const std::string& name);

    const std::string& Name() const { return m_Name; }

    Vector2 mainTextureOffset{0};

private:
    std::string m_Name;
};

}  // namespace Platform
