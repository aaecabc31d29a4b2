// The client of the game server's gateway, with one method per operation. Each frames its message, posts it on a
// worker and, in a later frame, calls `done` once with the result. A failure of the transport, or a refusal with a
// status of 400 or above, goes to ErrorCallback instead. Game code does not call it directly: it queues packets.
#pragma once

#include "net/gateway/network_data_manager.h"
#include "net/gateway/request_types.h"
#include "protocol/operations.h"

namespace CommonLib::Protocol {
class MultiMoveBuilding;
enum eReqChallengeType : int;
enum eReqPassType : int;
enum eReqQuestType : int;
}  // namespace CommonLib::Protocol

namespace NetworkLayer {

class IAppLogger;
class IBufferManager;
class Request;
class Response;

class NetworkManager : public Platform::Component {
public:
    using ResponseCallback = std::function<void(const Response&)>;
    // The step that builds and sends one request, handing the reply to the parse step it is given.
    using RequestProcess = std::function<void(const ResponseCallback&)>;

    // Makes the client, unless it exists. It survives scene loads and resets.
    static void CreateInstance();
    static const Platform::Handle<NetworkManager>& Instance() { return ms_Instance; }

    const Platform::Handle<NetworkDataManager>& Data() const { return m_Data; }

    // Gives up every exchange in flight; nobody hears how it ends. A reset calls it: the packet queue starts empty,
    // and the failure of a request sent before would otherwise open an error popup for a packet that is gone.
    void DropRequests() { StopAllRoutines(); }

    // Nothing to clean: the client lives as long as the process.
    void CleanUp() {}

    // The local server, until the network system names the configured gateway.
    static constexpr const char* kLocalGateway = "http://127.0.0.1:15500/";
    static inline std::string BeginDomainName = kLocalGateway;
    std::string DomainName = kLocalGateway;
    Platform::Action<const Response&> ErrorCallback;
    // For whatever is thrown while a reply is handled, by its completion too.
    Platform::Action<const std::exception&> ExceptionCallback;

    // Sign-in.
    void RequestLogin(int16_t platformCode, const std::string& platformID, const std::string& platformToken,
                      const std::string& deviceID, uint8_t osCode, const std::string& country,
                      const std::string& language, const std::string& pushKey, int clientVersion,
                      const std::string& clientIP, const std::string& clientMac, const std::string& clientHW,
                      const std::string& adid, ResultCallback done);
    void RequestAddPlatform(int16_t platformCode, const std::string& platformID, const std::string& platformToken,
                            ResultCallback done);
    void RequestCheckPlatformExist(const std::vector<int16_t>& platformCodes,
                                   const std::vector<std::string>& platformIDs, ResultCallback done);
    void RequestAuthSummaryInfo(uint32_t gameUID, ResultCallback done);

    // The account.
    void RequestAccountInfo(ResultCallback done);
    void RequestCreateAccount(const std::string& name, ResultCallback done);
    void RequestLeveupReward(int16_t level, ResultCallback done);
    void RequestExpUp(int addExp, ResultCallback done);
    void RequestAsset(int addLife, int addNerovaCash, int addAO, int addCoral, int addSeaweed, ResultCallback done,
                      uint8_t openArea = 0);
    void RequestUpdateProfile(int16_t profileID, int16_t frameID, uint8_t gender, int16_t age, ResultCallback done);
    void RequestAccountSummaryInfo(uint32_t gameUID, ResultCallback done);
    void RequestUpdateLife(ResultCallback done);
    void RequestOpenArea(uint8_t areaID, ResultCallback done);
    void RequestUpdateWorldName(const std::string& worldName, ResultCallback done);
    void RequestUpdateGreeting(const std::string& greeting, ResultCallback done);
    void RequestUpdateTutorial(uint8_t tutorialID, ResultCallback done);
    void RequestUpdateTutorialTrigger(int triggerIndex, ResultCallback done);
    void RequestGetUserDetail(uint32_t gameUID, ResultCallback done);
    void RequestBuyFrame(int16_t frameID, ResultCallback done);
    void RequestBuyProfile(int16_t profileID, ResultCallback done);

