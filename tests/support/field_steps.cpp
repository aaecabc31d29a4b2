/*
 * Drives the field as a player would, by taps, drags and waits, and looks at what the field draws.
 * Most steps poll: the condition given to WaitUntil also taps away whatever window is in the way,
 * and holds once the wanted control can be tapped. ComeBackToTheField handles the windows of a
 * return and SettleOnTheField those that come during play. The shop steps follow one another:
 * ShopCellNamed finds a cell, DragOutOfTheShop takes it to the field, and LeaveTheShop closes what
 * that opened.
 */
#include "tests/support/field_steps.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>
#include "features/shop/windows/object/ui_object_shop_window.h"
#include "field/map/picking/field_picking_controller.h"

#include "field/entities/actor/actor_entity.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/framework.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_view.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "server/local_server.h"
#include "server/model/user.h"
#include "tests/support/lessons.h"
#include "tests/support/screen_search.h"
#include "ui/widgets/controls/nrvw_button.h"

namespace Testing {
namespace {

using Platform::Rect;

constexpr int kDaysInAMonth = 31;

// Takes today's reward from the calendar, if it is still to take, and closes it.
void TakeTodaysReward(Player& player) {
    for (int day = 1; day <= kDaysInAMonth; ++day) {
        const std::string cell = "UICalendarWindow/Day" + std::to_string(day);
        // Only a day with a visible Today mark is tapped. If no day has one, the loop runs out and
        // just the closing tap is left.
        if (!player.IsShown(cell + "/Today")) continue;
        player.Tap(cell);
        TakeTheRewards(player);
        break;
    }
    player.Tap("UICalendarWindow/Close");
    player.WaitUntilGone("UICalendarWindow");
}

// The parts of a widget over a field object that a person looks for.
std::vector<Handle<Node>> WidgetsParts(const Handle<Game::Hud_PGUI>& widget) {
    if (!widget) return {};
    // The button and the text are components, so their nodes are taken: the canvas items are
    // compared by node.
    return {widget->IconLayer, widget->IconActivatePointBtn ? widget->IconActivatePointBtn->GetNode() : nullptr,
            widget->ActiveTextU ? widget->ActiveTextU->GetNode() : nullptr};
}

std::string Where(const Rect& rect) {
    return "(" + std::to_string(static_cast<int>(rect.x)) + "," + std::to_string(static_cast<int>(rect.y)) + " " +
           std::to_string(static_cast<int>(rect.width)) + "x" + std::to_string(static_cast<int>(rect.height)) + ")";
}

}  // namespace

// Goes through every widget and records a failure for each covered part without stopping, so one
// run lists them all. A part that is not drawn is passed over, so this does not prove that a
// widget is shown.
void ExpectTheFieldsWidgetsInSight(Player& player, const std::string& when) {
    const Platform::CanvasView view;
    const auto& items = view.Items();
    const Handle<Node> page = player.Find("UIFieldRootPageWindow");
    const float screen = static_cast<float>(Platform::Screen::Width()) * static_cast<float>(Platform::Screen::Height());
    const auto entities = Game::FieldEntities();
    for (const auto kind : {Game::eEntityType::Stone, Game::eEntityType::Building, Game::eEntityType::Fish,
                            Game::eEntityType::Pollution, Game::eEntityType::GiftBox}) {
        for (const auto& actor : entities->EntitiesOf<Game::ActorEntity>(kind)) {
            const auto hudPart = actor->HudPart();
            if (!hudPart) continue;
            // Either widget may be null, which gives an empty list of parts.
            for (const auto& widget : {hudPart->hud, hudPart->sechud}) {
                for (const Handle<Node>& part : WidgetsParts(widget)) {
                    const auto seen = std::ranges::find_if(
                        items, [&](const auto& item) { return item.node == part && IsVisible(item); });
                    if (seen == items.end()) continue;
                    const Rect bounds = seen->VisibleBounds();
                    // What the screen draws over it afterwards, of the main screen.
                    for (auto over = seen + 1; over != items.end(); ++over) {
                        if (!IsVisible(*over) || !over->node->IsChildOf(page) ||
                            !over->node->GetComponent<Platform::Graphic>()) {
                            continue;
                        }
                        const Rect cover = over->VisibleBounds();
                        // A graphic of more than a quarter of the screen's area is not held to be
                        // a cover. On 1280 x 720 the limit is 230400, so one of 640 x 400 is
                        // passed over and one of 300 x 100 counts.
                        if (cover.width * cover.height > screen / 4 || !cover.Overlaps(bounds)) continue;
                        ADD_FAILURE() << part->Path() << " " << Where(bounds) << " lies under " << over->node->Path()
                                      << " " << Where(cover) << " " << when << " on " << Platform::Screen::Width()
                                      << " x " << Platform::Screen::Height();
                        // The first cover is enough: one failure for each part.
                        break;
                    }
                }
            }
        }
    }
}

// Tries the object from where the view stands and then from four places around it, and throws if
// none gives a point that the field picks. The view stays where the last drag left it, so a caller
// must not rely on the old one.
void TapTheFieldObject(Player& player, const Handle<Node>& node) {
    player.BringIntoView(node);
    const auto picking = Node::FindComponent<Game::FieldPickingController>();
    if (!picking) throw std::runtime_error("The field picks nothing: it has no picking controller");
    const auto picks = [&](Vector2 screen) {
        const auto picked = picking->PickAt(screen);
        // The pick may return a child of the object, so anything below the node counts.
        return picked && picked->GetNode()->IsChildOf(node);
    };
    // A larger neighbour in front can hide all of it from one spot; from a little aside the view passes it.
    const Vector2 centre(Platform::Screen::Width() / 2.0f, Platform::Screen::Height() / 2.0f);
    const float aside = Platform::Screen::Height() / 4.0f;
    Vector2 moved(0);
    for (const Vector2& view :
         {Vector2(0), Vector2(aside, 0), Vector2(-aside, 0), Vector2(0, aside), Vector2(0, -aside)}) {
        if (view != moved) {
            // Each place is measured from the first view, so the drag is the difference from the
            // last one. On a screen 720 high, aside is 180, and going from 180 to -180 takes a
            // drag of -360.
            player.DragBetween(centre, centre + view - moved, 0.5s);
            player.Wait(1s);
            moved = view;
        }
        // The position is projected anew in each round, because the drag has moved the object on
        // the screen.
        if (player.TapWhere(Vector2(Platform::Camera::Main()->WorldToScreenPoint(node->Position())), picks)) return;
    }
    player.Screenshot("failure");
    throw std::runtime_error("No point near " + node->Path() + " picks it, from here or a little aside");
}

void ComeBackToTheField(Player& player) {
    player.WaitFor("UITitleTouchStartWindow/Touch", 60s);
    player.Tap("UITitleTouchStartWindow/Touch");
    player.WaitUntil(
        "the main buttons",
        [&] {
            if (player.CanTap("UIConfirmWindow/Ad")) player.Tap("UIConfirmWindow/Ad");
            // A reef with a fish bot first shows what the bots gathered while the game was closed; the day's
            // calendar comes after it.
            if (player.CanTap("UILogoutHarvestWindow/Ok")) {
                player.Tap("UILogoutHarvestWindow/Ok");
                player.WaitUntilGone("UILogoutHarvestWindow");
                player.Wait(2s);
                // Ends this round even if the main buttons can already be tapped, since the
                // calendar may still be on its way.
                return false;
            }
            // While the confirm window is up, the calendar is left alone: its question is answered
            // first, in a round of its own.
            if (player.CanTap("UICalendarWindow/Close") && !player.IsShown("UIConfirmWindow")) {
                player.Wait(1s);
                TakeTodaysReward(player);
            }
            return player.CanTap(kTouchLock);
        },
        60s);
}

void SettleOnTheField(Player& player) {
    player.WaitUntil(
        "the main buttons",
        [&] {
            // A lesson is played to its end inside the condition, before the other windows are
            // looked at.
            if (IsLessonShown()) PlayTheLessonThatOpens(player);
            for (const char* answer :
                 {"UILevelupPopup/Confirm", "UIItemresultWindow/Next", "UIGettingRecipeWindow/Ok",
                  "UIQuestDialog/TapArea", "UITrigerBannerPopup/Close", "UIExpandResultWindow/Close",
                  "UIWorldMapWindow/Home", "UILogoutHarvestWindow/Ok"}) {
                // One round can close several windows. One that opens after its turn has passed is
                // met in the next round, as long as the touch lock cannot be tapped.
                if (player.CanTap(answer)) {
                    player.Tap(answer);
                    player.Wait(0.5s);
                }
            }
            return player.CanTap(kTouchLock);
        },
        60s);
}

// The object shop must be open, as its list is used without a test. The name has to equal the text
// shown on the cell.
Handle<Node> ShopCellNamed(Player& player, const std::string& name) {
    for (const Handle<Node>& cell : player.Find("UIObjectShopWindow/Decorations/Content")->Children()) {
        const auto item = cell->GetComponent<Game::UIObjectShopItem>();
        if (cell->IsActiveSelf() && item && (name.empty() || item->nameText->GetText() == name)) return cell;
    }
    return nullptr;
}

void DragOutOfTheShop(Player& player, const Handle<Node>& cell) {
    // Catches the empty handle that ShopCellNamed returns when nothing matches.
    if (!cell) throw std::runtime_error("the object shop shows no such decoration");
    const Vector2 start = Platform::Canvas::ScreenBounds(cell).Center();
    player.PressAt(start);
    // A larger y is higher on the screen. The move takes 0.8 seconds, so that it is a drag and not
    // a tap.
    player.MoveTo(start + Vector2(0, 420), 0.8s);
    player.Release();
}

void LeaveTheShop(Player& player) {
    // The panel offers the next decoration until it is closed, and closing it goes back to the shop.
    player.WaitUntil(
        "the shop again",
        [&] {
            // May be tapped in several rounds, once for each decoration that the panel goes on to
            // offer.
            if (player.CanTap("UIEditPanelWindow/Close")) player.Tap("UIEditPanelWindow/Close");
            player.Wait(1s);
            return player.CanTap("UIObjectShopWindow/Close");
        },
        30s);
    player.Tap("UIObjectShopWindow/Close");
    player.WaitUntilGone("UIObjectShopWindow", 10s);
}

void TakeTheRewards(Player& player) {
    player.WaitFor("UIItemresultWindow/Next", 20s);
    // The limit of ten pages keeps a window that never closes from looping for ever; the wait
    // after the loop then reports it.
    for (int page = 0; page < 10 && player.IsShown("UIItemresultWindow/Next"); ++page) {
        player.Tap("UIItemresultWindow/Next");
        player.Wait(1s);
    }
    player.WaitUntilGone("UIItemresultWindow/Next");
}

// Leaves the popup open, so the caller has to confirm it.
void WaitForTheLevelUp(Player& player, Player::Duration most) {
    player.WaitUntil(
        "the level-up",
        [&] {
            if (player.CanTap("UIItemresultWindow/Next")) player.Tap("UIItemresultWindow/Next");
            return player.CanTap("UILevelupPopup/Confirm");
        },
        most);
}

void SendTheFirstFishOfThePanel(Player& player) {
    player.Tap("UIExpeditionHudWindow/Buttons/Send");
    player.WaitFor("UIExpeditionHudWindow/Fish/List/Cell");
    player.Tap("UIExpeditionHudWindow/Fish/List/Cell");
    player.WaitFor("UIExpeditionSystemWindow/SendButton");
    player.Tap("UIExpeditionSystemWindow/SendButton");
    // The player must have no voyage before this: with one already there, the count would be 1
    // before the new one arrived.
    player.WaitUntil("the start", [&] { return player.server().Read(player.uid()).expeditions_size() == 1; });
}

// Takes the first fish in the container's order and returns at once. The point is one unit above
// the fish's position, and it may lie off the screen if the camera looks elsewhere.
Platform::Vector2 FishOnScreen() {
    const auto entities = NN::Framework::GetGameSystem<Game::GameEntitySystem>();
    for (const auto& [uid, entity] : entities->FindEntityGroup(Game::eEntityType::Fish).container) {
        const Platform::Vector3 point =
            Platform::Camera::Main()->WorldToScreenPoint(entity->GetNode()->Position() + Platform::Vector3(0, 1, 0));
        return {point.x, point.y};
    }
    throw std::runtime_error("no fish swims on the field");
}

}  // namespace Testing
