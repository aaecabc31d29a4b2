// The game's one connection to the game-data database. A failed read is logged and gives what was read before it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/database.h"

namespace SQLite::Data {

// Naming the row types is enough here, since the getters mention them only in their return types.
// A caller that uses a returned vector or optional must include the header that defines its row
// type. A new row type needs a line here before its getter can be declared.
struct Achievement;
struct Attendance_Continuous;
struct Attendance_Day;
struct BadWord;
struct BadWord_Chatting;
struct Beacon_Resource_Info;
struct Box_List;
struct Buff;
struct Building_Base;
struct Building_Deco;
struct Building_Decoration;
struct Building_ETC;
struct Building_Farmland;
struct Building_Landmark;
struct Building_Nature;
struct Building_Price;
struct Building_Skin;
struct Building_Special;
struct Building_Stone;
struct Builing_Resource_Info;
struct Button_Icon_Resource_Info;
struct CashValue;
struct Cinematic_Resource_Info;
struct Constant;
struct ETC_Bot;
struct EXP_Level;
struct EventPass_Info;
struct EventPass_Point_Reward;
struct EventPass_Quest;
struct Event_Decoration;
struct Event_Expedition;
struct Event_Expedition_Reward_Group;
struct Event_Info;
struct Event_Recipe;
struct Expand_Resource_Info;
struct Expedition_Reward_Item;
struct Expedition_Reward_Map;
struct Expedition_Reward_Recipe;
struct Expedition_Zone;
struct Expedition_Zone_Grade;
struct Feed_Resource_Info;
struct FieldMap;
struct Fish;
struct Fish_Collection;
struct Fish_DecoPoint;
struct Fish_Recipe;
struct Fish_Recipe_Group;
struct Fish_Resource_Info;
struct Fx_Resource_Info;
struct GameMode;
struct Item;
struct Item_List;
struct Item_ResourceInfo;
struct Limit_Banner;
struct LocalPush;
struct NetworkResult;
struct PositionDefine;
struct ProductObject;
struct Quest;
struct QuestDialogue;
struct Quest_Daily;
struct Quest_Main;
struct Rank;
struct Rank_Reward;
struct Reset_Cost;
struct Rule_Building_Type;
struct Rule_Global;
struct Rule_Shop_Menu;
struct SchoolZone_Info;
struct Schooling_Info;
struct Shop_Box;
struct Shop_Function;
struct Shop_Material;
struct Shop_Package;
struct Shop_Package_List;
struct Skin_Theme;
struct SoundBGM_Resource_Info;
struct Sound_Resource_Info;
struct Stone_Expression;
struct Storage;
struct Thumbnail;
struct Thumbnail_frame;
struct Tutorial_Chapter;
struct Tutorial_Message;
struct UI_Icon_Resource_Info;
struct Url;
struct WatchModeData;
struct World_Area;
struct World_Node;
struct World_Pollutant;
struct World_Pollutant_Node;

// Static access to the game data; the class has no fields, and its state lives in the .cpp file.
// Reads open the database by themselves, so no getter needs a call to OpenDb first. The getters
// without a parameter read a whole table, and the two that take an id read one row. A further
// table needs a row type with Description and GetInstance, a getter declared here and its
// definition in the .cpp file, which calls GetDatas.
class DataManager {
public:
    // Opens the file of the current data version unless a database is open already. Null when that fails.
    static const Database* OpenDb();
    // Closes the database if one is open, and lets the next read open the file of the version that
    // is current by then. Pointers obtained from OpenDb are invalid afterwards.
    static void CloseDB();

    // Reads a whole table for a row type that has a static Description and GetInstance. The type
    // must be complete where this is instantiated, so the declarations above are not enough for a
    // direct call. Rows stay in the order in which the executor delivers them; nothing is sorted
    // here.
    template <class Row>
    static std::vector<Row> GetDatas() {
        // Lives outside the callback so that rows survive an error: if reading the fifth row fails
        // after four were added, the four are returned.
        std::vector<Row> rows;
        Read([&](const Database& database) {
            // The select text is asked for inside the callback, so it is not needed when the
            // database cannot be opened. GetInstance is passed as a function, for the executor to
            // get its row objects from.
            SelectExecutor().Execute(database, Row::Description().SelectText(), &Row::GetInstance, rows);
        });
        // Read calls the callback before it returns, so the captured reference to rows is no
        // longer in use here.
        return rows;
    }

