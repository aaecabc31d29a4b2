// The enumerations that the windows share with the rest of the game.
#pragma once

#include "base/enum_names.h"

namespace Game::Define_UI {

// The menus, windows and interface updates that events name.
NEROVA_ENUM(eMenu, None, Edit, Edit_Sub_Terrain, Edit_Sub_Road, Edit_Sub_Pavement, Edit_Sub_Back,
            Edit_Terrain_Mode_Cancel, Edit_Terrain_Mode_Confirm, Edit_Road_Mode_Cancel, Edit_Road_Mode_Confirm,
            Edit_Pavement_Mode_Cancel, Edit_Pavement_Mode_Confirm, Shop, Shop_Deco, Shop_Sub_Deco, Shop_Sub_ETC,
            Shop_Sub_Feeding, Shop_Sub_Farm, Shop_Sub_Factory, Shop_Sub_Breed, Shop_Sub_Special, Shop_Sub_Nature,
            Shop_Sub_Back, Edit_Mode, Edit_Mode_Rotate, Edit_Mode_Confirm, Edit_Factory_Mode_Confirm, Edit_Mode_Cancel,
            Edit_Mode_Close, Edit_Delete_Terrain, Edit_MapDataSave, Edit_MapDataLoad, Feed_Select, Feed_Ok, Feed_Delete,
            Feed_Skip, Breed_Ok, Breed_Skip, Breed_VisitFish, Breed_MyFish, Social_Breed, Option, News,
            Select_EmptyField, Select_Crop, Select_Seed, Select_ExpandArea, Select_Fish, Crop_Seed, Crop_Seed_Drag,
            Crop_Seed_Close, Crop_Harvest, Crop_Harvest_Close, Crop, UnlockBuilding, BuildDecoContinue, Deco, GiftBox,
            Pollution, NormalView, FreeView, TargetFollow, RideView, TakePhoto, Appreciation_Feed, Appreciation_Decoy,
            Appreciation_Banish, TutorialTypeA, TutorialTypeContinue, Communication_Close, Reward, Reward_Close,
            UpdateUserData, UpdateFishData, UpdateLifeData, UpdateCashData, UpdateAOData, UpdateCoralData,
            UpdateSeaweedsData, UpdataFishAir, UpdateBuildingAir, UpdateBuildingTmp, UpdateBuildingClean, UpdateAreaAir,
            UpdateAreaTmp, UpdateAreaClean, UpdateAirData, UpdateTemperatureData, UpdateCleanData, UpdateLevelData,
            UpdateStorageData, TutorialTypeB, Warning, Warning_Close, Warning_Notenough_Heart, Warning_Notenough_Cash,
            Warning_Notenought_Item, Warning_Over_Asset, Warning_Notenough_Upgrade, LevelUp, LevelUp_Confirm,
            LevelUp_Close, LevelCheckpoint_Close, LevelInfo, LevelInfo_Close, Factory_A, Farm, House, Nature,
            ExpandWindow_Field, ExpandWindow_Storage, ExpandWindow_Building, ExpandWindow_Terrain, Storage,
            Shop_Sub_House, ExpandWindow_Close, Notice_StorageFull, Notice_NeedMaterial, Notice_NeedCash,
            Notice_MaxFishLimit, HudUI, ETC, ETC_Bot, FishCreation, StoneHud, FishRecipeSelect, FishBook, FishManager,
            Notice_CashBoost, Farmland, Shop_Sub_Farmland, Feed, DataCompare, Quest, Mail, AcountProfile, WorldMap);

// None comes first here as in most of these lists, so a zero-initialised value names no category;
// a new entry belongs after it.
NEROVA_ENUM(eItemCategory, None, Wealth, RecipePiece, Recipe, Fish, Deco, EtcCreature, Item);

// Not interchangeable with the server's eReqQuestType, which counts from None.
NEROVA_ENUM(eQuestChapterType, Main, Daily, Event);
// Unlike eQuestChapterType above, this list opens with None, so the two don't convert by number: 1
// is Chapter here and Daily there.
NEROVA_ENUM(eMainQuestType, None, Chapter, Sub);

// Building and shopping
NEROVA_ENUM(EditBuildingState, None, Placeable, UnPlaceable);
NEROVA_ENUM(EditBuildingUIMenuType, None, Edit_Preview, Edit_Created, Edit_Depoly);
// The empty value is NONE in capitals, unlike None in the other lists, which matters to code that
// finds enumerators by their text.
NEROVA_ENUM(eShopSubMenu, NONE, FISH, HOUSE, FACTORY, ETC, DECO, DECO_PROP, DECO_LIFE, DECO_STONE, DECO_EVENT);
NEROVA_ENUM(eCashShopTab, None, Package, Cash, Buster, Random, Box);
// There is no None: a zero-initialised page type is All, not the absence of a page.
NEROVA_ENUM(eStoragePageType, All, Crop, Product, Material, Special);
// None and Lock are separate values, so a test for None doesn't catch a slot of type Lock.
NEROVA_ENUM(eBreedSlotType, None, Lock, Fish, CoolTime, Expand, Reward, Standby, Send, Social);

// The field and the main screen
NEROVA_ENUM(eHudType, None, Icon, BigIcon, BigIcon_NonEffect, BigIcon_HavestCount, BgText, BgText_Button,
            Text_BgText_Button, TextOnly, Gauge, ActivatePoint, GaugeTimer, Colony_Icon, FixedCharge_Icon,
            StoneLife_Icon);
// Runs in step with eCleanState by number (0, 1, 2) but not by name, since the lowest step is
// Clean here and Normal there.
NEROVA_ENUM(eHudEnvState, Clean, Warning, Danger);
NEROVA_ENUM(eCleanState, Normal, Warning, Danger);
// Both crop entries also exist in eMenu under the same names but at other positions, so map one
// list to the other by case and not by a cast.
NEROVA_ENUM(eFieldUIStateMenu, None, Crop_Seed, Crop_Harvest);
// Shares Life, AO, Coral, Seaweed and Cash with eMainUIBtns in another order: AO is 2 here and 6
// there, so a cast between them picks the wrong entry.
NEROVA_ENUM(eMoneyBarType, None, Life, AO, Coral, Seaweed, Cash, AncientCoin, BronzeScales, SilverScales, GoldScales,
            FlexibleItem);
// All and ExceptAsset close the list and, by their names, stand for sets of buttons. A loop over
// the single buttons has to end before All.
NEROVA_ENUM(eMainUIBtns, Profile, Air, Clean, EventQuest, DailyQuest, MainQuest, AO, Coral, Seaweed, Life, Cash, Mail,
            Watch, Storage, Shop, Expedition, Achieve, DecoPoint, Attendance, Friend, EtcObj, Gacha, SideMenu,
            TriggerBanner, Recipe, Cameralock, Touchlock, Event, Rank, All, ExceptAsset);
// Max stays last, because its number is the count of the kinds before it: SummonFish is 0,
// EventPass is 8 and Max is 9. Add new kinds in front of it.
NEROVA_ENUM(eNotiRedPoint, SummonFish, CompleteExpedition, RewardableMainQuest, RewardableDailyQuest,
            RewardableAchievement, DecoBuilding, FishFamilyReward, EtcPeace, EventPass, Max);
// Numbered apart from eNotiRedPoint: EtcPeace is 6 here and 7 there, and Max is 7 here, so an
// array sized or indexed for one list doesn't fit the other.
NEROVA_ENUM(eNotiNewPoint, NewRecipe, NewFishType, UnLockDecoBuy, UnLockGroupSkinBuy, NewMainQuest, NewDailyQuest,
            EtcPeace, Max);

// Tutorials
NEROVA_ENUM(eTutorialType, None, CutScene, Scenario, Guide, Dialogue);
// The names recur in eCinematicUIType, where All_Off and All_On push them back by two:
// TutorialTypeA is 1 here and 3 there.
NEROVA_ENUM(eTutorialUIType, None, TutorialTypeA, TutorialTypeB, TutorialTypeC, TutorialTypeContinue);
NEROVA_ENUM(eCinematicUIType, None, All_Off, All_On, TutorialTypeA, TutorialTypeB, TutorialTypeC, TutorialTypeContinue);

}  // namespace Game::Define_UI
