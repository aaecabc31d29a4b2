// The client of the game server's gateway, with one method per operation. Each frames its message, posts it on a
// worker and, in a later frame, calls `done` once with the result. A failure of the transport, or a refusal with a
// status of 400 or above, goes to ErrorCallback instead. Game code does not call it directly: it queues packets.
#pragma once

#include "net/gateway/network_data_manager.h"
#include "net/gateway/request_types.h"
#include "protocol/frame.h"
#include "protocol/operations.h"

namespace CommonLib::Protocol {
// This class and the enums below are declared without their headers, so game code that includes
// this one does not pull in the generated messages. A caller that fills a list of
// MultiMoveBuilding needs the full class from its own message header.
class MultiMoveBuilding;
// The `: int` makes these enums complete types, which lets the methods below take them by value.
// The definitions must name the same underlying type, or the two declarations conflict.
enum eReqChallengeType : int;
enum eReqPassType : int;
enum eReqQuestType : int;
}  // namespace CommonLib::Protocol

namespace NetworkLayer {

// These four appear below only behind references, callbacks and Ref handles. Code that looks
// inside a Response, such as a handler on ErrorCallback, has to include response.h itself.
class IAppLogger;
class IBufferManager;
class Request;
class Response;

// A request method fills a protobuf message and calls the Execute template, which takes the verb,
// path and reply class from the operation's traits and wraps `done` in a parse step. The plain
// Execute takes it from there without knowing the operation's types. The exchange runs as a
// routine of this component, which is why StopAllRoutines is enough to silence it. The types of
// `done` and of the parse step differ on purpose: the first sees a result and a message, the
// second the raw Response.
class NetworkManager : public Platform::Component {
public:
    using ResponseCallback = std::function<void(const Response&)>;
    // The step that builds and sends one request, handing the reply to the parse step it is given.
    using RequestProcess = std::function<void(const ResponseCallback&)>;

    // Makes the client, unless it exists. It survives scene loads and resets.
    static void CreateInstance();
    // Returns a reference to the static handle itself, not to a copy, so a reference taken before
    // CreateInstance shows the client once it has been made. Until then the handle is only
    // default-constructed.
    static const Platform::Handle<NetworkManager>& Instance() { return ms_Instance; }

    // The session that requests share: a login reply writes the token and the packet sequence
    // here, and RequestSystemTime reads the token back.
    const Platform::Handle<NetworkDataManager>& Data() const { return m_Data; }

    // Gives up every exchange in flight; nobody hears how it ends. A reset calls it: the packet queue starts empty,
    // and the failure of a request sent before would otherwise open an error popup for a packet that is gone.
    void DropRequests() { StopAllRoutines(); }

    // Nothing to clean: the client lives as long as the process.
    void CleanUp() {}

    // The local server, until the network system names the configured gateway.
    static constexpr const char* kLocalGateway = "http://127.0.0.1:15500/";
    // One value for the whole process, while DomainName belongs to the instance. Both start from
    // the constant, not from each other, so assigning one leaves the other as it was.
    static inline std::string BeginDomainName = kLocalGateway;
    std::string DomainName = kLocalGateway;
    // The bytes of a frame's header besides its checksum and sequence: the operation id and the token's length.
    static constexpr int16_t PROTOCOL_HEAD_RESERVE = static_cast<int16_t>(Protocol::PROTOCOL_HEAD_RESERVE);
    // Shared by all operations, and it gets the Response alone, without the request that led to
    // it. `done` stays silent in this case, so whoever waits for `done` must also be released from
    // here. A timeout arrives after a single attempt, with state TIME_OUT. A failed connection is
    // tried three times, with a pause after each, and then arrives as MAX_RETRY.
    Platform::Action<const Response&> ErrorCallback;
    // For whatever is thrown while a reply is handled, by its completion too.
    Platform::Action<const std::exception&> ExceptionCallback;

    // The request methods, one per operation; a subclass may replace any of them.

