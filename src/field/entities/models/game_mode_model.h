// The description of a field: its game mode, and the models of everything on it.
#pragma once

#include <string>
#include <vector>

#include "data/tables/game_mode_table.h"
#include "framework/core/data_model.h"
#include "framework/entity/entity_uid.h"

namespace Game {

// Declarations are enough here, because these models are only held through Ref. Code that reads a
// member of one has to include that model's own header.
class AreaModel;
class BuildingModel;
class CinematicModel;
class DEZGameModeMapInfoModel;
class FishBotModel;
class FishModel;
class FishSchoolZoneModel01;
class PollutionModel;
class StoneModel;

// DEZGameModeModel declares its own Startup(int), which hides the overload taking a row from
// callers that hold the derived type. They reach it through a GameModeModel reference or a
// qualified call.
class GameModeModel : public DataModelBase {
public:
    virtual void Startup(int modeTID);
    void Startup(Ref<GameModeData> data) { gameModeData = std::move(data); }
    void Reset() override;

    // The row's values. Without a row there is nothing to read: these throw rather than make a mode up.
    eGameMode gameMode() const { return gameModeData->gameMode; }
    eGameModeRule gameModeRule() const { return gameModeData->gameModeRule; }
    int mapID() const { return gameModeData->mapID; }

    // Startup replaces the whole row, and the getters read through it at each call, so none of
    // them holds on to values from an earlier mode.
    Ref<GameModeData> gameModeData;
    Ref<FishModel> myCharcterModel;
};

class DEZGameModeModel : public GameModeModel {
public:
    void Startup(int modeTID) override;
    // Keeps the start positions.
    void Reset() override;

    // The Add methods take over the reference and append it without looking for a duplicate. A
    // model added twice is listed twice, and list order is the order of adding.
    void AddStone(Ref<StoneModel> model) { stoneModelList.push_back(std::move(model)); }
    void AddFish(Ref<FishModel> model) { fishModelList.push_back(std::move(model)); }
    void AddCinematic(Ref<CinematicModel> model) { cinematicModelList.push_back(std::move(model)); }
    void AddFishSchoolZone(Ref<FishSchoolZoneModel01> model) { fishSchoolZoneModelList01.push_back(std::move(model)); }
    void AddFishBot(Ref<FishBotModel> model) { fishBotModelList.push_back(std::move(model)); }
    void AddStructure(Ref<BuildingModel> model) { structureModelList.push_back(std::move(model)); }
    void AddArea(Ref<AreaModel> model) { areaModelList.push_back(std::move(model)); }
    void AddPollution(Ref<PollutionModel> model) { pollutionModelList.push_back(std::move(model)); }

    void RemoveFish(const Ref<FishModel>& model);
    void RemoveFish(EntityUID uid);
    void RemoveFishBot(EntityUID uid);
    // Compares references, not ids, and erases every match. Removing a model that is not in the
    // list does nothing.
    void RemoveStructure(const Ref<BuildingModel>& model) { std::erase(structureModelList, model); }
    void RemovePollutin(const Ref<PollutionModel>& model) { std::erase(pollutionModelList, model); }

    // By entity id, unless the name says otherwise.
    Ref<PollutionModel> GetPollutionModel(int uid) const;
    Ref<StoneModel> GetStoneModel(int uid) const;
    // Takes the stone that was added first. at() throws std::out_of_range while the list is empty,
    // so a stone has to be added before this is called.
    Ref<StoneModel> GetStoneModel() const { return stoneModelList.at(0); }
    Ref<BuildingModel> GetStructureModel(int uid) const;
    Ref<BuildingModel> GetStructureModelByNetUid(int netUID) const;
    // The result is a list of its own, so structures may be added or removed while a caller walks
    // it. The models in it are still the shared ones.
    std::vector<Ref<BuildingModel>> GetStructureModelByType(eBuildingType type) const;
    // By the server's id.
    bool isfishModelExist(int fishUID) const;

    void ResetAreaLoadFlag();

    std::vector<Ref<StoneModel>> stoneModelList;
    std::vector<Ref<FishModel>> fishModelList;
    std::vector<Ref<CinematicModel>> cinematicModelList;
    std::vector<Ref<FishSchoolZoneModel01>> fishSchoolZoneModelList01;
    std::vector<Ref<FishBotModel>> fishBotModelList;
    std::vector<Ref<BuildingModel>> structureModelList;
    std::vector<Ref<AreaModel>> areaModelList;
    std::vector<Ref<PollutionModel>> pollutionModelList;
    Ref<DEZGameModeMapInfoModel> mapInfoModel;

private:
    void ClearLists();
};

// How far one player of a shared mode has loaded. A plain record: nothing
// to prepare or clear.
class GameModeLoadingUserModel : public DataModelBase {
public:
    void Initialize() override {}
    void Reset() override {}

    // Overwrites all four values together, so a record can be filled again for another user
    // without a Reset, which leaves them untouched.
    void Set(int64_t oid, std::string name, int characterID, float progress) {
        userOID = oid;
        nickName = std::move(name);
        characterTID = characterID;
        loadingProgress = progress;
    }

    int64_t userOID = 0;
    std::string nickName;
    int characterTID = 0;
    float loadingProgress = 0;
};

class GameModeLoadingUserGroupModel {
public:
    // Does not compare the userOID with those already listed, so keeping one record per user is up
    // to the caller.
    void AddUser(Ref<GameModeLoadingUserModel> user) { userList.push_back(std::move(user)); }
    Ref<GameModeLoadingUserModel> FindUserModel(int64_t userOID) const;

    std::vector<Ref<GameModeLoadingUserModel>> userList;
};

}  // namespace Game
