/*
 * Checks the base types that other code rests on: handles that notice the death of their object,
 * handler lists, lists of mixed values, and rotations. A small listener records what it hears, so
 * that the order and number of deliveries can be compared.
 */
#include <gmock/gmock.h>

#include "platform/core/action.h"
#include "platform/core/math.h"
#include "platform/core/values.h"

namespace Platform {
namespace {

using testing::ElementsAre;

struct Listener : Object {
    void Hear(int value) { heard.push_back(value); }
    void Notice() { heard.push_back(-1); }
    std::vector<int> heard;
};

TEST(Handles, GoEmptyWithTheirObjectAndThenThrow) {
    Ref<Listener> listener = MakeRef<Listener>();
    const Handle<Listener> handle = listener;
    const Handle<Object> base = handle;
    EXPECT_EQ(base.As<Listener>(), handle);
    EXPECT_EQ(RefTo(handle.Get()), listener);

    // This was the last reference, so the object dies here and every handle to it turns empty.
    // Using an empty handle or Ref throws.
    listener = nullptr;
    EXPECT_FALSE(handle);
    EXPECT_TRUE(base == nullptr);
    EXPECT_THROW(handle->Notice(), Error);
    EXPECT_THROW(listener->Notice(), Error);
}

TEST(Handlers, AcceptDuplicatesAndRemoveTheLastEqualOne) {
    Listener listener;
    Handlers<int> handlers;
    handlers.Add(&listener, &Listener::Hear);
    handlers.Add(&listener, &Listener::Notice);
    handlers.Add(&listener, &Listener::Hear);
    handlers.Remove(&listener, &Listener::Hear);
    // Had the first Hear been removed instead of the last, the record would read -1, 7. Notice
    // takes no argument, so the value is dropped for it.
    handlers(7);
    EXPECT_THAT(listener.heard, ElementsAre(7, -1));
}

TEST(Handlers, DeliverFromASnapshotButNeverToTheDead) {
    Listener first, removed, added;
    Ref<Listener> doomed = MakeRef<Listener>();
    Handlers<int> handlers;
    // Runs first and changes the list during delivery. The removed listener still hears the 1 and
    // the added one does not, but the handler whose owner has just died is skipped.
    handlers.Add(&first, [&] {
        handlers.Remove(&removed, &Listener::Hear);
        handlers.Add(&added, &Listener::Hear);
        doomed = nullptr;
    });
    handlers.Add(&removed, &Listener::Hear);
    handlers.Add(doomed, [] { ADD_FAILURE() << "its owner has died"; });
    handlers(1);
    EXPECT_THAT(removed.heard, ElementsAre(1));
    EXPECT_THAT(added.heard, ElementsAre());
}

TEST(Values, GiveBackWhatWentIn) {
    enum class eTide { Low, High };
    struct Row {
        int id = 4;
    };
    struct SpecialRow : Row {};
    const Ref<Object> listener = MakeRef<Listener>();
    const Values values{3, eTide::High, "kelp", nullptr, MakeRef<SpecialRow>(), listener, std::vector{1, 2}, true};

    EXPECT_EQ(values.Get<int64_t>(0), 3);
    EXPECT_EQ(values.Get<eTide>(1), eTide::High);
    EXPECT_EQ(values.Get<std::string>(2), "kelp");
    // A null counts as absent, yet reads as an empty Ref without throwing.
    EXPECT_FALSE(values.Has(3));
    EXPECT_FALSE(values.Get<Ref<Row>>(3));
    EXPECT_EQ(values.Get<Ref<Row>>(4)->id, 4);
    EXPECT_EQ(values.Get<Ref<Listener>>(5), listener);
    EXPECT_THAT(values.Get<std::vector<int>>(6), ElementsAre(1, 2));
    EXPECT_TRUE(values.Get<bool>(7));
    // The indices end at 7, so 8 gives the fallback here and throws with Get below, as a wrong
    // type does.
    EXPECT_EQ(values.GetOr(8, 9), 9);
    EXPECT_THROW(values.Get<int>(2), Error);
    EXPECT_THROW(values.Get<int>(8), Error);
}

TEST(Rotations, AreLeftHandedAndReadBackFromZeroTo360) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // Negative angles come back as 360 + angle: -30 as 330 and -45 as 315.
    EXPECT_LT(Distance(ToEuler(Euler(-30, -45, 10)), Vector3(330, 315, 10)), 1e-3f);
    // Looking straight down, yaw and roll turn about the same axis, so reading the angles back is
    // less exact and the tolerance wider.
    EXPECT_LT(Distance(ToEuler(Euler(90, 40, 0)), Vector3(90, 40, 0)), 0.1f);
    EXPECT_LT(Distance(ToEuler(LookRotation({-1, 0, 0})), Vector3(0, 270, 0)), 1e-3f);
}

}  // namespace
}  // namespace Platform
