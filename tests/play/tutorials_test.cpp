#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/fx_table.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "features/events/tables/event_table.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/entities/fish_hud_part.h"
#include "features/fish/school/school_child.h"
#include "features/production/models/building_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tutorial/tutorial_popup_manager.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/edit/snapping_target.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/support/field_steps.h"
#include "tests/support/lessons.h"
#include "tests/support/player.h"
#include "tests/support/quest_steps.h"
#include "tests/support/screen_search.h"
#include "ui/fx/particles/effect_system.h"
#include "ui/fx/particles/particle_controller.h"
#include "ui/widgets/controls/nrvw_button.h"

namespace Testing {
namespace {

using namespace Game;

constexpr const char* kExpeditionLock = "UIFieldRootPageWindow/Btn_Expedition/Lock";

// The count of the first quest's reward that the quest window shows beside its Claim button.
Platform::Rect TheFirstRewardsCount(Player& player) {
    return Platform::Canvas::ScreenBounds(player.Find("UIQuestManageWindow/Reward0/Count"));
}

std::string Where(const Platform::Rect& rect) {
    return "(" + std::to_string(static_cast<int>(rect.x)) + "," + std::to_string(static_cast<int>(rect.y)) + " " +
           std::to_string(static_cast<int>(rect.width)) + "x" + std::to_string(static_cast<int>(rect.height)) + ")";
}

// The first quest's reward lesson, after its story: the box of each step that asks for a tap lies on the screen and
// leaves in sight the control that the step rings, the reward's count beside the Claim button, and the stone.
void ClaimTheFirstRewardWithWhatItNamesInSight(Player& player) {
    TellTheFirstChapter(player);
    const std::string size =
        std::to_string(Platform::Screen::Width()) + "x" + std::to_string(Platform::Screen::Height());
    const Platform::Rect screen{0, 0, static_cast<float>(Platform::Screen::Width()),
                                static_cast<float>(Platform::Screen::Height())};
    for (const int message : {506, 507, 508}) {
        TapTheLessonUntil(player, message, 30);
        player.WaitFor("UITutorialWindow/GuideBg", 10s);
        player.Wait(1.5s);
        const Platform::Rect box = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/GuideBg"));
        const std::string step = "message " + std::to_string(message) + " on " + size + ", the box at " + Where(box);
        EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max() - Vector2(1)))
            << "the box leaves the screen at " << step;
        const Platform::Rect ring = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/Square"));
        EXPECT_FALSE(box.Overlaps(ring)) << "the box covers the ringed control " << Where(ring) << " at " << step;
        if (message == 506) {
            const auto stone = FieldEntities()->FindEntityByType(eEntityType::Stone).As<ActorEntity>();
            const Platform::Rect body = BodyOnScreen(stone);
            EXPECT_FALSE(box.Overlaps(body)) << "the box covers the stone " << Where(body) << " at " << step;
            const Platform::Rect button = Platform::Canvas::ScreenBounds(player.Find(kMainQuestButton));
            EXPECT_FALSE(box.Overlaps(button)) << "the box covers the quest button " << Where(button) << " at " << step;
        } else {
            const Platform::Rect count = TheFirstRewardsCount(player);
            EXPECT_FALSE(box.Overlaps(count)) << "the box covers the reward's count " << Where(count) << " at " << step;
        }
        if (message == 507) {
            const Platform::Rect claim = Platform::Canvas::ScreenBounds(player.Find("UIQuestManageWindow/Claim"));
            EXPECT_FALSE(box.Overlaps(claim)) << "the box covers the Claim button " << Where(claim) << " at " << step;
            // The hand that points at Claim hangs inside the quest window's frame.
            const Platform::Rect frame =
                Platform::Canvas::ScreenBounds(player.Find("UIQuestManageWindow/UIRoot/Panel"));
            const Platform::Rect tip = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/Hand/Ring"));
            Platform::Rect hand = Platform::Canvas::ScreenBounds(
                player.Find("UITutorialWindow/Hand/One")->GetComponentInChildren<Platform::Text>()->GetNode());
            hand.height = std::max(0.0f, tip.Center().y - hand.y);
            EXPECT_TRUE(frame.Contains(hand.Min()) && frame.Contains(hand.Max() - Vector2(1)))
                << "the hand " << Where(hand) << " hangs out of the quest window's frame " << Where(frame) << " at "
                << step;
        }
        player.Screenshot("reward_lesson_" + std::to_string(message) + "_" + size);
    }
    ClaimTheFirstReward(player);
}

// After the lessons the camera stays where the last lesson took it, as the lessons' own camera moves leave it, with the
// stone to one side under the main screen's buttons; the stone's Life, and every other widget over the field, stands
// clear of them. The player brings the stone into view and taps it, and the tap on the stone's Create, where the player
// aims, calls up the recipes.
void CallTheNextFishFromTheStone(Player& player) {
    const auto stone = FieldEntities()->FindEntityByType(eEntityType::Stone).As<ActorEntity>();
    ASSERT_TRUE(stone);
    player.Wait(1s);
    ExpectTheFieldsWidgetsInSight(player, "after the lessons");
    player.Screenshot("the field after the lessons");
    TapTheFieldObject(player, stone->GetNode());
    player.WaitFor("UIStoneHudWindow/Slot_Fish", 10s);
    player.Screenshot("the stone's bar after the lessons");
    player.Tap("UIStoneHudWindow/Slot_Fish");
    player.WaitFor("UIRecipeSelectWindow", 10s);
    player.ExpectInStep();
}

TEST(PlayQuests, ANewPlayerPlaysTheWholeScenarioByMouseAlone) {
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    EXPECT_EQ(LessonMessage(), 101);
    WakeTheStone(player);
    MoveTheCamera(player);
    ClaimTheFirstRewardWithWhatItNamesInSight(player);
    RaiseTheFirstFish(player);
    // The field is free.
    player.WaitUntil("the main screen's buttons", [&] { return player.CanTap(kMainQuestButton); }, 20s);
    CallTheNextFishFromTheStone(player);
}