    // Sign-in.
    virtual void RequestLogin(int16_t platformCode, const std::string& platformID, const std::string& platformToken,
                              const std::string& deviceID, uint8_t osCode, const std::string& country,
                              const std::string& language, const std::string& pushKey, int clientVersion,
                              const std::string& clientIP, const std::string& clientMac, const std::string& clientHW,
                              const std::string& adid, ResultCallback done);
    // When the reply carries a message, the platform's id and code and the game uid from the reply
    // are stored in Data() before `done` runs.
    virtual void RequestAddPlatform(int16_t platformCode, const std::string& platformID,
                                    const std::string& platformToken, ResultCallback done);
    // The codes and the ids travel as two separate lists, each in the order given.
    virtual void RequestCheckPlatformExist(const std::vector<int16_t>& platformCodes,
                                           const std::vector<std::string>& platformIDs, ResultCallback done);
    // Asks about the uid it is given, not about the signed-in player, and is a different operation
    // from RequestAccountSummaryInfo, although both take only a uid.
    virtual void RequestAuthSummaryInfo(uint32_t gameUID, ResultCallback done);

    // The account.
    virtual void RequestAccountInfo(ResultCallback done);
    virtual void RequestCreateAccount(const std::string& name, ResultCallback done);
    virtual void RequestLeveupReward(int16_t level, ResultCallback done);
    virtual void RequestExpUp(int addExp, ResultCallback done);
    // `openArea` follows `done` because it has a default, so a caller that sets it writes the
    // callback first. Default arguments of a virtual method come from the static type of the call:
    // a call through this class sends 0 even if a subclass declares another default. The five
    // amounts are all int, so the compiler does not notice two that are swapped.
    virtual void RequestAsset(int addLife, int addNerovaCash, int addAO, int addCoral, int addSeaweed,
                              ResultCallback done, uint8_t openArea = 0);
    // No argument has a default, so a caller that changes one of the four must supply the current
    // values of the others as well.
    virtual void RequestUpdateProfile(int16_t profileID, int16_t frameID, uint8_t gender, int16_t age,
                                      ResultCallback done);
    virtual void RequestAccountSummaryInfo(uint32_t gameUID, ResultCallback done);
    virtual void RequestUpdateLife(ResultCallback done);
    // The id is one byte wide. A larger int converts without an error and wraps: 300 would arrive
    // as 44.
    virtual void RequestOpenArea(uint8_t areaID, ResultCallback done);
    virtual void RequestUpdateWorldName(const std::string& worldName, ResultCallback done);
    virtual void RequestUpdateGreeting(const std::string& greeting, ResultCallback done);
    virtual void RequestUpdateTutorial(uint8_t tutorialID, ResultCallback done);
    virtual void RequestUpdateTutorialTrigger(int triggerIndex, ResultCallback done);
    virtual void RequestGetUserDetail(uint32_t gameUID, ResultCallback done);
    virtual void RequestBuyFrame(int16_t frameID, ResultCallback done);
    virtual void RequestBuyProfile(int16_t profileID, ResultCallback done);

    // The server.
    virtual void RequestSystemTime(ResultCallback done);
    // Unlike RequestSystemTime, which throws when there is no token yet, this method does not look
    // at the session before it sends.
    virtual void RequestServerState(ResultCallback done);

    // Platform services.
    virtual void RequestUpdateQuillon(const std::string& phone, const std::string& email, const std::string& adid,
                                      const std::string& deviceID, const std::string& country, bool adAgree,
                                      bool thirdPartAgree, const std::string& os, const std::string& pushToken,
                                      ResultCallback done);
    virtual void RequestRewardCoupon(const std::string& coupon, ResultCallback done);
    virtual void RequestLogAdStart(uint8_t adType, ResultCallback done);

