/*
 * Checks that a ReplyListener passes delivered packets to its owner's methods by packet class, and
 * that it stops on StopAll or when the owner is destroyed.
 */
#include "net/reply_listener.h"

#include "packets/building_packets.h"
#include "packets/fish_packets.h"
#include "tests/support/network_fixture.h"
#include "tests/support/replies.h"

namespace Game {
namespace {

// Owns its ReplyListener as a member, so the two end together. The handlers take their packet in
// different forms, as a Ref, as a plain reference, as the base class and through a static function
// that is given the owner, and each leaves a word in the shared text.
struct Hearer : Object {
    void OnFish(const Ref<FishListRecvPacket>&) { heard += "fish "; }
    void OnBuildings(const BuildingListRecvpacket&) { heard += "buildings "; }
    void OnAny(const Ref<NetRecvPacket>&) { heard += "any "; }
    static void OnFishToo(Hearer& self, const FishListRecvPacket&) { self.heard += "too "; }

    std::string heard;
    ReplyListener replies;
};

using ReplyListening = NetworkFixture;

TEST_F(ReplyListening, EachMethodHearsItsOwnClassInTheOrderOfTheLatestListening) {
    Hearer hearer;
    hearer.replies.Listen(&hearer, &Hearer::OnFish);
    hearer.replies.Listen(&hearer, &Hearer::OnFishToo);
    hearer.replies.Listen(&hearer, &Hearer::OnBuildings);
    // OnAny takes the base class, which does not say what to listen for, so the packet class is
    // named here.
    hearer.replies.Listen<BuildingListRecvpacket>(&hearer, &Hearer::OnAny);
    // Listening again with a method moves it behind the others, and adds it no second time.
    hearer.replies.Listen(&hearer, &Hearer::OnFish);

    // OnFish was listened to again last, so this packet writes "too " before "fish ".
    Deliver(MakeRef<FishListRecvPacket>());
    Deliver(MakeRef<BuildingListRecvpacket>());
    EXPECT_EQ(hearer.heard, "too fish buildings any ");

    hearer.replies.StopAll();
    Deliver(MakeRef<FishListRecvPacket>());
    EXPECT_EQ(hearer.heard, "too fish buildings any ");
}

TEST_F(ReplyListening, TheListenersEndWithTheirOwner) {
    std::string heard;
    {
        Hearer hearer;
        hearer.replies.Listen(&hearer, &Hearer::OnFish);
        // This listening names no method, so the building packet delivered below adds nothing to
        // the text.
        hearer.replies.ListenForChecks<BuildingListRecvpacket>(&hearer);
        Deliver(MakeRef<FishListRecvPacket>());
        Deliver(MakeRef<BuildingListRecvpacket>());
        // The text is copied out because the Hearer is gone after this block.
        heard = hearer.heard;
    }
    EXPECT_EQ(heard, "fish ");
    // No listener may be left here, as a call would reach a destroyed Hearer.
    Deliver(MakeRef<FishListRecvPacket>());
}

}  // namespace
}  // namespace Game
