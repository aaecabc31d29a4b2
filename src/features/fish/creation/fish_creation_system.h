// Turns a recipe into a fish: it orders the delivery at the stone, opens it when it is ready, makes the new fish with
// its cut-scene, and applies the replies that move fish between the field and the shelter. It also lends windows a
// preview model of every species.
#pragma once

#include <optional>
#include <utility>

#include "framework/core/map_container.h"
#include "framework/core/system_mono_base.h"
#include "net/net_packet.h"
#include "net/reply_listener.h"

namespace CommonLib::Protocol {
enum Fish_eStatus : int;
}

namespace Platform {
class Material;
}

namespace Game {

namespace Protocol = CommonLib::Protocol;

class FishEntity;
class FishModel;
class GameEntitySystem;
class GameNetworkSystem;
class UIEventInteractiveSystem;
class UserDatabase;
struct Fish_Data;
struct NetFishData;
struct FishDeliveryRecvPacket;
struct FishListRecvPacket;
struct FishMoveRecvPacket;
struct FishOpenDeliveryRecvPacket;

class FishCreationSystem : public GameSystemMonoBase {
public:
    void Initialize() override;

    void ReqDeliveryFish(int recipeID, bool useCash);
    void ReqDeliveryFishOpen();
    // A developer's shortcut that no game flow calls: the pending delivery ends now, here and on the server.
    void ReqDeliveryFishCheat();

    // The account's level and experience from the opening, for the summon window.
    using LevelAndExp = std::optional<std::pair<int, int>>;
    // The summon flag changes nothing.
    void CreateFish(int fishTID, int fishUID, int growthLevel, int growthExp, int64_t growthTime,
                    Protocol::Fish_eStatus status, bool isSummon, int modelScale, LevelAndExp userExp);
    Handle<FishEntity> CreationFishWithoutAction(int fishTID, int fishUID, const Ref<NetFishData>& record);
    void RemoveEntityNList(int fishUID);
    void RemoveEntityNListAll();
    Vector3 GetStonePos() const;

    // A lent model moves to its new parent; a second lend of one id takes it away from the first borrower.
    Handle<Node> GetFishDummyObject(const Handle<Node>& parent, const Ref<Fish_Data>& row, int sortingOrder);
    Handle<Node> GetFishDummyObject(const Handle<Node>& parent, int fishID, int sortingOrder, float scale,
                                    const Vector3& position, const Vector3& angles);
    Handle<Node> GetFishDummyObject(int fishID) const { return dummyFishes.Get(fishID); }
    void ReleaseDummyObject(int fishID);

    Ref<Material> creationMat;
    Ref<Material> fishUIMat;
    Handle<Node> dummyParent;
    MapContainer<int, Handle<Node>> dummyFishes;
    Ref<UserDatabase> userDB;
    Handle<UIEventInteractiveSystem> uiInteractiveSystem;
    Handle<GameNetworkSystem> netSystem;
    // Taken once the field has loaded: until then moves and removals leave the field alone.
    Handle<GameEntitySystem> gameEntitySystem;

protected:
    void _OnAwake() override;
    void _OnDestroy() override;

private:
    // A request that the network system does not hand out is reported and not sent.
    template <class T, class... Args>
    void Queue(Args... arguments);
    void OnFinishLoading();
    Ref<FishModel> MakeFishModel(int fishTID, int fishUID, int growthLevel, int growthExp, int64_t growthTime,
                                 int modelScale);
    Routine BuildDummyLibrary();
    void OnDeliveryReply(const Ref<FishDeliveryRecvPacket>& packet);
    void OnOpenReply(const Ref<FishOpenDeliveryRecvPacket>& reply);
    void OnMoveReply(const Ref<FishMoveRecvPacket>& reply);
    void OnFishListReply(const Ref<FishListRecvPacket>& reply);
    ReplyListener m_Replies;
};

}  // namespace Game