    // Friends, guest books and likes.
    virtual void RequestAddFriend(uint32_t uid, ResultCallback done);
    virtual void RequestFriendList(ResultCallback done);
    // The search text is a string in both modes; `isUID` tells the server which kind it is, so a
    // uid has to be written out as text.
    virtual void RequestSearchFriend(const std::string& name, bool isUID, int page, ResultCallback done);
    virtual void RequestFriendComment(uint32_t uid, const std::string& comment, ResultCallback done);
    virtual void RequestDeleteFriend(uint32_t uid, ResultCallback done);
    virtual void RequestRecommendFriendList(ResultCallback done);
    virtual void RequestVisitFriend(uint32_t gameUID, ResultCallback done);
    virtual void RequestInsertGuestBook(uint32_t gameUID, const std::string& comment, bool isSecret,
                                        ResultCallback done);
    virtual void RequestUpdateGuestBook(uint32_t gameUID, int seq, const std::string& comment, bool isSecret,
                                        bool isReply, ResultCallback done);
    virtual void RequestDeleteGuestBook(uint32_t gameUID, int seq, int page, bool isReply, ResultCallback done);
    virtual void RequestGetGuestBookList(uint32_t gameUID, int page, ResultCallback done);
    virtual void RequestFriendCleanInfo(uint32_t friendUID, ResultCallback done);
    virtual void RequestFriendCleanCreate(uint32_t friendUID, const std::vector<int16_t>& emptyNodeIDs,
                                          ResultCallback done);
    virtual void RequestFriendClean(uint32_t friendUID, int16_t nodeID, int16_t pollutantID, ResultCallback done);
    virtual void RequestLikeClickList(ResultCallback done);
    virtual void RequestLikeClick(uint32_t targetUID, int likeType, ResultCallback done);

    // The post box.
    virtual void RequestPostboxList(ResultCallback done);
    virtual void RequestPostboxReward(int postID, ResultCallback done);
    // Takes a list, so several posts go in one exchange, where RequestPostboxReward handles one
    // post per call.
    virtual void RequestPostboxDelete(const std::vector<int>& postIDs, ResultCallback done);

    // Rankings.
    virtual void RequestRanking(int rankType, int pageIndex, ResultCallback done);
    virtual void RequestPrevRankInfo(ResultCallback done);
    virtual void RequestPrevRankReward(int rankType, ResultCallback done);

    // Fish.
    virtual void RequestFishList(ResultCallback done);
    virtual void RequestDeleteFish(const std::vector<int>& delFishUIDs, ResultCallback done);
    // One exchange carries all four lists; pass an empty list for a change that is not wanted.
    // They share one type and are told apart by position alone: to the shelter, to the world, to
    // lock, to unlock.
    virtual void RequestMoveFish(const std::vector<int>& fishUIDsToShelter, const std::vector<int>& fishUIDsToWorld,
                                 const std::vector<int>& fishUIDsToLock, const std::vector<int>& fishUIDsToUnlock,
                                 ResultCallback done);
    virtual void RequestMoveAllFish(ResultCallback done);
    virtual void RequestAcquireFish(int fishUID, ResultCallback done);
    virtual void RequestDeliveryFish(int recipeID, bool isTutorial, bool useCash, ResultCallback done);
    virtual void RequestOpenDeliveryFish(bool isTutorial, ResultCallback done);
    // Three neighbouring numbers that convert to one another without an error: keep the order
    // recipe, fish, time. The time is 64 bits wide and would be cut if it passed through an int on
    // the way.
    virtual void RequestUpdateDeliveryFish(int recipeID, int fishID, int64_t deliveryTimeTicks, ResultCallback done);
    virtual void RequestBuyFishRecipe(int16_t recipeID, ResultCallback done);
    virtual void RequestFishGrowthTouch(int fishUID, ResultCallback done);
    virtual void RequestFishLevelUp(int fishUID, ResultCallback done);
    virtual void RequestDeliveryCompleteFish(ResultCallback done);
    // Here and in the other methods that take it, `isTicket` is an int, not a bool. A bool
    // argument becomes 0 or 1.
    virtual void RequestDeliverySubTimeFish(int isTicket, ResultCallback done);
    virtual void RequestFishCollectionList(ResultCallback done);
    virtual void RequestFishCollectionReward(int16_t familyID, ResultCallback done);
    // Takes pairs, not a map, so a bot listed twice stays two entries. For example {{7, {101,
    // 102}}, {9, {103}}} gives bot 7 two fish and bot 9 one.
    virtual void RequestAutoAcquireFish(const FishByBot& fishes, ResultCallback done);
    virtual void RequestFishOfflineWithAD(int isTicket, ResultCallback done);

