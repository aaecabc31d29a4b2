/*
 * Turns models and materials described in XML into meshes and materials. AddFile indexes the
 * elements by name, and FindMesh makes one mesh per model, whose geometry comes from a callback
 * that walks the model's elements. AddElement is the centre of that walk: it calls a shape, or
 * recurses through AddModel, AddElements or AddCopies. Each level works on its own copy of the
 * Sculptor, so placement and finish pass down to children but not across to siblings. The stored
 * nodes point into the documents in m_Files, which must stay in place as long as the models are
 * used.
 */
#include "platform/render/models/model_library.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "platform/assets/resources.h"
#include "platform/core/per_run.h"
#include "platform/render/models/shapes.h"
#include "platform/render/noise.h"

namespace Platform {
namespace {

using Shape = void (*)(const Recipe&, Sculptor&);

const std::map<std::string, Shape> kShapes{
    {"sphere", Shapes::Sphere}, {"lathe", Shapes::Lathe}, {"cylinder", Shapes::Cylinder}, {"box", Shapes::Box},
    {"torus", Shapes::Torus},   {"tube", Shapes::Tube},   {"spiral", Shapes::Spiral},     {"blade", Shapes::Blade},
    {"fan", Shapes::Fan},       {"fish", Shapes::Fish},   {"branches", Shapes::Branches}, {"terrain", Shapes::Terrain},
};

constexpr Vector2 kSwimmerIconAngles{8, -108};
constexpr Vector2 kStandingIconAngles{20, 24};

Ref<Material> ReadMaterial(pugi::xml_node element) {
    // The recipe keeps a pointer to this map, so it needs a name and a lifetime of its own. Being
    // empty, it makes any `$` value in a material fail.
    const Recipe::Parameters none;
    const Recipe recipe(element, none);
    auto material = MakeRef<Material>(element.attribute("name").value());
    for (const auto& [property, text] : recipe.Attributes()) {
        // Only text that starts with '#' can be a colour. Everything else but the name must be a
        // number, so a malformed colour ends in Number and fails there.
        if (const auto color = Color::Parse(text); color && text.starts_with('#')) {
            material->SetColor(property, *color);
        } else if (property != "name") {
            material->SetFloat(property, recipe.Number(property.c_str(), 0));
        }
    }
    return material;
}

}  // namespace

ModelLibrary& ModelLibrary::Shared() {
    static PerRun<ModelLibrary> library;
    // The exchange stores the new version and compares the old one, so the list is walked on the
    // first call and after a version change. Files already held are skipped, not read again.
    if (std::exchange(library->m_ResourcesVersion, Resources::Version()) != Resources::Version()) {
        for (const std::string& file : Resources::List("models")) {
            if (file.ends_with(".xml") && !library->m_Files.contains(file))
                library->AddFile(file, *Resources::Read(file));
        }
    }
    return *library;
}

void ModelLibrary::AddFile(const std::string& fileName, const std::string& xml) {
    // The document is loaded in its place in the map, because the nodes kept below refer to it and
    // a std::map does not move its entries. A file name should therefore be loaded only once.
    pugi::xml_document& file = m_Files[fileName];
    if (const auto result = file.load_string(xml.c_str()); !result) {
        const auto line = 1 + std::count(xml.begin(), xml.begin() + result.offset, '\n');
        throw std::runtime_error(fmt::format("{}:{}: {}", fileName, line, result.description()));
    }
    for (const pugi::xml_node model : file.document_element().children("model")) {
        const std::string name = model.attribute("name").value();
        // emplace leaves an existing entry alone and reports false, which keeps model names unique
        // across all files. A material of a known name replaces the earlier one instead.
        if (!m_Models.emplace(name, Model{model}).second) {
            throw std::runtime_error(fmt::format("{}: there is already a model {}", fileName, name));
        }
    }
    for (const pugi::xml_node material : file.document_element().children("material")) {
        m_Materials[material.attribute("name").value()] = ReadMaterial(material);
    }
}

Ref<Material> ModelLibrary::FindMaterial(const std::string& name) const {
    const auto found = m_Materials.find(name);
    return found == m_Materials.end() ? nullptr : found->second;
}

Ref<Mesh> ModelLibrary::FindMesh(const std::string& name) {
    const auto found = m_Models.find(name);
    if (found == m_Models.end()) return nullptr;
    Model& model = found->second;
    // The mesh is made on first request and shared afterwards. If MakeMesh throws, nothing is
    // stored and the next request tries again.
    if (!model.mesh) model.mesh = MakeMesh(name, model.element);
    return model.mesh;
}

std::vector<std::string> ModelLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, model] : m_Models) names.push_back(name);
    return names;
}

Ref<Mesh> ModelLibrary::MakeMesh(const std::string& name, pugi::xml_node model) const {
    const Recipe::Parameters parameters = ParametersOf(model, {});
    // The callback holds its own copy of the parameters because it may run after this method has
    // returned. It also uses `this` and the node, so the library must still exist then.
    auto mesh = MakeRef<Mesh>(name, [this, model, parameters](Mesh::Detail detail) {
        Geometry geometry;
        AddModel(model, parameters, Sculptor(geometry, detail));
        return geometry;
    });

    // Recipe reads settings from an element, but inherited ones exist only in the merged
    // parameters. Writing those to a temporary element lets a model take its shadow or icon from
    // the one it is like.
    pugi::xml_document scratch;
    pugi::xml_node merged = scratch.append_child("model");
    for (const auto& [key, value] : parameters) merged.append_attribute(key.c_str()) = value.c_str();
    const Recipe settings(merged, parameters);
    mesh->shadowRadius = settings.Number("shadow", 0);
    mesh->opacity = settings.Number("opacity", 1);
    mesh->beatsPerSecond = settings.Number("beats", 1.3f);
    mesh->waveLength = settings.Number("wave", 1.6f);
    mesh->isGround = settings.Count("ground", 0) != 0;
    const bool stands = mesh->shadowRadius > 0 || mesh->isGround;
    mesh->iconAngles = settings.Pair("icon", stands ? kStandingIconAngles : kSwimmerIconAngles);
    return mesh;
}