// On a phone's wider screen the frames, the Next areas and the texts still find the controls that they name.
TEST(PlayQuests, ANewPlayerPlaysTheWholeScenarioOnAPhonesScreen) {
    Platform::Screen::SetSize(2340, 1080);
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    WakeTheStone(player);
    MoveTheCamera(player);
    ClaimTheFirstRewardWithWhatItNamesInSight(player);
    RaiseTheFirstFish(player);
    player.WaitUntil("the main screen's buttons", [&] { return player.CanTap(kMainQuestButton); }, 20s);
    CallTheNextFishFromTheStone(player);
}

// The lesson greets the first fish while its birth has just ended and its window is up: a second after the point where
// a skip of the birth would land, not long after it.
TEST(PlayQuests, TheLessonGreetsTheNewFishAsItsBirthEnds) {
    Player player(Player::FreshDevice{});
    OpenTheFirstFish(player);
    player.WaitUntil("the lesson's greeting", [&] { return player.Sees("What a lovely fish!"); }, 7s);
    EXPECT_TRUE(player.IsShown("UISummonWindow/Landscape/Name"));
    player.Screenshot("the lesson greets the new fish");
    TapTheLessonUntil(player, 801, 60);
    WaitForTheReport(player, 7);
    player.ExpectInStep();
}

// Until the coral group's lesson lets the stone speak, its moods come and go without words: no bubble is drawn over
// the stone, neither an empty one nor one that has lost its words.
void SeeTheQuietStoneDrawNoEmptyBubble(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    WakeTheStone(player);
    MoveTheCamera(player);
    TellTheFirstChapter(player);
    const auto stone = FieldEntities()->FindEntityByType(eEntityType::Stone).As<ActorEntity>();
    const auto message = stone->HudPart().As<StoneHudPart>()->GetMessageHudPGUI();
    for (int look = 0; look < 400; ++look) {
        player.Wait(0.1s);
        const Platform::CanvasView view;
        const auto* bubble = view.Find(message->messageObject);
        if (!bubble || !IsVisible(*bubble)) continue;
        const auto* words = view.Find(message->message_TextU->GetNode());
        ASSERT_TRUE(words && IsVisible(*words)) << "an empty bubble over the stone after " << look / 10.0 << " s";
    }
    player.Screenshot("the quiet stone at " + std::to_string(width));
    player.ExpectInStep();
}

TEST(PlayQuests, TheQuietStoneDrawsNoEmptyBubble) {
    SeeTheQuietStoneDrawNoEmptyBubble(1280, 720);
}

TEST(PlayQuests, TheQuietStoneDrawsNoEmptyBubbleOnAPhonesScreen) {
    SeeTheQuietStoneDrawNoEmptyBubble(2340, 1080);
}

// Plays a new player's first lesson up to its taps on the sleeping stone, and gives the stone.
auto ToTheSleepingStone(Player& player) {
    StartAsANewPlayer(player);
    TapTheLessonUntil(player, 103);
    player.Wait(2s);
    return FieldEntities()->FindEntityByType(eEntityType::Stone).As<ActorEntity>();
}

// The first lesson darkens the sea around the stone and not over it, so that the stone and what each tap does to it
// show, on both screens.
TEST(PlayQuests, TheDarkOfTheFirstLessonLeavesTheStoneInItsLight) {
    for (const Vector2& size : {Vector2(1280, 720), Vector2(2340, 1080)}) {
        Platform::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Player player(Player::FreshDevice{});
        const auto stone = ToTheSleepingStone(player);
        const Vector2 onScreen(
            Platform::Camera::Main()->WorldToScreenPoint(stone->AttachPoint(ePosition::Center)->Position()));
        const Platform::Rect light = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/Light"));
        // The clear middle is a tenth of the picture across.
        EXPECT_LT(glm::distance(light.Center(), onScreen), light.height / 40) << size.x;
        player.Screenshot("the stone in its light at " + std::to_string(static_cast<int>(size.x)));
    }
}

// The bursts of bubbles that play now, where they are drawn.
std::vector<Handle<Node>> BubbleBursts() {
    constexpr int kWakeUpBurst = 10158;
    std::vector<Handle<Node>> bursts;
    for (const auto& effect : Effects()->GetNode()->GetComponentsInChildren<ParticleController>()) {
        const auto data = effect->userExtraData.Get<Ref<EffectData>>();
        if (data && data->id == kWakeUpBurst && effect->state == ParticleController::eState::Playing) {
            bursts.push_back(effect->GetNode());
        }
    }
    return bursts;
}

// How wide the stone's body is drawn.
float StoneWidthOnScreen(const Handle<ActorEntity>& stone) {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const auto& renderer : stone->GetNode()->GetComponentsInChildren<Platform::MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Platform::Bounds box = renderer->mesh->LocalBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 local = box.Min() + box.size * Vector3(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
            const float x = Platform::Camera::Main()->WorldToScreenPoint(renderer->GetNode()->TransformPoint(local)).x;
            low = std::min(low, x);
            high = std::max(high, x);
        }
    }
    return high - low;
}

// The dots under the sleeping stone's ring, one for each tap that it needs, and how many of them are lit: as many as
// the taps given.
std::pair<int, int> TheTapDots(Player& player) {
    const Platform::CanvasView view;
    std::pair<int, int> dots{0, 0};
    for (const auto& dot : player.Find("UITutorialWindow/TapsLeft")->ChildList()) {
        const auto* seen = view.Find(dot.get());
        if (!seen || !IsVisible(*seen)) continue;
        ++dots.first;
        const auto* light = view.Find(dot->Find("Lit"));
        if (light && IsVisible(*light)) ++dots.second;
    }
    return dots;
}

