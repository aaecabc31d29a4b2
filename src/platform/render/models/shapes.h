// The elements of a model file that make surfaces.
#pragma once

#include "platform/render/models/recipe.h"
#include "platform/render/models/sculptor.h"

namespace Platform::Shapes {

void Sphere(const Recipe& recipe, Sculptor& sculptor);
void Lathe(const Recipe& recipe, Sculptor& sculptor);
// Leaves the sculptor's finish changed, as Box and Branches do, so a caller that goes on with the
// same sculptor should hand over a copy.
void Cylinder(const Recipe& recipe, Sculptor& sculptor);
// Stands on y = 0, like Cylinder, while Sphere and Torus have their middle at the origin.
void Box(const Recipe& recipe, Sculptor& sculptor);
void Torus(const Recipe& recipe, Sculptor& sculptor);
void Tube(const Recipe& recipe, Sculptor& sculptor);
void Spiral(const Recipe& recipe, Sculptor& sculptor);
void Blade(const Recipe& recipe, Sculptor& sculptor);
void Fan(const Recipe& recipe, Sculptor& sculptor);
void Branches(const Recipe& recipe, Sculptor& sculptor);
void Terrain(const Recipe& recipe, Sculptor& sculptor);
void Fish(const Recipe& recipe, Sculptor& sculptor);

}  // namespace Platform::Shapes
