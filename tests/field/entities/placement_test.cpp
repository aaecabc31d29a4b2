/*
 * Checks what the edit mode and the crop fields ask of the server, and how replies change the
 * field and the player's data. A test places structures through the entity system, calls one of
 * its methods and looks for the request in the network queue. Moves take a longer path: they
 * gather as pending records until the panel closes, and then leave in one packet. Replies are
 * built by hand and go through Deliver, or straight into the entity system's reply handler.
 */
#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_map_data_model.h"
#include "data/player/user_production_model.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_table.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "net/game_network_system.h"
#include "net/packet_builders.h"
#include "packets/building_packets.h"
#include "packets/production_packets.h"
#include "platform/core/log.h"
#include "protocol/messages/Building2.pb.h"
#include "tests/field/entities/entity_fixture.h"
#include "tests/support/replies.h"
#include "ui/bus/ui_event.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/particles/effect_system.h"

namespace Game {
namespace {

constexpr int kGrassDeco = 5001;

// Moves and placements of the edit mode, as they leave for the server.
class Placement : public EntityFixture {
protected:
    Placement() {
        // The HUD system is left out here, unlike in MakeHomeField; the tests that work with crop
        // fields add it themselves.
        AddGameSystem<EffectSystem>();
        entities = Framework::MakeMonoGameSystem<GameEntitySystem>(false);
        const auto root = GO::MakeSceneNode("Root");
        entities->Startup(root, root, root, root, root, root);
        entities->Initialize();
        const auto home = MakeRef<DEZGameModeModel>();
        home->Startup(1);
        entities->SetupGameMode(home);
    }

    // Places a grass decoration. Its entity id comes from the counter, while netUID is the number
    // that the server knows it by and that move records and packets carry.
    Handle<StructureEntity> Placed(int netUID, const Vector3& pos) {
        const auto model = MakeRef<DecoModel>();
        model->_Startup(GameEntitySystem::MakeUID(), Framework::GetTable<Building_Table>()->GetDecoData(kGrassDeco));
        model->Initialize();
        model->net_Uid = netUID;
        return entities->CreateStructure(model, pos);
    }

    // The requests waiting in the queue, by type.
    template <class T>
    std::vector<Ref<T>> Queued() const {
        // Packets of other types cast to an empty reference and are passed over; the matches keep
        // the order of the queue.
        std::vector<Ref<T>> found;
        for (const auto& packet : network->packetQue) {
            if (const auto match = packet.As<T>()) found.push_back(match);
        }
        return found;
    }

