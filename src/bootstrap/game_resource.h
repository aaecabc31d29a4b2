// Where the game's templates and files lie, and the keys of its lists of new content.
#pragma once

#include <string>
#include <typeinfo>

namespace Game::GameResource {

// The root paths end in a slash, so a template's name is appended directly.
inline constexpr const char* FishRootPath = "Entity/Fish/";
inline constexpr const char* StoneRootPath = "Entity/Stone/";
inline constexpr const char* FishSchoolRootPath = "Entity/FishSchoolZone/";
inline constexpr const char* StructureRootPath = "Entity/Structure/";
inline constexpr const char* ProductionRootPath = "Entity/Production/";
inline constexpr const char* CinematicRootPath = "Entity/Cinematic/";
inline constexpr const char* AreaRootPath = "Entity/Area/";
inline constexpr const char* CropRootPath = "GUI/Sprites/Crop/";
inline constexpr const char* EffectRootPath = "Effect/";
inline constexpr const char* BeaconRootPath = "Entity/Beacon/";
inline constexpr const char* FeedRootPath = "Entity/Feed/";
inline constexpr const char* PopupRootPath = "Window/Popup/";
inline constexpr const char* PopupRootPath2 = "Window/Popup2/";
// The same folder as PopupRootPath2 but a constant of its own; moving that folder means changing
// both.
inline constexpr const char* LoadingUIRootPath = "Window/Popup2/";
inline constexpr const char* FishBotRootPath = "";
// A complete template path without a closing slash, so nothing is appended to it. The paths of the
// GUI roots and objects below are of the same kind.
inline constexpr const char* previewTilePath = "Entity/Structure/PreviewTiles";
// Starts with a slash too, because it is joined straight to a folder path: /data becomes
// /data/MapData/Map_001.json.
inline constexpr const char* MapDataPath = "/MapData/";
inline constexpr const char* WorldObjectPath = "World/";
inline constexpr const char* AnimatedUIRootPath = "GUI/Reward/AnimatedUIRoot";
inline constexpr const char* AnimatedUIObjPath = "GUI/Reward/AnimatedUIObj";
inline constexpr const char* TextNotiUIRootPath = "GUI/TextNoti/TextNotiUIRoot";
inline constexpr const char* TextNotiUIObjPath = "GUI/TextNoti/TextNotiUIObj";
inline constexpr const char* EtcTimelinePath = "Production/EtcBoxTimeline";
inline constexpr const char* HudRootPath = "GUI/HUD/HUDRoot_PGUI";
inline constexpr const char* HudRadialTypePath = "GUI/HUD/HUD_PGUI";
// The bar and the radial type load the same template, so the path does not tell which one is
// meant.
inline constexpr const char* HudBarTypePath = "GUI/HUD/HUD_PGUI";
inline constexpr const char* SoundBGMPath = "Sound/BGM/";
inline constexpr const char* SoundFXPath = "Sound/FX/";
inline constexpr const char* LevelupPath = "Levelup/";

// Each list has its own key. Use the constants on both the writing and the reading side, since a
// misspelt text would simply name another list.
inline constexpr const char* UnlockFishKey = "UnlockFish";
inline constexpr const char* UnlockItemKey = "UnlockItem";
inline constexpr const char* UnlockHouseKey = "UnlockHouse";
inline constexpr const char* UnlockFarmKey = "UnlockFarm";
inline constexpr const char* UnlockFarmlandKey = "UnlockFarmland";
inline constexpr const char* UnlockFactoryKey = "UnlockFactory";
inline constexpr const char* UnlockSPBuildingKey = "UnlockSPBuilding";
inline constexpr const char* UnlockDecoKey = "UnlockDeco";
inline constexpr const char* UnlockETCKey = "UnlockETC";

// Life, cash and AO have the same numbers as LifeID, CashID and AOID in Constant, and must change
// together with them. The 3 has no counterpart there.
inline constexpr int ITEM_LIFE_ID = 1;
inline constexpr int ITEM_CASH_ID = 2;
inline constexpr int ITEM_EXP_ID = 3;
inline constexpr int ITEM_AO_ID = 4;

// The cached map file, and the built-in one.
std::string Get_MapPath();
// Looks under the Resources folder, while Get_MapPath looks under the persistent data; the rest of
// the path is the same.
std::string Get_LocalCachePath();

// A class's name without its namespaces, which is what its window's template is called.
std::string WindowName(const std::type_info& type);

// Works from the type written in the call, not from an object, so name the window's own class:
// PopupUI would give Window/Popup/PopupUI. It does not cover windows under PopupRootPath2.
template <class T>
std::string Get_PopupPath() {
    return PopupRootPath + WindowName(typeid(T));
}

}  // namespace Game::GameResource