// Every tap on the sleeping stone shows on it, the taps that the lesson only takes in as well as the one that goes on:
// bubbles burst in front of the stone, inside its light, and the stone stirs, on both screens. Dots under the ring
// count the taps that the stone needs, lit one by one.
TEST(PlayQuests, EachTapOnTheSleepingStoneShowsOnIt) {
    for (const Vector2& size : {Vector2(1280, 720), Vector2(2340, 1080)}) {
        SCOPED_TRACE(size.x);
        Platform::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Player player(Player::FreshDevice{});
        const auto stone = ToTheSleepingStone(player);
        const Platform::Rect light = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/Light"));
        const Platform::Camera& camera = *Platform::Camera::Main();
        const float stoneDepth = camera.WorldToScreenPoint(stone->AttachPoint(ePosition::Center)->Position()).z;
        const float resting = StoneWidthOnScreen(stone);
        const int needed = GameConstant(eConstantType::Tutorial_Touch_Stone_Num1) + 1;
        EXPECT_EQ(TheTapDots(player), std::pair(needed, 0));
        const Platform::Rect ring = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/Circle"));
        const Platform::Rect dots = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/TapsLeft"));
        EXPECT_LT(dots.Max().y, ring.Center().y - ring.height / 2 + 1) << "the dots stand inside the ring";
        EXPECT_GT(dots.y, 0) << "the dots leave the screen";
        for (int tap = 1; tap <= 3; ++tap) {
            TapTheLesson(player);
            float widest = resting;
            for (int look = 0; look < 4; ++look) {
                player.Wait(0.1s);
                widest = std::max(widest, StoneWidthOnScreen(stone));
            }
            const auto bursts = BubbleBursts();
            ASSERT_EQ(bursts.size(), 1u) << "tap " << tap;
            const Vector3 burst = camera.WorldToScreenPoint(bursts.front()->Position());
            EXPECT_TRUE(light.Contains(Vector2(burst))) << "tap " << tap;
            // Nearer than the stone's middle, so that the stone does not hide it.
            EXPECT_LT(burst.z, stoneDepth - 1) << "tap " << tap;
            EXPECT_GT(widest, resting * 1.05f) << "tap " << tap;
            EXPECT_EQ(LessonMessage(), 103);
            EXPECT_EQ(TheTapDots(player), std::pair(needed, tap)) << "tap " << tap;
            player.Wait(1s);
        }
        player.Screenshot("a tap on the stone at " + std::to_string(static_cast<int>(size.x)));
    }
}

// A speech of two lines, and the dialogue that opens the first chapter, stand where they end from their first letter:
// neither grows as its text is typed or as the dialogue's Next button shows.
TEST(PlayQuests, ATypedTextsBoxKeepsItsSizeFromTheFirstLetter) {
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    TapTheLessonUntil(player, 102);
    const Platform::Rect typing = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/ScenarioBg"));
    player.Wait(5s);
    EXPECT_EQ(Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/ScenarioBg")), typing);

    WakeTheStone(player);
    MoveTheCamera(player);
    TapTheLessonUntil(player, 302);
    player.WaitFor("UIQuestDialog/TapArea", 30s);
    player.WaitUntil("the dialogue's first letters", [&] {
        return !player.Find("UIQuestDialog/Comment")->GetComponent<Platform::Text>()->GetText().empty();
    });
    const Platform::Rect panel = Platform::Canvas::ScreenBounds(player.Find("UIQuestDialog/Panel"));
    EXPECT_FALSE(player.IsShown("UIQuestDialog/Next"));
    player.Tap("UIQuestDialog/TapArea");
    player.WaitFor("UIQuestDialog/Next");
    EXPECT_EQ(Platform::Canvas::ScreenBounds(player.Find("UIQuestDialog/Panel")), panel);
    player.Screenshot("the chapter's dialogue typed out");
}

// The coral group that the lesson does not wake, which sleeps beside the stone.
Handle<ActorEntity> TheOtherCoralGroup() {
    constexpr int kTheOtherCoralGroup = 3001;
    for (const auto& actor : FieldEntities()->EntitiesOf<ActorEntity>(eEntityType::Building)) {
        const auto model = actor->GetModel<BuildingModel>();
        if (model && model->BuildingData() && model->BuildingData()->typeID == kTheOtherCoralGroup) return actor;
    }
    return nullptr;
}

// The first fish, sent to circle a spot from which the camera that follows it sees the coral group to wake at that
// point of the screen, as the fish may swim there of itself; and the time for the camera to come.
void SwimWhereTheCoralGroupLiesAt(Player& player, Vector2 onScreen,
                                  const Handle<ActorEntity>& group = TheCoralGroupToWake()) {
    const auto fish = FieldEntities()->FindFishEntity(UserHouse()->user_FishDataList.front()->fishUID);
    ASSERT_TRUE(fish && fish->schoolchild);
    const auto followed = FieldCamera()->FollowTarget();
    ASSERT_TRUE(followed && followed->IsChildOf(fish->GetNode())) << "the camera does not follow the fish";
    const auto centre = group->AttachPoint(ePosition::Center);
    const Vector3 spot = (centre ? centre : group->GetNode())->Position();
    // The camera keeps its place beside what it follows, so the fish goes as far as the spot must go to lie on the
    // ray through that point, at its own depth.
    const Platform::Ray ray = Platform::Camera::Main()->ScreenPointToRay(onScreen);
    const Vector3 onTheRay = ray.GetPoint((spot.y - ray.origin.y) / ray.direction.y);
    const Vector3 to = fish->GetNode()->Position() + (spot - onTheRay);
    fish->GetNode()->SetPosition(to);
    fish->schoolchild->SetCustomWaypoint(1, to, nullptr);
    player.Wait(3s);
}

// Where the speech stands on its own side of the screen, the foot, whether it stands there now or on the other side.
Platform::Rect TheSpeechAtItsFoot(Player& player) {
    Platform::Rect speech = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/ScenarioBg"));
    const float height = static_cast<float>(Platform::Screen::Height());
    if (speech.Center().y > height / 2) speech.y = height - speech.y - speech.height;
    return speech;
}

// The speech leaves the coral group in sight, where the group lies under the speech's own place.
void ExpectTheCoralGroupInSight(Player& player, const std::string& step,
                                const Handle<ActorEntity>& group = TheCoralGroupToWake()) {
    const Platform::Rect body = BodyOnScreen(group);
    ASSERT_TRUE(body.Overlaps(TheSpeechAtItsFoot(player))) << "the coral group lies clear of the speech's foot";
    ASSERT_TRUE(player.IsShown("UITutorialWindow/ScenarioBg")) << "no speech shows at " << step;
    const Platform::Rect speech = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/ScenarioBg"));
    EXPECT_FALSE(speech.Overlaps(body)) << "the speech covers the coral group at " << step;
    const Platform::Rect screen{0, 0, static_cast<float>(Platform::Screen::Width()),
                                static_cast<float>(Platform::Screen::Height())};
    EXPECT_TRUE(screen.Contains(speech.Min()) && screen.Contains(speech.Max() - Vector2(1)))
        << "the speech leaves the screen at " << step;
    // Standing at the top, it stands below the counters that hang there.
    for (const auto& counter : player.Find("UIUserDataWindow/UIRoot")->ChildList()) {
        if (!counter->IsActiveInHierarchy()) continue;
        EXPECT_FALSE(Platform::Canvas::ScreenBounds(counter.get()).Overlaps(speech))
            << "the speech " << Where(speech) << " covers " << counter->Name() << " at " << step;
    }
    player.Screenshot("the coral group low at " + step + " on " + std::to_string(Platform::Screen::Width()));
}

// Frame by frame while the speech is typed out, whenever the screen draws it, it does not cover the coral group.
void ExpectTheSpeechToLeaveTheGroupFromItsFirstFrame(Player& player, const std::string& step,
                                                     const Handle<ActorEntity>& group = TheCoralGroupToWake()) {
    constexpr int kFrames = 90;
    int drawn = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const Platform::CanvasView view;
        const auto* speech = view.Find(player.Find("UITutorialWindow/ScenarioBg"));
        if (speech && IsVisible(*speech)) {
            ++drawn;
            const Platform::Rect body = BodyOnScreen(group);
            const Platform::Rect at = speech->VisibleBounds();
            if (at.Overlaps(body)) {
                ADD_FAILURE() << "the speech " << Where(at) << " covers the coral group " << Where(body) << " at "
                              << step << ", in its frame " << drawn << " on the screen, on "
                              << Platform::Screen::Width();
                player.Screenshot("the speech over the coral group at " + step);
                return;
            }
        }
        player.Step();
    }
    EXPECT_GT(drawn, 0) << "no speech shows at " << step;
}