    // Every row of the attendance rewards, read with the select of their row descriptions.
    static std::vector<Attendance_Day> GetAttendance_Days();
    // A list getter is named after its row type with an s added, whatever the English plural would
    // be: Attendance_Continuous gives GetAttendance_Continuouss, and Fish gives GetFishs.
    static std::vector<Attendance_Continuous> GetAttendance_Continuouss();

    // Every row of the tables of the buildings.
    static std::vector<Building_Base> GetBuilding_Bases();
    // The building tables have separate row types, so a caller that wants several of them makes
    // one call, and so one query, for each.
    static std::vector<Building_Stone> GetBuilding_Stones();
    static std::vector<Building_Farmland> GetBuilding_Farmlands();
    static std::vector<Building_Nature> GetBuilding_Natures();
    static std::vector<Building_Decoration> GetBuilding_Decorations();
    static std::vector<Building_ETC> GetBuilding_ETCs();
    static std::vector<Building_Landmark> GetBuilding_Landmarks();
    static std::vector<Building_Deco> GetBuilding_Decos();
    static std::vector<Building_Special> GetBuilding_Specials();

    // Every row of the tables of building prices, skins, looks, products, storage, stone expressions, bots, building
    // rules, closed areas and beacons.
    static std::vector<Building_Price> GetBuilding_Prices();
    static std::vector<Building_Skin> GetBuilding_Skins();
    static std::vector<Skin_Theme> GetSkin_Themes();
    // The name repeats the spelling of its row type, Builing, which is declared the same way
    // above.
    static std::vector<Builing_Resource_Info> GetBuiling_Resource_Infos();
    static std::vector<ProductObject> GetProductObjects();
    static std::vector<Storage> GetStorages();
    static std::vector<Stone_Expression> GetStone_Expressions();
    static std::vector<ETC_Bot> GetETC_Bots();
    static std::vector<Rule_Building_Type> GetRule_Building_Types();
    static std::vector<Expand_Resource_Info> GetExpand_Resource_Infos();
    static std::vector<Beacon_Resource_Info> GetBeacon_Resource_Infos();

    // Every row of the tables of fish and their schools.
    static std::vector<Fish> GetFishs();
    static std::vector<Fish_Collection> GetFish_Collections();
    static std::vector<Fish_Recipe> GetFish_Recipes();
    static std::vector<Fish_Recipe_Group> GetFish_Recipe_Groups();
    static std::vector<Fish_DecoPoint> GetFish_DecoPoints();
    // The same table can be read one row at a time with GetFish_Resource_Info.
    static std::vector<Fish_Resource_Info> GetFish_Resource_Infos();
    static std::vector<Feed_Resource_Info> GetFeed_Resource_Infos();
    static std::vector<Schooling_Info> GetSchooling_Infos();
    static std::vector<SchoolZone_Info> GetSchoolZone_Infos();

    // Every row of the tables of the map, its pollutants and the expeditions.
    static std::vector<World_Area> GetWorld_Areas();
    static std::vector<World_Node> GetWorld_Nodes();
    static std::vector<World_Pollutant> GetWorld_Pollutants();
    static std::vector<World_Pollutant_Node> GetWorld_Pollutant_Nodes();
    static std::vector<FieldMap> GetFieldMaps();
    static std::vector<GameMode> GetGameModes();
    static std::vector<Expedition_Zone> GetExpedition_Zones();
    static std::vector<Expedition_Zone_Grade> GetExpedition_Zone_Grades();
    static std::vector<Expedition_Reward_Item> GetExpedition_Reward_Items();
    static std::vector<Expedition_Reward_Map> GetExpedition_Reward_Maps();
    static std::vector<Expedition_Reward_Recipe> GetExpedition_Reward_Recipes();
    static std::vector<WatchModeData> GetWatchModeDatas();
    static std::vector<PositionDefine> GetPositionDefines();

    // Every row of the tables of quests, achievements and tutorials.
    static std::vector<Quest> GetQuests();
    static std::vector<Quest_Main> GetQuest_Mains();
    static std::vector<Quest_Daily> GetQuest_Dailys();
    static std::vector<QuestDialogue> GetQuestDialogues();
    static std::vector<Achievement> GetAchievements();
    static std::vector<Tutorial_Chapter> GetTutorial_Chapters();
    static std::vector<Tutorial_Message> GetTutorial_Messages();

