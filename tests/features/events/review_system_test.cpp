/*
 * Puts ReviewSystem under a virtual clock and reads the result back from the review document in
 * the client configuration. Each test sets the moment before it adds the system and asks for a
 * milestone. The milestone flags and the lastReview stamp live in that shared document, which both
 * tests reach through Document().
 */
#include <gmock/gmock.h>

#include "bootstrap/config/game_config.h"
#include "bootstrap/config/setting_data_model.h"
#include "features/events/review/review_system.h"
#include "platform/core/time.h"
#include "platform/text/date_time.h"
#include "tests/support/framework_fixture.h"

namespace Game {
namespace {

class ReviewQuestion : public FrameworkFixture {
protected:
    static void At(const std::string& moment) { Platform::Time::UseVirtualClock(DateTime::Parse(moment).Ticks()); }
    static ReviewDataModel& Document() { return *Framework::GetConfiguration<GameClientConfig>()->reviewDataModel; }
};

TEST_F(ReviewQuestion, EachMilestoneAsksOnceAndNoMoreThanOnceADay) {
    At("2030-01-31 10:00:00");
    const auto review = AddGameSystem<ReviewSystem>();
    // A fresh installation asked last in year 1.
    review->ShowReviewArea2();
    EXPECT_TRUE(Document().alreadyArea2);
    // The stamp is the end of the day, not 10:00:00, so the next question passes at 08:00:00 on
    // the following day, less than 24 hours later.
    EXPECT_EQ(Document().lastReview, DateTime::Parse("2030-01-31 23:59:59"));
    // The same day the other milestone waits, and may still ask later.
    review->ShowReviewArea3();
    EXPECT_FALSE(Document().alreadyArea3);

    At("2030-02-01 08:00:00");
    review->ShowReviewArea3();
    EXPECT_TRUE(Document().alreadyArea3);
    EXPECT_EQ(Document().lastReview, DateTime::Parse("2030-02-01 23:59:59"));
}

TEST_F(ReviewQuestion, AClockSetBackSilencesBothAndTheDocumentOutlastsTheSystem) {
    At("2030-03-10 12:00:00");
    AddGameSystem<ReviewSystem>()->ShowReviewArea2();
    At("2030-03-01 12:00:00");
    const auto review = AddGameSystem<ReviewSystem>();
    EXPECT_TRUE(Document().alreadyArea2);
    // The stamp reads 2030-03-10 23:59:59 while the clock says 2030-03-01, so the last question
    // lies in the future and area 3 has to wait.
    review->ShowReviewArea3();
    EXPECT_FALSE(Document().alreadyArea3);
}

}  // namespace
}  // namespace Game