    // The fish book.
    virtual void RequestFishBookList(ResultCallback done);
    // Takes a `fishID`, where methods such as RequestFishLevelUp take a `fishUID`. Both are plain
    // ints, so the compiler does not catch one passed for the other.
    virtual void RequestFishBookReward(int fishID, ResultCallback done);

    // Buildings.
    virtual void RequestBuildingList(ResultCallback done);
    // A new building is named by its 16-bit `buildingID`; the methods for an existing one take the
    // int `buildingUID` instead. `rot` is an int here but an int16_t in RequestMoveBuilding.
    virtual void RequestCreateBuilding(int16_t buildingID, int posX, int posY, int posZ, int rot, int16_t randKey,
                                       int16_t skinID, ResultCallback done);
    virtual void RequestMoveBuilding(int buildingUID, int posX, int posY, int posZ, int16_t rot, ResultCallback done);
    virtual void RequestUpgradeStorage(ResultCallback done);
    virtual void RequestUpgradeBuilding(int buildingUID, ResultCallback done);
    // The two directions use different elements: bare uids for what goes to storage, whole
    // MultiMoveBuilding messages for what goes into the world. A subclass that replaces this
    // method must keep the spelling of the name, as with the two `Reques` methods below; marking
    // it `override` makes the compiler check that.
    virtual void RequestDepolyBuilding(const std::vector<int>& buildingsToStorage,
                                       const std::vector<Protocol::MultiMoveBuilding>& buildingsToWorld,
                                       ResultCallback done);
    virtual void RequestSetBuildingSkin(int buildingUID, int16_t skinID, ResultCallback done);
    // Sends the whole list in one exchange, where RequestMoveBuilding costs one exchange per
    // building.
    virtual void RequesMultiMoveBuilding(const std::vector<Protocol::MultiMoveBuilding>& buildings,
                                         ResultCallback done);
    virtual void RequesBuildingAllToStorage(ResultCallback done);
    // Needs both the uid and the id, in this order. Swapped arguments still compile, and the uid
    // would then be cut to 16 bits.
    virtual void RequestUpgradeETC(int buildingUID, int16_t buildingID, ResultCallback done);

    // Crop fields.
    virtual void RequestProductionList(ResultCallback done);
    virtual void RequestCreateFarmlandProduction(int buildingUID, int16_t itemID, ResultCallback done);
    virtual void RequestCompleteFarmlandProduction(int buildingUID, ResultCallback done);
    virtual void RequestAcquireFarmlandProduction(const std::vector<int>& buildingUIDs, ResultCallback done);
    virtual void RequestSubTimeFarmlandProduction(int buildingUID, int isTicket, ResultCallback done);

    // Cleaning.
    virtual void RequestCleanInfo(ResultCallback done);
    virtual void RequestCleanFixReward(int isTicket, ResultCallback done);
    virtual void RequestCleanAreaStart(int16_t nodeID, ResultCallback done);
    virtual void RequestCleanAreaReward(int16_t nodeID, ResultCallback done);
    virtual void RequestCleanRandomStart(int16_t nodeID, int16_t pollutantID, ResultCallback done);
    virtual void RequestCleanRandomReward(int16_t nodeID, int16_t pollutantID, ResultCallback done);
    virtual void RequestCleanRandomCreate(const std::vector<int16_t>& emptyNodeIDs, ResultCallback done);
    // Node and pollutant are both int16_t and stand side by side, in the same order as in the
    // other methods that take the two.
    virtual void RequestCleanSubTime(int16_t nodeID, int16_t pollutantID, int isTicket, ResultCallback done);
    virtual void RequestCleanAddHelpCountWithCash(ResultCallback done);
    virtual void RequestCleanAddHelpCountWithAD(int isTicket, ResultCallback done);