    Handle<GameNetworkSystem> network = AddSystem<GameNetworkSystem, NetworkSystem>();
    Handle<GameEntitySystem> entities;
};

TEST_F(Placement, MovesGoOutTogetherWhenThePanelCloses) {
    const auto first = Placed(7, Vector3(1, 0, 1));
    const auto second = Placed(8, Vector3(2, 0, 2));
    entities->BuildingMultiMove(first);
    // The same structure is recorded twice on purpose: three calls for two structures still end in
    // a single packet.
    entities->BuildingMultiMove(first);
    entities->BuildingMultiMove(second);
    EXPECT_TRUE(Queued<BuildingMultiMoveSendPacket>().empty());
    entities->SendMultiMoveBuildingToServer();
    EXPECT_EQ(Queued<BuildingMultiMoveSendPacket>().size(), 1u);
    // Sending empties the lists, so a second close sends nothing.
    entities->SendMultiMoveBuildingToServer();
    EXPECT_EQ(Queued<BuildingMultiMoveSendPacket>().size(), 1u);
}

TEST_F(Placement, MovesThatFindNoPacketWaitForTheNextClose) {
    const auto moved = Placed(7, Vector3(1, 0, 1));
    entities->BuildingMultiMove(moved);
    // The working builder is set aside and a bare one takes its place. That one yields no move
    // packet, so the send fails with one logged fault.
    const auto builder = network->sendPacketBuilder;
    network->sendPacketBuilder = MakeRef<NetSendPacketBuilder>();
    entities->SendMultiMoveBuildingToServer();
    EXPECT_THAT(Log::TakeFaults(), testing::SizeIs(1));
    // The record must outlive the failed send. If the list were emptied before a packet is at
    // hand, the player's move would be lost.
    EXPECT_EQ(entities->PendingRecords().size(), 1u);
    network->sendPacketBuilder = builder;
    entities->SendMultiMoveBuildingToServer();
    EXPECT_EQ(Queued<BuildingMultiMoveSendPacket>().size(), 1u);
    EXPECT_TRUE(entities->PendingRecords().empty());
}

TEST_F(Placement, APreviewIsBoughtOnlyWithEnoughLifeAndThePriceGoesAtOnce) {
    // The grass costs 40 Life.
    UserDB()->account->SetUserLife(30);
    entities->SetTemporaryObject(Define_UI::eMenu::Shop_Sub_Deco, kGrassDeco, Vector3(0), true, 1);
    ASSERT_TRUE(entities->tempCreatedObject);
    // The last argument tells placing from discarding: false tries to buy the preview, true
    // further down throws it away.
    entities->OnTouchCreateObjectEvent({}, Vector3(2, 0, 3), 0, false);
    // Too little Life: the preview stays in the hand and nothing is asked.
    EXPECT_TRUE(entities->tempCreatedObject);
    EXPECT_TRUE(Queued<BuildingCreateReqSendPacket>().empty());
    EXPECT_EQ(UserDB()->account->userLife, 30);

    UserDB()->account->SetUserLife(100);
    entities->OnTouchCreateObjectEvent({}, Vector3(2, 0, 3), 0, false);
    EXPECT_FALSE(entities->tempCreatedObject);
    EXPECT_EQ(Queued<BuildingCreateReqSendPacket>().size(), 1u);
    // 100 less the price of 40 leaves 60. No reply has been delivered yet, so the price is taken
    // with the request and not with its answer.
    EXPECT_EQ(UserDB()->account->userLife, 60);

    // A discarded preview asks for nothing.
    entities->SetTemporaryObject(Define_UI::eMenu::Shop_Sub_Deco, kGrassDeco, Vector3(0), true, 1);
    entities->OnTouchCreateObjectEvent({}, Vector3(0), 0, true);
    EXPECT_FALSE(entities->tempCreatedObject);
    EXPECT_EQ(Queued<BuildingCreateReqSendPacket>().size(), 1u);
}

TEST_F(Placement, AnObjectStoredAfterItsMoveIsNoLongerSentAsMoved) {
    entities->BuildingMultiMove(Placed(7, Vector3(1, 0, 1)));
    entities->BuildingMultiMove(Placed(8, Vector3(2, 0, 2)));
    // Storing object 7 queues its own request and strikes its pending move. Otherwise the next
    // close would report a move of an object that is no longer on the field.
    entities->NetSendDeploy({}, {7}, 0);
    EXPECT_EQ(Queued<BuildingDeployReqSendPacket>().size(), 1u);
    std::vector<int> moved;
    for (const auto& record : entities->PendingRecords()) moved.push_back(record.buildinguid());
    EXPECT_THAT(moved, testing::ElementsAre(8));
}

TEST_F(Placement, AMoveRecordHoldsThousandthsAndACutRotation) {
    const auto structure = Placed(7, Vector3(1.25f, 0, -2));
    structure->GetBuildingModel()->rotY = 89.5f;
    entities->BuildingMultiMove(structure);
    ASSERT_EQ(entities->PendingRecords().size(), 1u);
    const auto& record = entities->PendingRecords().front();
    // Positions go out as whole thousandths, so 1.25 becomes 1250 and -2 becomes -2000. The
    // rotation loses its fraction: 89.5 becomes 89, not 90.
    EXPECT_EQ(record.posx(), 1250);
    EXPECT_EQ(record.posz(), -2000);
    EXPECT_EQ(record.rot(), 89);
}

TEST_F(Placement, AStructureThatStaysPutIsNotRecorded) {
    const auto still = Placed(9, Vector3(3, 0, 3));
    // The stored map data gets the same id, position and rotation as the structure. The position
    // is read from the node, so both sides agree even if placing had shifted it.
    UserDB()->user_MapDataModel->AddBuildingData(9, kGrassDeco, 1, 0, still->GetNode()->Position(), 0);
    entities->BuildingMultiMove(still);
    // The close is part of the check: without it the queue would be empty even if the move had
    // been recorded.
    entities->SendMultiMoveBuildingToServer();
    EXPECT_TRUE(Queued<BuildingMultiMoveSendPacket>().empty());
}

TEST_F(Placement, ACropFieldFollowsThePlantingAndTheHarvest) {
    AddGameSystem<HudSystem>();
    const auto field = [&](int netUID) {
        const auto model = MakeRef<FarmlandModel>();
        model->_Startup(GameEntitySystem::MakeUID(), Framework::GetTable<Building_Table>()->GetFarmlandData(1001, 1));
        model->Initialize();
        model->net_Uid = netUID;
        const auto entity = entities->CreateStructure(model, Vector3(0));
        // The state is set by hand, so that each later change is seen from a known start.
        entity->SetActiveBehaviourState(Actor::eState::FarmLandIdle);
        return entity;
    };
    const auto first = field(40);
    const auto second = field(41);

    // The field is named twice in this reply, once by the reply itself and once inside the
    // product, and both must carry its server id, 40.
    const auto planted = MakeRef<ReqCreateFarmlandProductionRecvPacket>();
    planted->buildingUID = 40;
    planted->addedProduct = MakeRef<Protocol::Farmland>();
    planted->addedProduct->set_buildinguid(40);
    planted->addedProduct->mutable_product()->set_itemid(5);
    Deliver(planted);
    EXPECT_EQ(first->ActiveState(), Actor::eState::FarmLandContruct);
    EXPECT_EQ(first->GetModel<FarmlandModel>()->net_FarmlandProduct->product().itemid(), 5);

    // Both fields are made ready for harvest, so that the reply, which names both, could move
    // either of them.
    for (const auto& each : {first, second}) each->SetActiveBehaviourState(Actor::eState::FarmLandHarvest);
    const auto harvested = MakeRef<ReqAcquireFarmlandProductionRecvPacket>();
    harvested->buildingUID = {40, 41};
    Deliver(harvested);
    // Only the first field of a harvest goes back to idle.
    EXPECT_EQ(first->ActiveState(), Actor::eState::FarmLandIdle);
    EXPECT_EQ(second->ActiveState(), Actor::eState::FarmLandHarvest);
}

// What a reply gives the player stays even when the object it speaks of has left the field meanwhile.
TEST_F(Placement, ARepliesGainsStayWhenItsObjectIsGone) {
    const auto planted = MakeRef<ReqCreateFarmlandProductionRecvPacket>();
    // No structure with the server id 77 was placed, so the handler finds nothing on the field and
    // can only update the player's data.
    planted->buildingUID = 77;
    planted->addedProduct = MakeRef<Protocol::Farmland>();
    planted->addedProduct->set_buildinguid(77);
    planted->addedProduct->mutable_product()->set_itemid(5);
    Deliver(planted);
    // This is a reference to the player's own list, which must have taken the new crop although no
    // field shows it.
    const auto& crops = UserDB()->user_ProductionModel->farmlandProductinList;
    ASSERT_EQ(crops.size(), 1u);
    EXPECT_EQ(crops.front()->buildinguid(), 77);

    const auto skinned = MakeRef<BuildingSetSkinRecvPacket>();
    // A fresh id that no entity bears stands for an object that has left the field.
    skinned->entityUID = GameEntitySystem::MakeUID();
    skinned->skinID = 3;
    Deliver(skinned);
    const auto unlocked = MakeRef<BuildingCreateRecvpacket>();
    // With this menu the reply to a creation reports an unlocked skin, which joins the same list
    // as a skin that was set.
    unlocked->menu = Define_UI::eMenu::UnlockBuilding;
    unlocked->entityUID = GameEntitySystem::MakeUID();
    unlocked->skinID = 4;
    Deliver(unlocked);
    // The list may hold other skins as well, so only the two gained here are looked for.
    EXPECT_THAT(UserDB()->user_MapDataModel->skinList, ::testing::IsSupersetOf({3, 4}));
}

TEST_F(Placement, AConfirmedMultiMoveSettlesItsStructures) {
    const auto moved = Placed(7, Vector3(1, 0, 1));
    // Only the node is moved, so it is the confirmed reply that has to carry the new place over
    // into the model.
    moved->GetNode()->SetPosition(Vector3(5, 0, 5));
    const auto reply = MakeRef<BuildingMultiMoveRecvPacket>();
    reply->structureEntitys = {moved};
    Deliver(reply);
    EXPECT_EQ(moved->GetModel()->pos, Vector3(5, 0, 5));
}

// The checks after the listeners, which end in the money bar, run only for a reply that somebody hears: the field
// hears these two although it makes nothing of them.
TEST_F(Placement, AFinishedBuildingAndAFinishedFactoryRunReachTheProgressChecks) {
    int checked = 0;
    // Each reply that gets as far as the checks raises one money bar event, so two replies must
    // count to 2.
    UIBus()->myEvent->Event_MoneyBarEvent.Add(this, [&] { ++checked; });
    Deliver(MakeRef<BuildingCompleteRecvPacket>());
    Deliver(MakeRef<ReqCompleteFactoryProductionRecvPacket>());
    EXPECT_EQ(checked, 2);
}

// The field's one reply handler takes the branch of the reply's class, and passes over a reply it only lets the checks
// count, a reply of a class it does not know and no reply at all.
TEST_F(Placement, TheReplyHandlerTakesTheBranchOfItsClassAndPassesOverTheRest) {
    const auto& crops = UserDB()->user_ProductionModel->farmlandProductinList;
    for (const Ref<NetRecvPacket>& passed :
         {Ref<NetRecvPacket>(MakeRef<BuildingCompleteRecvPacket>()),
          Ref<NetRecvPacket>(MakeRef<BuildingDeployRecvPacket>()), Ref<NetRecvPacket>()}) {
        // The handler is called directly, so that even an empty reference reaches it. It has to
        // test for one before it asks for the class.
        entities->OnEventNet_Result(passed);
    }
    EXPECT_TRUE(crops.empty());

    const auto planted = MakeRef<ReqCreateFarmlandProductionRecvPacket>();
    planted->buildingUID = 40;
    planted->addedProduct = MakeRef<Protocol::Farmland>();
    planted->addedProduct->set_buildinguid(40);
    // The same handler does act on a class it knows, which shows that the empty list above came
    // from passing over and not from a handler that does nothing.
    entities->OnEventNet_Result(planted);
    ASSERT_EQ(crops.size(), 1u);
    EXPECT_EQ(crops.front()->buildinguid(), 40);
}

TEST_F(Placement, ARefusedHarvestGivesTheCropBack) {
    AddGameSystem<HudSystem>();
    const auto model = MakeRef<FarmlandModel>();
    model->_Startup(GameEntitySystem::MakeUID(), Framework::GetTable<Building_Table>()->GetFarmlandData(1001, 1));
    model->Initialize();
    model->net_Uid = 40;
    // The model is filled by hand as a ripe field. The item 5 and the end time 77 serve as marks
    // that only a kept copy can bring back.
    model->currentCropID = 5;
    model->canHarvest = true;
    model->net_FarmlandProduct = MakeRef<Protocol::Farmland>();
    model->net_FarmlandProduct->mutable_product()->set_itemid(5);
    model->net_FarmlandProduct->mutable_product()->set_endtimeticks(77);
    const auto field = entities->CreateStructure(model, Vector3(0));
    field->SetActiveBehaviourState(Actor::eState::FarmLandHarvest);
    ASSERT_EQ(field->ActiveState(), Actor::eState::FarmLandHarvest);
    const auto widget = field->HudPart()->EnsureHud(0);
    ASSERT_TRUE(widget);

    // The harvest clears the crop at once, before the server has answered, and queues its request.
    widget->CropHarvest();
    EXPECT_EQ(model->currentCropID, 0);
    EXPECT_EQ(model->net_FarmlandProduct->product().itemid(), 0);
    const auto request = Queued<ReqAcquireFarmlandProductionSendPacket>();
    ASSERT_EQ(request.size(), 1u);
    // The refusal is played by running the action that the request carries. It has to restore the
    // crop id, the harvest flag and the whole product, end time included, since the tap has
    // already cleared the crop.
    request.front()->failureAction();
    EXPECT_EQ(model->currentCropID, 5);
    EXPECT_TRUE(model->canHarvest);
    EXPECT_EQ(model->net_FarmlandProduct->product().itemid(), 5);
    EXPECT_EQ(model->net_FarmlandProduct->product().endtimeticks(), 77);
}

}  // namespace
}  // namespace Game
