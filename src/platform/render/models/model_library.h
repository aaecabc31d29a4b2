// The models and materials of content/models/*.xml by name. See docs/art.md for what the files may say.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/models/recipe.h"

namespace Platform {

class Sculptor;

class ModelLibrary {
public:
    // Holds the content's files, read on first use.
    static ModelLibrary& Shared();

    // Throws when the text is not XML or repeats a name. A fault inside a model throws when that model is built.
    void AddFile(const std::string& fileName, const std::string& xml);
    Ref<Mesh> FindMesh(const std::string& name);
    Ref<Material> FindMaterial(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    struct Model {
        pugi::xml_node element;
        Ref<Mesh> mesh;
    };

    Ref<Mesh> MakeMesh(const std::string& name, pugi::xml_node model) const;
    pugi::xml_node Named(const Recipe& user, const std::string& name) const;
    Recipe::Parameters ParametersOf(pugi::xml_node model, Recipe::Parameters given) const;
    void AddModel(pugi::xml_node model, const Recipe::Parameters& parameters, const Sculptor& sculptor) const;
    void AddElement(const Recipe& recipe, Sculptor sculptor) const;
    void AddElements(const std::vector<Recipe>& recipes, const Sculptor& sculptor) const;
    void AddCopies(const Recipe& recipe, const Sculptor& sculptor) const;

    std::optional<int> m_ResourcesVersion;
    std::map<std::string, pugi::xml_document> m_Files;
    std::map<std::string, Model> m_Models;
    std::map<std::string, Ref<Material>> m_Materials;
};

}  // namespace Platform