    // Expeditions.
    virtual void RequestExpeditionList(ResultCallback done);
    // `expeditionID` and `useItem` have the same type and sit next to each other, so check their
    // order at each call.
    virtual void RequestExpeditionStart(int fishUID, int16_t expeditionID, int16_t useItem, bool isTutorial,
                                        ResultCallback done);
    virtual void RequestExpeditionSubTime(int16_t expeditionID, int isTicket, ResultCallback done);
    virtual void RequestExpeditionComplete(int16_t expeditionID, ResultCallback done);
    virtual void RequestExpeditionReward(int16_t expeditionID, ResultCallback done);
    virtual void RequestMakeExpeditionFish(int16_t expeditionID, ResultCallback done);
    virtual void RequestExpeditionSellItem(int16_t expeditionID, int itemCount, ResultCallback done);
    virtual void RequestExpeditionSellFish(int16_t expeditionID, const std::vector<int>& deleteFisheUIDs,
                                           ResultCallback done);
    virtual void RequestMakeExpeditionSellFish(int16_t expeditionID, ResultCallback done);
    virtual void RequestExpeditionOpenMap(uint8_t openLevel, ResultCallback done);

    // Landmarks.
    virtual void RequestLandmarkInfo(ResultCallback done);
    virtual void RequestLandmarkRewardCoralTree(int buildingUID, ResultCallback done);
    virtual void RequestLandmarkRewardLightHouse(int buildingUID, ResultCallback done);
    virtual void RequestLandmarkRewardVolcano(int buildingUID, int count, ResultCallback done);
    virtual void RequestLandmarkRewardIcecrystal(int buildingUID, ResultCallback done);
    virtual void RequestLandmarkInputIcecrystal(int buildingUID, uint8_t nextStep, ResultCallback done);
    virtual void RequestLandmarkSubTimeIcecrystal(int buildingUID, int isTicket, ResultCallback done);
    virtual void RequestLandmarkCompleteIcecrystal(int buildingUID, ResultCallback done);
    // `itemCount` comes before `CashCount`; both are ints, and a swap goes unnoticed by the
    // compiler.
    virtual void RequestLandmarkGachaGiantClam(int buildingUID, int itemCount, int CashCount, ResultCallback done);
    virtual void RequestLandmarkRewardLightHouseRetry(int buildingUID, int isTicket, ResultCallback done);

    // Quests.
    virtual void RequestQuestList(ResultCallback done);
    virtual void RequestQuestUpdate(ResultCallback done);
    virtual void RequestQuestReward(Protocol::eReqQuestType type, int index, ResultCallback done);
    virtual void RequestQuestRewardTotal(Protocol::eReqQuestType type, ResultCallback done);
    virtual void RequestQuestOpenMain(ResultCallback done);
    virtual void RequestQuestTakePicture(int fishID, ResultCallback done);
    virtual void RequestQuestSharePicture(ResultCallback done);

    // Achievements.
    virtual void RequestAchievementList(ResultCallback done);
    virtual void RequestAchievementReward(int16_t type, int targetID, ResultCallback done);