// The coral group's call to life, its lock and the words under it, stand whole on the screen, clear of the counters
// at its top.
void ExpectTheCallsWordsInSight(Player& player, const std::string& step) {
    const auto widget = TheCoralGroupToWake()->HudPart()->hud;
    ASSERT_TRUE(widget && widget->ActiveTextU && widget->ActiveTextU->GetNode()->IsActiveInHierarchy())
        << "the coral group shows no call to life at " << step;
    const Platform::Rect screen{0, 0, static_cast<float>(Platform::Screen::Width()),
                                static_cast<float>(Platform::Screen::Height())};
    const Platform::CanvasView view;
    for (const auto& [part, node] : {std::pair{"words", widget->ActiveTextU->GetNode()},
                                     std::pair{"lock", widget->IconActivatePointBtn->GetNode()}}) {
        const Platform::Rect bounds = Platform::Canvas::ScreenBounds(node);
        const auto* seen = view.Find(node);
        EXPECT_TRUE(seen && IsVisible(*seen)) << "the call's " << part << " are not drawn at " << step;
        EXPECT_TRUE(screen.Contains(bounds.Min()) && screen.Contains(bounds.Max() - Vector2(1)))
            << "the call's " << part << " " << Where(bounds) << " run off the screen at " << step;
        for (const auto& counter : player.Find("UIUserDataWindow/UIRoot")->ChildList()) {
            if (!counter->IsActiveInHierarchy()) continue;
            EXPECT_FALSE(Platform::Canvas::ScreenBounds(counter.get()).Overlaps(bounds))
                << "the call's " << part << " " << Where(bounds) << " lie under " << counter->Name() << " at " << step;
        }
    }
    player.Screenshot("the coral group's call at " + step + " on " + std::to_string(Platform::Screen::Width()));
}

// The coral group's call to life may come to lie where the speech's Next button stands, at the foot of the screen by
// its side: the call, its lock and its words, then stand clear of the button, whole on the screen.
void ExpectTheCallClearOfTheNextButton(Player& player, const std::string& step) {
    const auto widget = TheCoralGroupToWake()->HudPart()->hud;
    ASSERT_TRUE(widget && widget->ActiveTextU && widget->IconActivatePointBtn);
    const Handle<Node> lock = widget->IconActivatePointBtn->GetNode();
    const Platform::Rect next = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/GoOn/Continue"));
    // Where the lock hangs from the group, while it stands clear of everything.
    const auto centre = TheCoralGroupToWake()->AttachPoint(ePosition::Center);
    const auto group = [&] { return Vector2(Platform::Camera::Main()->WorldToScreenPoint(centre->Position())); };
    const Vector2 hang = Platform::Canvas::ScreenBounds(lock).Center() - group();
    // The camera follows the fish as it circles its spot, so each swim aims as far beside it as the last one missed.
    const Vector2 wanted = next.Center() - hang;
    Vector2 aim = wanted;
    for (int swim = 0; swim < 3 && glm::distance(group(), wanted) > 12; ++swim) {
        SwimWhereTheCoralGroupLiesAt(player, aim);
        aim += wanted - group();
    }
    ASSERT_LE(glm::distance(group(), wanted), 40) << "the swims did not bring the call under the Next button";
    const Platform::Rect screen{0, 0, static_cast<float>(Platform::Screen::Width()),
                                static_cast<float>(Platform::Screen::Height())};
    for (const auto& [part, node] : {std::pair{"words", widget->ActiveTextU->GetNode()}, std::pair{"lock", lock}}) {
        const Platform::Rect bounds = Platform::Canvas::ScreenBounds(node);
        EXPECT_FALSE(bounds.Overlaps(next)) << "the call's " << part << " " << Where(bounds)
                                            << " lie under the Next button " << Where(next) << " at " << step;
        EXPECT_TRUE(screen.Contains(bounds.Min()) && screen.Contains(bounds.Max() - Vector2(1)))
            << "the call's " << part << " " << Where(bounds) << " run off the screen at " << step;
    }
    EXPECT_TRUE(player.Sees("Tap to bring it to life")) << step;
    player.Screenshot("the coral group's call by the Next button on " + std::to_string(Platform::Screen::Width()));
}

