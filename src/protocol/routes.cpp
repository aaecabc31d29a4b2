#include "protocol/routes.h"

#include <algorithm>
#include <cctype>

namespace CommonLib::Protocol {
namespace {

using enum ProtocolType;

constexpr Route kRoutes[] = {
    {"POST/Auth/Login/", Auth_Login},
    {"POST/Auth/AddPlatform/", Auth_Add_Platform},
    {"GET/Auth/Check/", Auth_Check_Platform},
    {"GET/Auth/Summary/", Auth_Summary_Info},
    {"POST/Account/", Account_Info},
    {"PUT/Account/", Account_Create},
    {"POST/Account/LevelUp/", Account_LevelUp},
    {"POST/Account/Exp/", Account_Exp},
    {"POST/Account/Asset/", Account_Asset},
    {"POST/Account/Profile/", Account_Update_Profile},
    {"POST/Account/Summary/", Account_Summary_Info},
    {"POST/Account/UpdateLife/", Account_Update_Life},
    {"POST/Account/OpenArea/", Account_Open_Area},
    {"POST/Account/WorldName/", Account_Update_WorldName},
    {"POST/Account/Greeting/", Account_Update_Greeting},
    {"POST/Account/Tutorial/", Account_Tutorial},
    {"POST/Account/TutorialTrigger/", Account_TutorialTrigger},
    {"GET/User/DetailInfo/", User_Detail_Info},
    {"POST/Account/BuyFrame/", Account_Buy_Frame},
    {"POST/Account/BuyFrofile/", Account_Buy_Profile},
    {"POST/Fishes/", Fish_List},
    {"DELETE/Fish/", Fish_Delete},
    {"POST/Fish/", Fish_Move},
    {"POST/Fish/All/", Fish_Move_All},
    {"POST/Fish/Acquire/", Fish_Acquire},
    {"POST/Fish/Delivery/", Fish_Delivery},
    {"POST/Fish/Open/", Fish_Open_Delivery},
    {"POST/Fish/UpdateDelivery/", Fish_Update_Delivery},
    {"PUT/Fish/Recipe/", Fish_Buy_Recipe},
    {"POST/Fish/GrowthTouch/", Fish_Growth_Tocuh},
    {"POST/Fish/LevelUp/", Fish_LevelUp},
    {"POST/Fish/CompleteDelivery/", Fish_Delivery_Complete},
    {"POST/Fish/SubTimeDelivery/", Fish_Delivery_Sub_Time},
    {"GET/Fish/Collection/", Fish_Collection_List},
    {"POST/Fish/CollectionReward/", Fish_Collection_Reward},
    {"POST/Fish/AutoAcquire/", Fish_Auto_Acquire},
    {"POST/Fish/Offline/", Fish_Offline_With_AD},
    {"GET/Items/", Item_List},
    {"PUT/Item/", Item_Add},
    {"POST/Item/", Item_Sell},
    {"PUT/Item/Cash/", Item_Buy_With_Cash},
    {"POST/Buildings/", Building_List},
    {"PUT/Building/", Building_Create},
    {"POST/Building/Complete/", Building_Complete},
    {"POST/Building/Open/", Building_Open},
    {"POST/Building/Move/", Building_Move},
    {"POST/Building/Storage/", Storage_Upgrade},
    {"POST/Building/Upgrade/", Building_Upgrade},
    {"POST/Building/Depoly/", Building_Depoly},
    {"POST/Building/SetSkin/", Building_Set_Skin},
    {"POST/Building/MultiMove/", Building_Multi_Move},
    {"POST/Building/AllToStorage/", Building_All_To_Storage},
    {"POST/Building/UpgradeETC/", Upgrade_ETC},
    {"GET/Environment/Time/", Environment_Time},
    {"GET/Environment/ServerState/", Environment_ServerState},
    {"GET/FishBook/List/", Fish_Book_List},
    {"POST/FishBook/Reward/", Fish_Book_Reward},
    {"GET/Production/", Production_List},
    {"PUT/Production/Farmland/", Production_Farmland_Create},
    {"POST/Production/Farmland/Complete/", Production_Farmland_Complete},
    {"POST/Production/Farmland/Acquire/", Production_Farmland_Acquire},
    {"POST/Production/Farmland/SubTime/", Production_Farmland_SubTime},
    {"POST/Platform/Quillon/", Platform_Quillon},
    {"POST/Platform/Coupon/", Platform_Coupon},
    {"POST/Platform/Log/AdStart/", Platform_Log_Ad_Start},
    {"POST/Quest/List/", Quest_List},
    {"POST/Quest/Update/", Quest_Update},
    {"POST/Quest/Reward/", Quest_Reward},
    {"POST/Quest/RewardTotal/", Quest_Reward_Total},
    {"POST/Quest/OpenMain/", Quest_Open_Main},
    {"POST/Quest/TakePicture/", Quest_Take_Picture},
    {"POST/Quest/SharePicture/", Quest_Share_Picture},
    {"GET/Expedition/List/", Expedition_List},
    {"POST/Expedition/Start/", Expedition_Start},
    {"POST/Expedition/SubTime/", Expedition_Sub_Time},
    {"POST/Expedition/Complete/", Expedition_Complete},
    {"POST/Expedition/Reward/", Expedition_Reward},
    {"POST/Expedition/MakeFish/", Expedition_Make_Fish},
    {"POST/Expedition/SellItem/", Expedition_Sell_Item},
    {"POST/Expedition/SellFish/", Expedition_Sell_Fish},
    {"POST/Expedition/MakeSellFish/", Expedition_Make_Sell_Fish},
    {"POST/Expedition/OpenMap/", Expedition_Open_Map},
    {"GET/Landmark/", Landmark_Info},
    {"POST/Landmark/CoralTree/", Landmark_Reward_CoralTree},
    {"POST/Landmark/LightHouse/", Landmark_Reward_LightHouse},
    {"POST/Landmark/Volcano/", Landmark_Reward_Volcano},
    {"POST/Landmark/Icecrystal/", Landmark_Reward_Icecrystal},
    {"POST/Landmark/Icecrystal/Input/", Landmark_Input_Icecrystal},
    {"POST/Landmark/Icecrystal/SubTime/", Landmark_SubTime_Icecrystal},
    {"POST/Landmark/Icecrystal/Complete/", Landmark_Complete_Icecrystal},
    {"POST/Landmark/GiantClam/", Landmark_GiantClam_Gacha},
    {"POST/Landmark/LightHouse/ReTry/", Landmark_Reward_LightHouse_Retry},
    {"POST/Postbox/", Postbox_List},
    {"POST/Postbox/Reward/", Postbox_Reward},
    {"POST/Postbox/Delete/", Postbox_Delete},
    {"POST/Event/Attendance/", Attendacne_Info},
    {"POST/Event/Attendance/Daily/", Attendance_Reward_Daily},
    {"POST/Event/Attendance/Yesterday/", Attendance_Reward_Yesterday},
    {"POST/Event/Attendance/Continue/", Attendance_Reward_Continue},
    {"POST/Event/Attendance/Update/", Attendance_Update_Continue},
    {"POST/Event/EventPass/", EventPass_Info},
    {"POST/Event/EventPass/Challenge/", EventPass_Challenge_Reward},
    {"POST/Event/EventPass/Point/", EventPass_Point_Reward},
    {"GET/Buff/BuffList/", Buff_List},
    {"GET/Achievement/", Achievement_List},
    {"POST/Achievement/Reward/", Achievement_Reward},
    {"POST/Store/BuyMeterial/", Store_Buy_Meterial},
    {"GET/Store/GetProductCount/", Store_Get_Product_Count},
    {"GET/Store/GetRandomList/", Store_Get_Random_List},
    {"PUT/Store/ResetRandom/", Store_Reset_Random},
    {"POST/Store/BuyRandom/", Store_Buy_Random},
    {"PUT/Store/FixedChargeReward/", Store_FixedCharge_Reward},
    {"POST/Store/BuyETC/", Store_Buy_ETC},
    {"POST/Store/BuyETCAD/", Store_Buy_ETC_AD},
    {"POST/Store/GetBoxList/", Store_Get_BOX_List},
    {"POST/Store/BuyFunction/", Store_Buy_Function},
    {"POST/Store/BuyPackage/", Store_Buy_Package},
    {"POST/Friend/FriendAdd/", Friend_Add},
    {"GET/Friend/FriendList/", Friend_List},
    {"GET/Friend/FriendSearch/", Friend_Search},
    {"PUT/Friend/FriendComment/", Friend_Comment},
    {"PUT/Friend/FriendDelete/", Friend_Delete},
    {"GET/Friend/FriendRecommendList/", Friend_Recommend_List},
    {"POST/Friend/FriendVisit/", Friend_Visit},
    {"POST/GuestBook/Insert/", GuestBook_Insert},
    {"PUT/GuestBook/Update/", GuestBook_Update},
    {"PUT/GuestBook/Delete/", GuestBook_Delete},
    {"GET/GuestBook/List/", GuestBook_Get_List},
    {"POST/Friend/CleanInfo/", Friend_Clean_Info},
    {"POST/Friend/CleanCreate/", Friend_Clean_Create},
    {"POST/Friend/Clean/", Friend_Clean},
    {"POST/Friend/LikeClickList/", Like_Click_List},
    {"POST/Friend/LikeClick/", Like_Click},
    {"POST/Clean/Info/", Clean_Info},
    {"POST/Clean/Fix/", Clean_Fix_Reward},
    {"POST/Clean/AreaStart/", Clean_Area_Start},
    {"POST/Clean/Area/", Clean_Area_Reward},
    {"POST/Clean/RandomStart/", Clean_Random_Start},
    {"POST/Clean/Random/", Clean_Random_Reward},
    {"POST/Clean/RandomCreate/", Clean_Random_Create},
    {"POST/Clean/SubTime/", Clean_SubTime},
    {"POST/Clean/HelpCount1/", Clean_HelpCount1},
    {"POST/Clean/HelpCount2/", Clean_HelpCount2},
    {"GET/Rank/List/", RANK_GET_LIST},
    {"GET/Rank/PrevInfo/", RANK_PREV_INFO},
    {"PUT/Rank/PrevReward/", RANK_PREV_REWARD},
};

}  // namespace

std::span<const Route> HTTP_PROTOCOL::DELIMETER() {
    return kRoutes;
}

std::string HTTP_PROTOCOL::MakeKey(std::string_view method, std::string_view uri) {
    std::string key(method);
    for (char& letter : key) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    key += '/';
    key += uri;
    if (!uri.ends_with('/')) key += '/';
    return key;
}

std::optional<ProtocolType> HTTP_PROTOCOL::Find(std::string_view key) {
    const auto route = std::ranges::find(kRoutes, key, &Route::key);
    if (route == std::end(kRoutes)) return std::nullopt;
    return route->operation;
}

std::string_view HTTP_PROTOCOL::KeyOf(ProtocolType operation) {
    const auto route = std::ranges::find(kRoutes, operation, &Route::operation);
    return route == std::end(kRoutes) ? std::string_view() : route->key;
}

}  // namespace CommonLib::Protocol