    // Every row of the tables of event passes, events, trigger banners, local pushes and rankings.
    static std::vector<EventPass_Info> GetEventPass_Infos();
    static std::vector<EventPass_Point_Reward> GetEventPass_Point_Rewards();
    static std::vector<EventPass_Quest> GetEventPass_Quests();
    static std::vector<Event_Info> GetEvent_Infos();
    static std::vector<Event_Expedition> GetEvent_Expeditions();
    static std::vector<Event_Expedition_Reward_Group> GetEvent_Expedition_Reward_Groups();
    static std::vector<Event_Decoration> GetEvent_Decorations();
    static std::vector<Event_Recipe> GetEvent_Recipes();
    static std::vector<Limit_Banner> GetLimit_Banners();
    static std::vector<LocalPush> GetLocalPushs();
    static std::vector<Rank> GetRanks();
    static std::vector<Rank_Reward> GetRank_Rewards();

    // Every row of the tables of items, shop goods, buffs and levels.
    static std::vector<Item> GetItems();
    static std::vector<Item_ResourceInfo> GetItem_ResourceInfos();
    static std::vector<Item_List> GetItem_Lists();
    static std::vector<Box_List> GetBox_Lists();
    static std::vector<Shop_Box> GetShop_Boxs();
    static std::vector<Shop_Function> GetShop_Functions();
    static std::vector<Shop_Material> GetShop_Materials();
    static std::vector<Shop_Package> GetShop_Packages();
    static std::vector<Shop_Package_List> GetShop_Package_Lists();
    static std::vector<Reset_Cost> GetReset_Costs();
    static std::vector<CashValue> GetCashValues();
    static std::vector<Rule_Shop_Menu> GetRule_Shop_Menus();
    // BuffTable passes the address of this function as a template argument, so a change to its
    // parameters or return type, even an added default parameter, changes the function's type and
    // reaches that table too.
    static std::vector<Buff> GetBuffs();
    // The source of ExpLevelTable, whose records are looked up by level.
    static std::vector<EXP_Level> GetEXP_Levels();

    // Every row of the tables of effects, sounds, icons, profile pictures, addresses, results, rules and forbidden
    // words.
    static std::vector<Fx_Resource_Info> GetFx_Resource_Infos();
    // Sounds and music are separate tables with separate row types; FXTable reads both, along with
    // the effects.
    static std::vector<Sound_Resource_Info> GetSound_Resource_Infos();
    static std::vector<SoundBGM_Resource_Info> GetSoundBGM_Resource_Infos();
    static std::vector<Cinematic_Resource_Info> GetCinematic_Resource_Infos();
    static std::vector<UI_Icon_Resource_Info> GetUI_Icon_Resource_Infos();
    static std::vector<Button_Icon_Resource_Info> GetButton_Icon_Resource_Infos();
    static std::vector<Thumbnail> GetThumbnails();
    static std::vector<Thumbnail_frame> GetThumbnail_frames();
    static std::vector<Url> GetUrls();
    static std::vector<NetworkResult> GetNetworkResults();
    static std::vector<Constant> GetConstants();
    static std::vector<Rule_Global> GetRule_Globals();
    static std::vector<BadWord> GetBadWords();
    static std::vector<BadWord_Chatting> GetBadWord_Chattings();

    // The row with this key, or empty when there is none or the read fails. A missing row is
    // logged as a warning, so this is a poor way to test whether an id exists.
    static std::optional<Building_Stone> GetBuilding_Stone(int id);
    // Follows the same path as the getter above, with the query text of its own table.
    static std::optional<Fish_Resource_Info> GetFish_Resource_Info(int id);

private:
    // Defined in the .cpp file, so it can be instantiated only there, by the public getters that
    // take an id.
    template <class Row>
    static std::optional<Row> GetData(int key);
    // The text must be the by-key query of the table whose rows the factory makes. The compiler
    // cannot check that, so calls go through GetData, which takes both from Row.
    template <class Row>
    static std::optional<Row> GetSingleKeyData(const std::string& text, Row (*factory)(), int key);

    // Made at their first use, and kept.
    static const SQESelect& SelectExecutor();
    // Returns a reference to the shared executor, which holds for reads of any row type.
    static const SQESelectSingleKey& SingleKeyExecutor();

    // Takes a std::function so that opening and error logging can stay in the .cpp file although
    // the GetDatas template in this header calls it. The callback may use the database reference
    // only while it runs and must not keep it.
    static void Read(const std::function<void(const Database&)>& read);
};

}  // namespace SQLite::Data

namespace Game {
using SQLite::Data::DataManager;
}