    // Attendance and the event pass.
    virtual void RequestAttendanceInfo(ResultCallback done);
    // The caller supplies the time, so this signature and the two after it do not tie the request
    // to a particular clock.
    virtual void RequestAttendanceRewardDaily(int64_t nowTicks, ResultCallback done);
    virtual void RequestAttendanceRewardYesterday(int64_t nowTicks, int isTicket, ResultCallback done);
    virtual void RequestAttendanceRewardContinue(int64_t nowTicks, ResultCallback done);
    virtual void RequestAttendanceUpdateContinue(bool watchAD, int isTicket, ResultCallback done);
    virtual void RequestEventPassInfo(ResultCallback done);
    // The enums of this method and the next do not convert to each other, so a challenge type
    // passed as a pass type fails to compile. The int after it has no such protection.
    virtual void RequestEventPassChallengeReward(Protocol::eReqChallengeType type, int index, ResultCallback done);
    virtual void RequestEventPassPointReward(Protocol::eReqPassType type, int level, ResultCallback done);

    // The shop.
    virtual void RequestBuyMaterial(int shopID, ResultCallback done);
    virtual void RequestProductCount(ResultCallback done);
    virtual void RequestRandomList(ResultCallback done);
    virtual void RequestResetRandomList(ResultCallback done);
    virtual void RequestBuyRandom(int productID, ResultCallback done);
    virtual void RequestFixedChargeReward(int productID, ResultCallback done);
    virtual void RequestBuyETC(int shopID, ResultCallback done);
    virtual void RequestBuyETCbyAD(int shopID, int isTicket, ResultCallback done);
    virtual void RequestBoxList(ResultCallback done);
    virtual void RequestBuyFunction(int shopID, ResultCallback done);
    virtual void RequestBuyPackage(int shopID, ResultCallback done);

    // Items.
    virtual void RequestItemList(ResultCallback done);
    // `count` is 16 bits wide here and in RequestSellItem, so one call carries at most 32767. An
    // int of 40000 would wrap to -25536.
    virtual void RequestAddItem(int16_t itemID, int16_t count, ResultCallback done);
    virtual void RequestSellItem(int16_t itemID, int16_t count, ResultCallback done);
    // Several items go in one exchange, as pairs of id and count: {{12, 3}, {5, 1}} is three of
    // item 12 and one of item 5. The counts are ints, wider than in RequestAddItem.
    virtual void RequestBuyItemWithCash(const ItemAmounts& purchaseItems, ResultCallback done);

    // Buffs.
    virtual void RequestBuffList(ResultCallback done);

private:
    // Posts the request of that operation; `done` gets its reply, parsed as the operation's reply message.
    template <Protocol::ProtocolType Type>
    void Execute(const typename Protocol::OperationTraits<Type>::Request& request, ResultCallback done);
    // The half that is free of templates. `message` is a local or a temporary of the request
    // method and dies when that returns, so it has to be turned into bytes before this call ends,
    // not in a later frame.
    void Execute(std::string_view method, std::string_view uri, const google::protobuf::Message& message,
                 ResponseCallback parse);
    // A Request draws its idempotency key when it is constructed, and its attempts all send that
    // key with the same body. Making a second Request for the same message gives it another key,
    // so the server would take it for a new operation.
    Platform::Ref<Request> MakeRequest2(std::string_view method, std::string_view uri, bool synchronous,
                                        const google::protobuf::Message& message);
    // Both parameters are taken by value because the routine runs on after its caller has
    // returned. It has to hold the request until Wait answers false: the destructor of Request
    // tells the worker to stop, and the response may not be read earlier.
    Platform::Routine OnRequest(Platform::Ref<Request> request, ResponseCallback parse);
    // The Response that a Request hands out lives in its exchange, so a parse step must copy what
    // it wants to keep beyond the call.
    void Deliver(const Response& response, const ResponseCallback& parse) const;

    // The operation of the last frame made, for whoever traces the traffic.
    Protocol::ProtocolType _last_sent_protocol = Protocol::ProtocolType::None;

    // Default-constructed at start-up and shared by all users of the class through Instance().
    static inline Platform::Handle<NetworkManager> ms_Instance;
    // Completions that store session data capture a copy of this handle, not the client itself.
    Platform::Handle<NetworkDataManager> m_Data;
    Platform::Ref<IAppLogger> _logger;
    Platform::Ref<IBufferManager> _bufferManager;
};

}  // namespace NetworkLayer