    // The server.
    void RequestSystemTime(ResultCallback done);
    void RequestServerState(ResultCallback done);

    // Platform services.
    void RequestUpdateQuillon(const std::string& phone, const std::string& email, const std::string& adid,
                              const std::string& deviceID, const std::string& country, bool adAgree,
                              bool thirdPartAgree, const std::string& os, const std::string& pushToken,
                              ResultCallback done);
    void RequestRewardCoupon(const std::string& coupon, ResultCallback done);
    void RequestLogAdStart(uint8_t adType, ResultCallback done);

    // Friends, guest books and likes.
    void RequestAddFriend(uint32_t uid, ResultCallback done);
    void RequestFriendList(ResultCallback done);
    void RequestSearchFriend(const std::string& name, bool isUID, int page, ResultCallback done);
    void RequestFriendComment(uint32_t uid, const std::string& comment, ResultCallback done);
    void RequestDeleteFriend(uint32_t uid, ResultCallback done);
    void RequestRecommendFriendList(ResultCallback done);
    void RequestVisitFriend(uint32_t gameUID, ResultCallback done);
    void RequestInsertGuestBook(uint32_t gameUID, const std::string& comment, bool isSecret, ResultCallback done);
    void RequestUpdateGuestBook(uint32_t gameUID, int seq, const std::string& comment, bool isSecret, bool isReply,
                                ResultCallback done);
    void RequestDeleteGuestBook(uint32_t gameUID, int seq, int page, bool isReply, ResultCallback done);
    void RequestGetGuestBookList(uint32_t gameUID, int page, ResultCallback done);
    void RequestFriendCleanInfo(uint32_t friendUID, ResultCallback done);
    void RequestFriendCleanCreate(uint32_t friendUID, const std::vector<int16_t>& emptyNodeIDs, ResultCallback done);
    void RequestFriendClean(uint32_t friendUID, int16_t nodeID, int16_t pollutantID, ResultCallback done);
    void RequestLikeClickList(ResultCallback done);
    void RequestLikeClick(uint32_t targetUID, int likeType, ResultCallback done);

    // The post box.
    void RequestPostboxList(ResultCallback done);
    void RequestPostboxReward(int postID, ResultCallback done);
    void RequestPostboxDelete(const std::vector<int>& postIDs, ResultCallback done);

    // Rankings.
    void RequestRanking(int rankType, int pageIndex, ResultCallback done);
    void RequestPrevRankInfo(ResultCallback done);
    void RequestPrevRankReward(int rankType, ResultCallback done);

    // Fish.
    void RequestFishList(ResultCallback done);
    void RequestDeleteFish(const std::vector<int>& delFishUIDs, ResultCallback done);
    void RequestMoveFish(const std::vector<int>& fishUIDsToShelter, const std::vector<int>& fishUIDsToWorld,
                         const std::vector<int>& fishUIDsToLock, const std::vector<int>& fishUIDsToUnlock,
                         ResultCallback done);
    void RequestMoveAllFish(ResultCallback done);
    void RequestAcquireFish(int fishUID, ResultCallback done);
    void RequestDeliveryFish(int recipeID, bool isTutorial, bool useCash, ResultCallback done);
    void RequestOpenDeliveryFish(bool isTutorial, ResultCallback done);
    void RequestUpdateDeliveryFish(int recipeID, int fishID, int64_t deliveryTimeTicks, ResultCallback done);
    void RequestBuyFishRecipe(int16_t recipeID, ResultCallback done);
    void RequestFishGrowthTouch(int fishUID, ResultCallback done);
    void RequestFishLevelUp(int fishUID, ResultCallback done);
    void RequestDeliveryCompleteFish(ResultCallback done);
    void RequestDeliverySubTimeFish(int isTicket, ResultCallback done);
    void RequestFishCollectionList(ResultCallback done);
    void RequestFishCollectionReward(int16_t familyID, ResultCallback done);
    void RequestAutoAcquireFish(const FishByBot& fishes, ResultCallback done);
    void RequestFishOfflineWithAD(int isTicket, ResultCallback done);

