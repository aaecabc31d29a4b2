// Ids, colours and numbers that the whole game shares. The windows' enumerations are in "ui/define_ui.h".
#pragma once

#include <array>
#include <cstdint>

#include "data/local_category.h"
#include "framework/core/object.h"
#include "platform/core/math.h"

namespace Platform {
// The converter below takes its record by reference, so this declaration is enough and the header
// does not pull in the full type.
class Value;
}

namespace Game {

inline constexpr int StoneID = 10101;
inline constexpr int DefaultFishID = 900101;

NEROVA_ENUM(eSkipType, None, Production, Construction, Crop);

// The category of an item, fish or building record. A category stands for itself, and anything else is None.
eLocalCategory ConvertItemTypeToLocalCategory(const Value& obj);

namespace Prototype {
// The modes count from 1, so an id left at zero matches neither of them.
inline constexpr int GameModeID = 1;
inline constexpr int FriendModeID = 2;
}  // namespace Prototype

namespace Constant {

// The grid and fixed ids
inline constexpr int GridX = 4;
// With GridX this makes a grid of 4 by 3, which is 12 cells.
inline constexpr int GridY = 3;
inline constexpr int Quest01ID = 301;
inline constexpr int Quest02ID = 302;
// Easily confused with DefaultFishID: this one ends in 001 and that one in 101.
inline constexpr int FreeGiftFishID = 900001;
// This id is text, unlike its neighbours. Compare it by content, because == between two const char
// pointers compares addresses.
inline constexpr const char* ExpandAreaID = "Area_02";
// A 64-bit value, unlike the int ids around it. Keep that width wherever it is stored or compared
// with a player's id.
inline constexpr int64_t NPCUID = 1;
inline constexpr int MaxSkinKind = 5;
inline constexpr float uienvDuringTime = 1;
inline constexpr int BuildingCoral = 1001;
inline constexpr int BuildingSeaweed = 1002;
// LifeID, CashID and AOID repeat the values 1, 2 and 4 of ITEM_LIFE_ID, ITEM_CASH_ID and
// ITEM_AO_ID in GameResource. Neither set is derived from the other, so a change has to be made in
// both.
inline constexpr int LifeID = 1;
inline constexpr int CashID = 2;
inline constexpr int AOID = 4;
inline constexpr int CropCoral = 5;
inline constexpr int CropSeaweed = 6;
inline constexpr int AncientCurrency = 1011;
inline constexpr int FarmlandUpgradeID = 10;

// Icons
inline constexpr int ExpIconID = 2000;
inline constexpr int HeartIConID = 2001;
inline constexpr int CashIConID = 2002;
inline constexpr int AOIConID = 2003;
inline constexpr int CoralIConID = 2004;
inline constexpr int SeaweedIConID = 2005;
inline constexpr int HappyIConID = 2006;
inline constexpr int FishLevelUpIconID = 2007;
inline constexpr int HudNewNatureIconID = 2008;
inline constexpr int PlusIconID = 2012;
inline constexpr int ConstructFX_ETC = 10052;
inline constexpr int LockIcon_Skin = 2016;
inline constexpr int PhaseBuy_Skin = 2017;
inline constexpr int PhaseHave_Skin = 2018;
inline constexpr int PhaseSetting_Skin = 2019;
// The same number as HudNewNatureIconID. A switch cannot have both as cases, and a number cannot
// be traced back to one name.
inline constexpr int NatureNaviIcon = 2008;
inline constexpr int EtcNaviIcon = 2036;
inline constexpr int TimeIconID = 9;
inline constexpr int AirIconID = 2013;
inline constexpr int CleanIconID = 2010;
inline constexpr int DecoPointID = 2023;
inline constexpr int UpGradeIconID = 2014;
inline constexpr int RecipeFilterAllIconID = 9100;
inline constexpr int NatuerSimbolIconID = 2031;
// This icon, XPIconID and TimeIconID are 7, 8 and 9, far below the others, so an icon cannot be
// recognised by its id lying above 2000.
inline constexpr int StorageIconID = 7;
inline constexpr int XPIconID = 8;
inline constexpr int ShopIconID = 2022;
inline constexpr int DeruvNotActive_Icon = 2034;
// Shares 2002 with CashIConID, so replacing the picture behind that id changes both uses.
inline constexpr int DeruvActive_Icon = 2002;
inline constexpr int DeruvCharater_Icon = 49063;
inline constexpr int PollutionReward_Icon = 2035;
inline constexpr int PollutionRemove_Icon = 2061;

// Expeditions, landmarks and clams
inline constexpr int perfectExpeditionTicket = 100;
inline constexpr int ExpeditionFishSpeed = 5;
inline constexpr int ExpeditionFishOpneLevel = 3;
inline constexpr int StoneHeightPoint = 8;
inline constexpr int EditModeRayDistance = 200;
// The landmark ids here are 4, 2, 3 and 6. They are neither in order nor without gaps, so name
// them one by one and do not loop over a range.
inline constexpr int LighthouseLandmarkTerrainID = 4;
inline constexpr int CoraltreeLandmarkTerrainID = 2;
inline constexpr int GiantClamLandmarkTerrainID = 3;
inline constexpr int IceLandmarkTerrainID = 6;
inline constexpr int IceLandmarkMaxStep = 3;
// The five clams run from 100 to 104 without a gap. perfectExpeditionTicket is 100 as well, so the
// bare number does not tell a ticket from this clam.
inline constexpr int rainbowClamID = 100;
inline constexpr int redClamID = 101;
inline constexpr int greenClamID = 102;
inline constexpr int blueClamID = 103;
inline constexpr int yellowClamID = 104;

// Colour tags for texts
inline constexpr const char* darkColor = "<#FFFFFF>";
inline constexpr const char* warningColor = "<#faeb14>";
inline constexpr const char* lightColor = "<#F7EDFF>";
inline constexpr const char* addStatColor = "<#00FCFF>";
// The same colour as addStatColor but in lower-case digits, so the two tags differ when compared
// as texts.
inline constexpr const char* enableColor = "<#00fcff>";
inline constexpr const char* disableColor = "<#ff99bc>";
inline constexpr const char* greenColor = "<#00ff00>";
// Ends a stretch opened by one of the colour tags above. Each opening tag needs its own, as the
// two combined formats below show.
inline constexpr const char* endColor = "</color>";
// {0} is the base value and {1} what is added to it: 10 and 5 read as "10 + 5", each part in its
// own colour. The colours are written out here, so changing darkColor or addStatColor does not
// change this text.
inline constexpr const char* greenPlusColor = "<#FFFFFF>{0}</color><#00FCFF> + {1}</color>";
// The variant for fractions. In this notation 0.# keeps at most one decimal, so 2.5 stays 2.5 and
// 3 shows no decimal point.
inline constexpr const char* greenPlusColorF = "<#FFFFFF>{0:0.#}</color><#00FCFF> + {1:0.#}</color>";

// These colours are on the scale of 0 to 255, which the engine's colours are not.
inline constexpr Color evnRed{255, 0, 0, 80};
// To bring a channel to the scale of 0 to 1, divide it by 255: the green of 138 becomes about
// 0.54.
inline constexpr Color evnYellow{255, 138, 0, 80};
// The three MainUI colours have 1 as their fourth number, where the two above have 80. Red and
// yellow agree in the first three numbers only, so the sets are not interchangeable.
inline constexpr Color evnClean_MainUI{71, 219, 255, 1};
inline constexpr Color evnRed_MainUI{255, 0, 0, 1};
inline constexpr Color evnYellow_MainUI{255, 138, 0, 1};
inline constexpr Color FactoryHandColor{0, 119, 255, 0};
inline constexpr Color FacotyrHandColor_tint{184, 255, 252, 0};
// Seven steps from red at index 0 through yellow at index 3 to blue at index 6. A rank must be
// brought into 0 to 6 before it is used as an index, since the array's [] does not check it.
inline constexpr std::array<Color, 7> TmpRankConst{
    {{255, 0, 0}, {255, 77, 0}, {255, 179, 0}, {255, 255, 0}, {0, 255, 251}, {0, 153, 255}, {0, 0, 255}}};

// Names
inline constexpr const char* SceneNodeCloneName = "(Clone)";
inline constexpr const char* AssetBundle_Fish = "fish";
inline constexpr const char* AssetBundle_Structure = "structure";
inline constexpr const char* AtlasName_ItemIcon = "atlasitemicon";
inline constexpr const char* AtlasName_BuildingIcon = "atlasbuildingicon";
inline constexpr const char* AtlasName_CommonIcon = "atlascommonicon";
inline constexpr const char* AtlasName_FishIcon = "atlasfishicon";
inline constexpr const char* AtlasName_RecipeIcon = "atlasrecipeicon";
inline constexpr const char* AtlasName_Frame = "atlasframe";
inline constexpr const char* PathEndName = "Endpoint";

// The shares of the screen beyond which a drag moves the camera
inline constexpr float MaxMoveXRate = 0.8f;
// On a screen 1000 wide, the pair means that a drag beyond 800 or below 200 moves the camera.
inline constexpr float MinMoveXRate = 0.2f;
inline constexpr float MaxMoveYRate = 0.7f;
// The vertical bands are uneven: the upper limit leaves 30 per cent of the height and the lower
// one 20 per cent.
inline constexpr float MinMoveYRate = 0.2f;

// Fades of the music: their seconds, and the volume that they end at
inline constexpr float BGM_Default_fadeOut_Time = 1;
// This fade ends in silence. The other fades below stop at half volume, so the music stays audible
// under what is happening.
inline constexpr float BGM_Default_fadeOut_MinVol = 0;
inline constexpr float BGM_Landmark_fadeOut_Time = 0.5f;
inline constexpr float BGM_Landmark_fadeOut_MinVol = 0.5f;
inline constexpr float BGM_FishCreation_fadeOut_Time = 0.5f;
inline constexpr float BGM_FishCreation_fadeOut_MinVol = 0.5f;
inline constexpr float BGM_Expand_fadeOut_Time = 0.5f;
inline constexpr float BGM_Expand_fadeOut_MinVol = 0.5f;
inline constexpr float BGM_EtcBox_fadeOut_Time = 0.5f;
inline constexpr float BGM_EtcBox_fadeOut_MinVol = 0.5f;

// By slot of the fish management window.
inline const std::array<Vector3, 6> FishMngInnerItemPos{
    {{0, 0, 0}, {10, -15, -4}, {-15, 15, 4}, {10, 0, 2}, {-15, 6, -2}, {10, 4, 0}}};

}  // namespace Constant
}  // namespace Game