// While the camera follows the swimming fish, the coral group that the last chapter speaks of first may come to lie
// low on the screen, where its speech stands; then the speech stands at the top and leaves the group in sight, whether
// the group came there while the speech stood or was there when it showed.
void PlayTheCoralGroupsFirstSpeechesWithTheGroupLow(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    WakeTheStone(player);
    MoveTheCamera(player);
    OpenTheFirstChapter(player);
    TapTheLessonUntil(player, 1101, 300);
    // Typed out, at its foot, over the field that the camera follows.
    player.Wait(3s);
    // The other coral group, which sleeps too and calls to be brought to life, is one that the speech speaks of as
    // well: where it comes to lie under the speech, the speech leaves it in sight.
    SwimWhereTheCoralGroupLiesAt(player, TheSpeechAtItsFoot(player).Center(), TheOtherCoralGroup());
    ExpectTheCoralGroupInSight(player, "message 1101 with the other group low", TheOtherCoralGroup());
    SwimWhereTheCoralGroupLiesAt(player, TheSpeechAtItsFoot(player).Center());
    ExpectTheCoralGroupInSight(player, "message 1101");
    // The next speech finds the group there as it shows: from its first frame on the screen, it leaves the group in
    // sight, and it does not jump from one side to the other while the group stays.
    TapTheLessonUntil(player, 1102, 4);
    ExpectTheSpeechToLeaveTheGroupFromItsFirstFrame(player, "message 1102");
    ExpectTheCoralGroupInSight(player, "message 1102");
    ExpectTheCallClearOfTheNextButton(player, "message 1102");
    // The group may also come to lie under the counters at the top, and its call to life with it; the call's words
    // then stand below the counters, whole on the screen.
    const Platform::Rect air = Platform::Canvas::ScreenBounds(player.Find("UIUserDataWindow/Btn_Air"));
    SwimWhereTheCoralGroupLiesAt(player, air.Center());
    ExpectTheCallsWordsInSight(player, "message 1102 with the group under the counters");
    // Once the camera has gone to the group, the lesson goes on as before.
    TapTheLessonUntil(player, 1104, 6);
    EXPECT_EQ(player.Text("UIBuildingWindow/Title"), "Rose Reef");
    player.ExpectInStep();
}

TEST(PlayQuests, TheCoralGroupsFirstSpeechesLeaveTheGroupInSightWhereverTheFishSwims) {
    PlayTheCoralGroupsFirstSpeechesWithTheGroupLow(1280, 720);
}

TEST(PlayQuests, TheCoralGroupsFirstSpeechesLeaveTheGroupInSightWhereverTheFishSwimsOnAPhonesScreen) {
    PlayTheCoralGroupsFirstSpeechesWithTheGroupLow(2340, 1080);
}

// A player who left during the AO chapter comes back to its first message, with the camera where it stood; at the
// next, which names the AO over the fish, the camera comes to the fish, and all the while it does, and after it, as
// the fish swims, the ring rings the AO and the hand's finger rests on it.
void PlayTheAOChapterAfterARestart(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Account().Tutorial(9).Fish(101, 2));
    player.LeaveTheTitle();
    player.WaitUntil("the AO lesson", [] { return IsLessonShown() && LessonMessage() == 1001; }, 60s);
    TapTheLessonUntil(player, 1002, 6);
    const auto fish = FieldEntities()->FindFishEntity(UserHouse()->user_FishDataList.front()->fishUID);
    const auto widget = fish->HudPart().As<FishHudPart>()->GetHudPGUI();
    ASSERT_TRUE(widget && widget->IconLayer);
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    for (int frame = 1; frame <= 24; ++frame) {
        player.Wait(0.125s);
        ASSERT_TRUE(player.IsShown("UITutorialWindow/Circle") && widget->IconLayer->IsActiveInHierarchy());
        const Platform::Rect icon = Platform::Canvas::ScreenBounds(widget->IconLayer);
        const Platform::Rect ring = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/Circle"));
        const Vector2 fingertip = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/Hand/Ring")).Center();
        const Platform::Rect next = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/NextBtn"));
        EXPECT_LE(glm::distance(ring.Center(), icon.Center()), icon.width / 4)
            << "the ring sits off the AO after " << frame * 0.125 << " s on " << size;
        EXPECT_TRUE(icon.Contains(fingertip))
            << "the finger points beside the AO after " << frame * 0.125 << " s on " << size;
        EXPECT_TRUE(next.Contains(icon.Center())) << "the AO lies beside the Next area on " << size;
        if (frame == 2 || frame == 24) player.Screenshot("the AO ringed after a restart on " + size);
    }
    // A tap on the AO takes it, and the lesson goes on.
    TapTheLessonUntil(player, 1101, 20);
    EXPECT_GT(player.server().Read(player.uid()).items().at(Game::ItemId::kAO), 0);
}

TEST(PlayQuests, AfterARestartInTheAOChapterTheRingStaysOnTheAO) {
    PlayTheAOChapterAfterARestart(1280, 720);
}

TEST(PlayQuests, AfterARestartInTheAOChapterTheRingStaysOnTheAOOnAPhonesScreen) {
    PlayTheAOChapterAfterARestart(2340, 1080);
}

// The AO lesson's last step starts the fish's wait to be touched again, with that fish's own time, also when the first
// fish of the player's list rests in the shelter.
TEST(PlayQuests, AfterTheAOLessonTheFishOnTheFieldWaitsItsOwnTimeToBeTouched) {
    Player player(Account().Tutorial(9).ShelteredFish(101, 2).Fish(101, 2).With([](Server::User& user) {
        // The sheltered fish could be touched at once; the one on the field only in an hour, and its AO comes later.
        user.save.mutable_fishes(0)->set_growthtime(user.now);
        user.save.mutable_fishes(1)->set_growthtime(user.now + Server::kHour);
        user.save.mutable_fishes(1)->set_acquiretime(user.now + 3 * Server::kHour);
    }));
    player.LeaveTheTitle();
    player.WaitUntil("the AO lesson", [] { return IsLessonShown() && LessonMessage() == 1001; }, 60s);
    TapTheLessonUntil(player, 1005, 20);
    const auto onField = UserHouse()->user_FishDataList.at(1);
    const auto fish = FieldEntities()->FindFishEntity(onField->fishUID);
    ASSERT_TRUE(fish);
    const auto asksToBeTouched = [&] {
        const auto widget = fish->HudPart().As<FishHudPart>()->GetHudPGUI();
        return widget && widget->IconLayer && widget->IconLayer->IsActiveInHierarchy();
    };
    player.Wait(4s);
    EXPECT_FALSE(asksToBeTouched()) << "the fish on the field asks to be touched an hour early";
    // And when its own hour has gone, it does.
    player.SkipTime(1h);
    player.WaitUntil("the fish on the field asks to be touched", asksToBeTouched, 10s);
    player.ExpectInStep();
}