    // The fish book.
    void RequestFishBookList(ResultCallback done);
    void RequestFishBookReward(int fishID, ResultCallback done);

    // Buildings.
    void RequestBuildingList(ResultCallback done);
    void RequestCreateBuilding(int16_t buildingID, int posX, int posY, int posZ, int rot, int16_t randKey,
                               int16_t skinID, ResultCallback done);
    void RequestMoveBuilding(int buildingUID, int posX, int posY, int posZ, int16_t rot, ResultCallback done);
    void RequestUpgradeStorage(ResultCallback done);
    void RequestUpgradeBuilding(int buildingUID, ResultCallback done);
    void RequestDepolyBuilding(const std::vector<int>& buildingsToStorage,
                               const std::vector<Protocol::MultiMoveBuilding>& buildingsToWorld, ResultCallback done);
    void RequestSetBuildingSkin(int buildingUID, int16_t skinID, ResultCallback done);
    void RequesMultiMoveBuilding(const std::vector<Protocol::MultiMoveBuilding>& buildings, ResultCallback done);
    void RequesBuildingAllToStorage(ResultCallback done);
    void RequestUpgradeETC(int buildingUID, int16_t buildingID, ResultCallback done);

    // Crop fields.
    void RequestProductionList(ResultCallback done);
    void RequestCreateFarmlandProduction(int buildingUID, int16_t itemID, ResultCallback done);
    void RequestCompleteFarmlandProduction(int buildingUID, ResultCallback done);
    void RequestAcquireFarmlandProduction(const std::vector<int>& buildingUIDs, ResultCallback done);
    void RequestSubTimeFarmlandProduction(int buildingUID, int isTicket, ResultCallback done);

    // Cleaning.
    void RequestCleanInfo(ResultCallback done);
    void RequestCleanFixReward(int isTicket, ResultCallback done);
    void RequestCleanAreaStart(int16_t nodeID, ResultCallback done);
    void RequestCleanAreaReward(int16_t nodeID, ResultCallback done);
    void RequestCleanRandomStart(int16_t nodeID, int16_t pollutantID, ResultCallback done);
    void RequestCleanRandomReward(int16_t nodeID, int16_t pollutantID, ResultCallback done);
    void RequestCleanRandomCreate(const std::vector<int16_t>& emptyNodeIDs, ResultCallback done);
    void RequestCleanSubTime(int16_t nodeID, int16_t pollutantID, int isTicket, ResultCallback done);
    void RequestCleanAddHelpCountWithCash(ResultCallback done);
    void RequestCleanAddHelpCountWithAD(int isTicket, ResultCallback done);

    // Expeditions.
    void RequestExpeditionList(ResultCallback done);
    void RequestExpeditionStart(int fishUID, int16_t expeditionID, int16_t useItem, bool isTutorial,
                                ResultCallback done);
    void RequestExpeditionSubTime(int16_t expeditionID, int isTicket, ResultCallback done);
    void RequestExpeditionComplete(int16_t expeditionID, ResultCallback done);
    void RequestExpeditionReward(int16_t expeditionID, ResultCallback done);
    void RequestMakeExpeditionFish(int16_t expeditionID, ResultCallback done);
    void RequestExpeditionSellItem(int16_t expeditionID, int itemCount, ResultCallback done);
    void RequestExpeditionSellFish(int16_t expeditionID, const std::vector<int>& deleteFisheUIDs, ResultCallback done);
    void RequestMakeExpeditionSellFish(int16_t expeditionID, ResultCallback done);
    void RequestExpeditionOpenMap(uint8_t openLevel, ResultCallback done);

