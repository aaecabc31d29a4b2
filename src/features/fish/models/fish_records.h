// The small records that name fish and recipes outside the tables.
#pragma once

namespace Platform {
template <class T>
class Type;
}

namespace Game {

// A recipe that the player owns pieces of.
struct RecipeDataClass {
    int recipeID = 0;
    int recipeCount = 0;
    bool isOpen = false;  // the pieces are complete
    bool isNew = false;
};

// The fish of a field that no player owns.
struct FishData {
    int fish_TID = 0;
    int fish_Count = 0;
};

// The fish that a test mode starts with, as the mode configuration lists them.
struct BuiltInFishData {
    static void Describe(Platform::Type<BuiltInFishData>& type);

    int id = 0;
    int count = 0;
};

// The breeding fish that a test mode starts with.
struct BuiltInBreedFishData {
    static void Describe(Platform::Type<BuiltInBreedFishData>& type);

    int id = 0;
    int count = 0;
};

}  // namespace Game