// Sends the first fish where the icon over it floats at that point of the screen, as the camera stands, and lets it
// come there.
void SwimTheFishsIconTo(Player& player, Vector2 onScreen) {
    const auto fish = FieldEntities()->FindFishEntity(UserHouse()->user_FishDataList.front()->fishUID);
    ASSERT_TRUE(fish && fish->schoolchild);
    const auto top = fish->AttachPoint(ePosition::Top);
    const Vector3 spot = (top ? top : fish->GetNode())->Position();
    const Platform::Ray ray = Platform::Camera::Main()->ScreenPointToRay(onScreen);
    const Vector3 onTheRay = ray.GetPoint((spot.y - ray.origin.y) / ray.direction.y);
    const Vector3 to = fish->GetNode()->Position() + (onTheRay - spot);
    SwimTheFishTo(player, fish, to);
}

// A player who left after touching the fish once comes back to the level-up chapter with the camera where the field
// left it. The step that asks for the touch brings the camera to the fish, as it came there before, so that the fish
// and the icon over it stand clear of the counters, and the ring, the finger and the Next area keep to the fish as it
// swims, as they do before the restart.
void PlayTheFishTouchesAcrossARestart(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Account().Tutorial(7).Fish(101));
    player.LeaveTheTitle();
    player.WaitUntil("the happy fish lesson", [] { return IsLessonShown() && LessonMessage() == 801; }, 60s);
    TapTheLessonUntil(player, 901, 20);
    WaitForTheReport(player, 8);

    player.Restart();
    player.EnterTheGame();
    player.WaitUntil("the level-up lesson", [] { return IsLessonShown() && LessonMessage() == 901; }, 60s);
    const auto fish = FieldEntities()->FindFishEntity(UserHouse()->user_FishDataList.front()->fishUID);
    const auto widget = fish->HudPart().As<FishHudPart>()->GetHudPGUI();
    // Meanwhile the fish swims where the camera left the field, and the icon over it may come to the counters at the
    // top, which are drawn over the field: the icon then stands below them, whole.
    player.Wait(2s);
    for (const char* counter : {"UIUserDataWindow/Btn_Life", "UIUserDataWindow/Btn_Air"}) {
        const Platform::Rect under = Platform::Canvas::ScreenBounds(player.Find(counter));
        SwimTheFishsIconTo(player, under.Center());
        const auto top = fish->AttachPoint(ePosition::Top);
        const Vector2 hung(Platform::Camera::Main()->WorldToScreenPoint((top ? top : fish->GetNode())->Position()));
        ASSERT_TRUE(under.Contains(hung)) << "the fish did not come under " << counter;
        ASSERT_TRUE(widget && widget->IconLayer->IsActiveInHierarchy()) << "the fish shows no icon";
        const Platform::Rect icon = Platform::Canvas::ScreenBounds(widget->IconLayer);
        for (const auto& each : player.Find("UIUserDataWindow/UIRoot")->ChildList()) {
            if (!each->IsActiveInHierarchy()) continue;
            EXPECT_FALSE(Platform::Canvas::ScreenBounds(each.get()).Overlaps(icon))
                << "the fish's icon " << Where(icon) << " stands half hidden behind " << each->Name() << " on "
                << width;
        }
        const Platform::CanvasView view;
        const auto* seen = view.Find(widget->IconLayer);
        EXPECT_TRUE(seen && IsVisible(*seen)) << "the fish's icon is not seen on " << width;
        player.Screenshot("the fish's icon under " + std::string(counter) + " on " + std::to_string(width));
    }
    TapTheLessonUntil(player, 902, 6);
    player.Wait(1.5s);
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    for (int look = 1; look <= 12; ++look) {
        player.Wait(0.25s);
        const std::string step = "message 902 after a restart on " + size + ", " + std::to_string(look) + " looks on";
        ExpectTheRingOnTheFish(player, step);
        ASSERT_TRUE(widget && widget->IconLayer->IsActiveInHierarchy()) << "the fish's icon has gone at " << step;
        const Platform::Rect icon = Platform::Canvas::ScreenBounds(widget->IconLayer);
        for (const char* counter : {"UIUserDataWindow/Btn_Profile", "UIUserDataWindow/Btn_Air", "UIUserDataWindow/Exp",
                                    "UIUserDataWindow/Btn_Life"}) {
            if (!player.IsShown(counter)) continue;
            EXPECT_FALSE(Platform::Canvas::ScreenBounds(player.Find(counter)).Overlaps(icon))
                << "the fish's icon " << Where(icon) << " lies under " << counter << " at " << step;
        }
        if (look == 12) player.Screenshot("the fish ringed after a restart on " + size);
    }
    // The ring marks where a touch counts: one inside it, beside the fish and its icon, touches the fish as well.
    const Platform::Rect ring = Platform::Canvas::ScreenBounds(player.Find("UITutorialWindow/Circle"));
    const Platform::Rect icon = Platform::Canvas::ScreenBounds(widget->IconLayer);
    const Platform::Rect body = BodyOnScreen(fish);
    const Platform::Rect seen =
        Platform::Rect::FromCorners(glm::min(body.Min(), icon.Min()), glm::max(body.Max(), icon.Max()));
    Vector2 beside = ring.Center() + Vector2(0.4f * ring.width, 0);
    if (seen.Contains(beside)) beside = ring.Center() - Vector2(0.4f * ring.width, 0);
    ASSERT_FALSE(seen.Contains(beside)) << "no room in the ring beside the fish on " << size;
    player.TapAt(beside);
    player.Wait(3.5s);
    EXPECT_EQ(LessonMessage(), 903) << "a touch in the ring beside the fish, at " << beside.x << "," << beside.y
                                    << ", did nothing on " << size;
    TapTheLessonUntil(player, 1001, 20);
    WaitForTheReport(player, 9);
    player.ExpectInStep();
}

