/*
 * Reading a property never adds it to the block: a name that was not set gives the caller's
 * fallback.
 */
#include "platform/render/material.h"

#include "platform/render/models/model_library.h"

namespace Platform {

float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const {
    const auto found = m_Floats.find(name);
    return found == m_Floats.end() ? fallback : found->second;
}

Color MaterialPropertyBlock::GetColor(std::string_view name, const Color& fallback) const {
    const auto found = m_Colors.find(name);
    return found == m_Colors.end() ? fallback : found->second;
}

void MaterialPropertyBlock::Clear() {
    m_Floats.clear();
    m_Colors.clear();
}

Ref<Material> Material::Find(const std::string& name) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return ModelLibrary::Shared().FindMaterial(name.substr(name.rfind('/') + 1));
}

}  // namespace Platform