pugi::xml_node ModelLibrary::Named(const Recipe& user, const std::string& name) const {
    const auto found = m_Models.find(name);
    if (found == m_Models.end()) user.Fail("there is no model " + name);
    return found->second.element;
}

// What is given wins over the model's own attributes, and those over the ones of the model that it is like.
Recipe::Parameters ModelLibrary::ParametersOf(pugi::xml_node model, Recipe::Parameters given) const {
    const Recipe recipe(model, given);
    // merge adds only the keys that are missing. If size is 2 in `given`, 1 in this model and 3 in
    // its original, 2 survives both steps.
    given.merge(recipe.Attributes());
    // Text looks at this element's own attribute, so a `like` already merged from another model
    // does not count here.
    const auto original = recipe.Text("like");
    return original ? ParametersOf(Named(recipe, *original), given) : given;
}

void ModelLibrary::AddModel(pugi::xml_node model, const Recipe::Parameters& parameters,
                            const Sculptor& sculptor) const {
    const Recipe recipe(model, parameters);
    // The original is built with the same parameters, so attributes of the derived model also
    // change the inherited parts. The model's own elements are then added to them.
    if (const auto original = recipe.Text("like")) AddModel(Named(recipe, *original), parameters, sculptor);
    AddElements(recipe.Children(), sculptor);
}

void ModelLibrary::AddElements(const std::vector<Recipe>& recipes, const Sculptor& sculptor) const {
    for (const Recipe& recipe : recipes) AddElement(recipe, sculptor);
}

void ModelLibrary::AddElement(const Recipe& recipe, Sculptor sculptor) const {
    sculptor.Adopt(recipe);
    const std::string kind = recipe.Kind();
    if (const auto shape = kShapes.find(kind); shape != kShapes.end()) {
        shape->second(recipe, sculptor);
    } else if (kind == "use") {
        const pugi::xml_node model = Named(recipe, recipe.Text("model").value_or(""));
        // The element's attributes become the parameters of the used model. Attributes reads them
        // all, so CheckAllRead below accepts any name on a `use`.
        AddModel(model, ParametersOf(model, recipe.Attributes()), sculptor);
    } else if (kind == "group") {
        AddElements(recipe.Children(), sculptor);
    } else if (kind == "mirror") {
        AddElements(recipe.Children(), sculptor);
        // The flip comes after Adopt and so mirrors across this element's own x = 0. It makes the
        // placement's determinant negative, which AddSide answers by reversing the triangles.
        sculptor.placement = glm::scale(sculptor.placement, Vector3(-1, 1, 1));
        AddElements(recipe.Children(), sculptor);
    } else if (kind == "ring" || kind == "scatter" || kind == "row") {
        AddCopies(recipe, sculptor);
    } else {
        recipe.Fail("unknown element");
    }
    // This has to come last, once Adopt and the branch above have read what they know.
    recipe.CheckAllRead();
}

void ModelLibrary::AddCopies(const Recipe& recipe, const Sculptor& sculptor) const {
    constexpr float kGoldenAngle = 2.39996f;  // spreads copies evenly without a visible pattern
    const bool isScattered = recipe.Kind() == "scatter";
    const int count = recipe.Count("count", 3);
    const Vector2 radius = recipe.Pair("radius", Vector2(0));
    const Vector3 step = recipe.Triple("step", Vector3(0));
    const float lean = glm::radians(recipe.Number("lean", 0));
    const float vary = recipe.Number("vary", isScattered ? 0.3f : 0);
    // A fixed seed repeats the same layout each time the geometry is built.
    Scatter scatter(recipe.Count("seed", 1));

    for (int copy = 0; copy < count; ++copy) {
        const auto index = static_cast<float>(copy);
        const float share = index / static_cast<float>(count);
        // The square root spreads the copies evenly over the area: with no inner radius, half of
        // them lie within 0.71 of the outer one.
        const float outward = isScattered ? std::sqrt(share) : 1;
        // A ring of 4 gets 0, 90, 180 and 270 degrees; share never reaches 1, so the last copy
        // does not land on the first. A row does not turn and moves only by step.
        const float angle = isScattered ? index * kGoldenAngle : recipe.Kind() == "ring" ? share * kFullTurn : 0;
        // A single radius arrives as two equal numbers and means a full disc, while "1 3" leaves
        // the middle free. Rings and rows use only the second number.
        const float innermost = radius.x < radius.y ? radius.x : 0;

        Sculptor placed = sculptor;
        Matrix4& placement = placed.placement;
        placement = glm::rotate(glm::translate(placement, step * index), angle, Vector3(0, 1, 0));
        placement = glm::translate(placement, Vector3(0, 0, -std::lerp(innermost, radius.y, outward)));
        // A positive lean tips the top outwards. In a scatter it grows with the distance, so the
        // first copy, at the innermost radius, gets no lean.
        placement = glm::rotate(placement, -lean * outward, Vector3(1, 0, 0));
        if (isScattered) placement = glm::rotate(placement, scatter.Between(0, kFullTurn), Vector3(0, 1, 0));
        placement = glm::scale(placement, Vector3(1 + scatter.Between(-vary, vary)));
        // The copy's number goes to the children, which use it to choose from a list of colours.
        AddElements(recipe.Children(copy), placed);
    }
}

}  // namespace Platform