TEST(PlayQuests, AfterARestartTheFishTouchesRingTheFish) {
    PlayTheFishTouchesAcrossARestart(1280, 720);
}

TEST(PlayQuests, AfterARestartTheFishTouchesRingTheFishOnAPhonesScreen) {
    PlayTheFishTouchesAcrossARestart(2340, 1080);
}

TEST(PlayQuests, ARestartResumesAtTheFirstUnreportedChapter) {
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    WakeTheStone(player);
    TapTheLessonUntil(player, 202);
    const Vector2 centre = ScreenCentre();
    Teach(player, 202, [&] { player.DragBetween(centre + Vector2(0, 250), centre - Vector2(0, 250)); });
    EXPECT_EQ(LessonMessage(), 203);

    // The camera chapter was left half-way, so it starts again from its first message.
    player.Restart();
    player.EnterTheGame();
    player.WaitUntil("the lesson again", [] { return IsLessonShown() && LessonMessage() > 0; }, 60s);
    EXPECT_EQ(LessonMessage(), 201);
    MoveTheCamera(player);

    player.Restart();
    player.EnterTheGame();
    player.WaitUntil("the lesson again", [] { return IsLessonShown() && LessonMessage() > 0; }, 60s);
    EXPECT_EQ(LessonMessage(), 301);
}

TEST(PlayQuests, AFirstQuestClaimedOutsideTheLessonSkipsItsChapterAndTheFishIsMadeNext) {
    Player player(Account().Tutorial(4, 0).With([](Server::User& user) {
        user.save.mutable_main_quests()->mutable_quests(0)->set_count(1);
        user.save.mutable_main_quests()->mutable_quests(0)->set_rewarded(true);
    }));
    player.LeaveTheTitle();
    player.WaitUntil("the fish lesson", [] { return IsLessonShown() && LessonMessage() == 601; }, 60s);
    WaitForTheReport(player, 5);
    TapTheLessonUntil(player, 605, 20);
}

// The first quest's reward waits in its window, under the lesson, until the lesson closes it: meanwhile the client
// shows the experience of before, and then the server's.
TEST(PlayQuests, TheFirstQuestsRewardIsHeldInItsWindowUntilTheLessonClosesIt) {
    Player player(Account().Tutorial(4, 0).With(
        [](Server::User& user) { user.save.mutable_main_quests()->mutable_quests(0)->set_count(1); }));
    player.LeaveTheTitle();
    player.WaitUntil("the reward lesson", [] { return IsLessonShown() && LessonMessage() == 501; }, 60s);
    TapTheLessonUntil(player, 508);
    player.WaitFor("UIItemresultWindow/Next", 10s);
    ASSERT_TRUE(player.server().Read(player.uid()).main_quests().quests(0).rewarded());
    EXPECT_EQ(UserDB()->account->userExp, 0);
    player.ExpectInStep();
    TapTheLessonUntil(player, 601, 20);
    player.WaitUntilGone("UIItemresultWindow");
    EXPECT_EQ(UserDB()->account->userExp, player.server().Read(player.uid()).exp());
    player.ExpectInStep();
}

// The quest before a lesson is done but not claimed, the chapter's other quests are claimed, and the lesson has not
// been played.
Account BeforeTheLessonsQuest(eTutoTriggerType lesson, int chapter, int quest, int count = 1) {
    constexpr int kAllLessons = 0b11111110;
    return Account()
        .Tutorial(11, kAllLessons & ~(1 << static_cast<int>(lesson)))
        .Chapter(chapter)
        .With([quest, count](Server::User& user) {
            for (auto& progress : *user.save.mutable_main_quests()->mutable_quests()) {
                if (progress.id() == quest) {
                    progress.set_count(count);
                } else {
                    progress.set_rewarded(true);
                }
            }
        });
}

TEST(PlayQuests, TheCropFieldsLessonOpensTheFieldAndPlantsByDragging) {
    Player player(BeforeTheLessonsQuest(eTutoTriggerType::TutoFactory, 2, 203).StoneLevel(2));
    player.LeaveTheTitle();
    ClaimOnTheField(player);
    player.WaitUntil("the crop field's lesson", [] { return IsLessonShown() && LessonMessage() > 0; }, 30s);
    PlayTheCropFieldLesson(player);

    // It does not come back.
    player.Restart();
    player.EnterTheGame();
    player.Wait(5s);
    EXPECT_FALSE(IsLessonShown());
}

void PlayAFishAtLevelThreeToTheFirstExpedition() {
    constexpr int kAllLessonsButTheExpeditions = 0b11100110;
    Player player(Account().Tutorial(11, kAllLessonsButTheExpeditions).Fish(101, 3));
    player.LeaveTheTitle();
    // Back on the field with no window open, the lesson begins.
    player.WaitUntil("the quest button", [&] { return player.CanTap(kMainQuestButton); }, 60s);
    EXPECT_TRUE(player.IsShown(kExpeditionLock));
    player.Screenshot("voyage_locked");
    player.Tap(kMainQuestButton);
    player.WaitFor("UIQuestManageWindow/Close");
    player.Tap("UIQuestManageWindow/Close");
    player.WaitUntil("the expedition lesson", [] { return IsLessonShown() && LessonMessage() > 0; }, 30s);
    PlayTheExpeditionLessons(player);
}

TEST(PlayQuests, AFishAtLevelThreeLeadsToTheFirstExpedition) {
    PlayAFishAtLevelThreeToTheFirstExpedition();
}

// On a phone's wider screen the hand points at the Voyage button from above, as on the narrower one.
TEST(PlayQuests, AFishAtLevelThreeLeadsToTheFirstExpeditionOnAPhonesScreen) {
    Platform::Screen::SetSize(2340, 1080);
    PlayAFishAtLevelThreeToTheFirstExpedition();
}