    // Landmarks.
    void RequestLandmarkInfo(ResultCallback done);
    void RequestLandmarkRewardCoralTree(int buildingUID, ResultCallback done);
    void RequestLandmarkRewardLightHouse(int buildingUID, ResultCallback done);
    void RequestLandmarkRewardVolcano(int buildingUID, int count, ResultCallback done);
    void RequestLandmarkRewardIcecrystal(int buildingUID, ResultCallback done);
    void RequestLandmarkInputIcecrystal(int buildingUID, uint8_t nextStep, ResultCallback done);
    void RequestLandmarkSubTimeIcecrystal(int buildingUID, int isTicket, ResultCallback done);
    void RequestLandmarkCompleteIcecrystal(int buildingUID, ResultCallback done);
    void RequestLandmarkGachaGiantClam(int buildingUID, int itemCount, int cashCount, ResultCallback done);
    void RequestLandmarkRewardLightHouseRetry(int buildingUID, int isTicket, ResultCallback done);

    // Quests.
    void RequestQuestList(ResultCallback done);
    void RequestQuestUpdate(ResultCallback done);
    void RequestQuestReward(Protocol::eReqQuestType type, int index, ResultCallback done);
    void RequestQuestRewardTotal(Protocol::eReqQuestType type, ResultCallback done);
    void RequestQuestOpenMain(ResultCallback done);
    void RequestQuestTakePicture(int fishID, ResultCallback done);
    void RequestQuestSharePicture(ResultCallback done);

    // Achievements.
    void RequestAchievementList(ResultCallback done);
    void RequestAchievementReward(int16_t type, int targetID, ResultCallback done);

    // Attendance and the event pass.
    void RequestAttendanceInfo(ResultCallback done);
    void RequestAttendanceRewardDaily(int64_t nowTicks, ResultCallback done);
    void RequestAttendanceRewardYesterday(int64_t nowTicks, int isTicket, ResultCallback done);
    void RequestAttendanceRewardContinue(int64_t nowTicks, ResultCallback done);
    void RequestAttendanceUpdateContinue(bool watchAD, int isTicket, ResultCallback done);
    void RequestEventPassInfo(ResultCallback done);
    void RequestEventPassChallengeReward(Protocol::eReqChallengeType type, int index, ResultCallback done);
    void RequestEventPassPointReward(Protocol::eReqPassType type, int level, ResultCallback done);

    // The shop.
    void RequestBuyMaterial(int shopID, ResultCallback done);
    void RequestProductCount(ResultCallback done);
    void RequestRandomList(ResultCallback done);
    void RequestResetRandomList(ResultCallback done);
    void RequestBuyRandom(int productID, ResultCallback done);
    void RequestFixedChargeReward(int productID, ResultCallback done);
    void RequestBuyETC(int shopID, ResultCallback done);
    void RequestBuyETCbyAD(int shopID, int isTicket, ResultCallback done);
    void RequestBoxList(ResultCallback done);
    void RequestBuyFunction(int shopID, ResultCallback done);
    void RequestBuyPackage(int shopID, ResultCallback done);

    // Items.
    void RequestItemList(ResultCallback done);
    void RequestAddItem(int16_t itemID, int16_t count, ResultCallback done);
    void RequestSellItem(int16_t itemID, int16_t count, ResultCallback done);
    void RequestBuyItemWithCash(const ItemAmounts& purchaseItems, ResultCallback done);

    // Buffs.
    void RequestBuffList(ResultCallback done);

private:
    // Posts the request of that operation; `done` gets its reply, parsed as the operation's reply message.
    template <Protocol::ProtocolType Type>
    void Execute(const typename Protocol::OperationTraits<Type>::Request& request, ResultCallback done);
    void Execute(std::string_view method, std::string_view uri, const google::protobuf::Message& message,
                 ResponseCallback parse);
    Platform::Ref<Request> MakeRequest2(std::string_view method, std::string_view uri, bool synchronous,
                                        const google::protobuf::Message& message);
    Platform::Routine OnRequest(Platform::Ref<Request> request, ResponseCallback parse);
    void Deliver(const Response& response, const ResponseCallback& parse) const;

    // The operation of the last frame made, for whoever traces the traffic.
    Protocol::ProtocolType _last_sent_protocol = Protocol::ProtocolType::None;

    static inline Platform::Handle<NetworkManager> ms_Instance;
    Platform::Handle<NetworkDataManager> m_Data;
    Platform::Ref<IAppLogger> _logger;
    Platform::Ref<IBufferManager> _bufferManager;
};

}  // namespace NetworkLayer