TEST(PlayQuests, TheSecondAreasLessonShowsWhatOpeningItNeeds) {
    Player player(BeforeTheLessonsQuest(eTutoTriggerType::TutoExpand, 4, 403));
    player.LeaveTheTitle();
    ClaimOnTheField(player);
    player.WaitUntil("the second area's lesson", [] { return IsLessonShown() && LessonMessage() > 0; }, 30s);
    // The quest's experience raises the level, whose notice comes before the lesson goes on.
    player.WaitFor("UILevelupPopup/Confirm");
    PlayTheExpandLesson(player);
}

void PlayTheBoxLessonFromTheQuest() {
    Player player(BeforeTheLessonsQuest(eTutoTriggerType::TutoETCGet, 2, 202).Fish(101).Fish(102));
    player.LeaveTheTitle();
    ClaimOnTheField(player);
    player.WaitUntil("the box lesson", [] { return IsLessonShown() && LessonMessage() > 0; }, 30s);
    PlayTheBoxLesson(player);
}

TEST(PlayQuests, TheBoxLessonOpensTheFreeBoxAndLeadsToTheFishBot) {
    PlayTheBoxLessonFromTheQuest();
}

// On a phone's wider screen the hand points at the fish bots' button from above, as on the narrower one.
TEST(PlayQuests, TheBoxLessonOpensTheFreeBoxAndLeadsToTheFishBotOnAPhonesScreen) {
    Platform::Screen::SetSize(2340, 1080);
    PlayTheBoxLessonFromTheQuest();
}

Account BeforeTheDecorationLessons() {
    constexpr int kBothDecorationLessons = 1 << 6 | 1 << 7;
    return BeforeTheLessonsQuest(eTutoTriggerType::TutoDecoPlace, 3, 302, 30)
        .Tutorial(11, 0b11111110 & ~kBothDecorationLessons)
        .Life(500);
}

// Claims the quest whose level starts the decoration lessons, and plays them as far as the Toys tab.
void ComeToTheToysTab(Player& player) {
    ClaimOnTheField(player);
    player.WaitUntil("the decoration lesson", [] { return IsLessonShown() && LessonMessage() > 0; }, 30s);
    player.WaitFor("UILevelupPopup/Confirm");
    PlayTheDecorationLessonsUntilTheToysTab(player);
}

constexpr const char* kEventTab = "UIObjectShopWindow/Tap_EvDeco";

TEST(PlayQuests, TheDecorationLessonsPlaceADecorationAndTellWhatItDoes) {
    Player player(BeforeTheDecorationLessons());
    player.LeaveTheTitle();
    const int buildings = player.server().Read(player.uid()).buildings_size();
    ComeToTheToysTab(player);
    // The sample world's festival runs, so its tab shows beside Toys.
    EXPECT_TRUE(player.IsShown(kEventTab));
    PlayTheDecorationLessonsFromTheToysTab(player);
    const auto save = player.server().Read(player.uid());
    EXPECT_EQ(save.buildings_size(), buildings + 1);
    player.ExpectInStep();
}

// The decoration shop shows its event tab only while a decoration event runs, and the lesson still frames Toys.
TEST(PlayQuests, TheDecorationLessonFindsTheToysTabOnceTheDecorationEventHasEnded) {
    Player player(BeforeTheDecorationLessons());
    player.LeaveTheTitle();
    // In this world the festival's decorations end within the hour.
    for (const auto& [id, event] : Framework::GetTable<EventTable>()->eventDecoContainer)
        event->Evnet_Day_End = DateTime(ServerNow()).AddHours(1);
    player.SkipTime(2h);
    ComeToTheToysTab(player);
    EXPECT_FALSE(player.IsShown(kEventTab));
    PlayTheDecorationLessonsFromTheToysTab(player);
}

// The held decoration floats above the finger (taken a little inside the screen's edges, as the field takes it) and
// above the edit panel.
void ExpectTheDecorationOverTheFinger(Player& player, const std::string& when) {
    SCOPED_TRACE(when);
    const Handle<SnappingTarget> snapping = Snapping();
    ASSERT_TRUE(snapping && snapping->currentGrabEntity);
    const Vector3 held = Platform::Camera::Main()->WorldToScreenPoint(snapping->gridObj->Position());
    const Vector2 size(static_cast<float>(Platform::Screen::Width()), static_cast<float>(Platform::Screen::Height()));
    const Vector2 finger =
        glm::clamp(Platform::Input::PointerPosition(), Vector2(0.2f, 0.2f) * size, Vector2(0.8f, 0.7f) * size);
    constexpr float kNear = 40;
    EXPECT_NEAR(held.x, finger.x, kNear);
    EXPECT_THAT(held.y,
                testing::AllOf(testing::Ge(finger.y + kNear), testing::Le(finger.y + snapping->uiDistance + kNear)));
    EXPECT_GT(held.y, Platform::Canvas::ScreenBounds(player.Find("UIEditPanelWindow/Confirm")).Max().y);
}

// A window's mouse jumps from point to point and rests in between, and the shop closes under it as the decoration is
// handed to the field.
TEST(PlayQuests, ADecorationHeldOutOfTheShopByAMouseStaysOverItWhileItRests) {
    Player player(BeforeTheDecorationLessons());
    player.LeaveTheTitle();
    const int buildings = player.server().Read(player.uid()).buildings_size();
    ComeToTheToysTab(player);
    TapTheLessonUntil(player, 1707, 30);
    player.Wait(2s);
    const Vector2 cell = Platform::Canvas::ScreenBounds(ShopCellNamed(player)).Center();
    player.PressAt(cell);
    player.MoveTo(cell + Vector2(250, 200), 0s);
    player.WaitFor("UIEditPanelWindow/Confirm");
    player.Wait(1s);
    ExpectTheDecorationOverTheFinger(player, "out of the shop");
    player.MoveTo(cell + Vector2(450, 180), 0s);
    player.Wait(1s);
    ExpectTheDecorationOverTheFinger(player, "moved on");
    player.Release();
    ExpectTheDecorationOverTheFinger(player, "let go");
    player.Tap("UIEditPanelWindow/Confirm");
    player.WaitUntil("the placed decoration",
                     [&] { return player.server().Read(player.uid()).buildings_size() > buildings; });
}

}  // namespace
}  // namespace Testing
