/*
 * Plays a local panel in place of an advert and reports each stage through the handlers that On
 * gives out. A unit enters loadedUnits through Request and leaves it through Show, so each showing
 * needs a finished Request of its own. Play then puts up the panel, whose routine counts the time.
 * Running out and the close button both end in Close. The queries read g_State at the moment of
 * the call and so do not reflect answers that are still queued.
 */
#include "platform/device/rewarded_video.h"

#include "platform/assets/resources.h"
#include "platform/canvas/image.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/core/time.h"
#include "platform/device/service_support.h"
#include "platform/scene/describe.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"

namespace Platform::RewardedVideo {
namespace {

using ServiceSupport::AnswerLater;

struct State {
    Events events;
    std::set<std::string> loadedUnits;
    bool isInitialized = false;
    bool hasConsent = false;
    bool rulesApply = false;
    Handle<Node> playing;
};

PerRun<State> g_State;

class RewardedVideoPanel : public Component {
public:
    static void Describe(Type<RewardedVideoPanel>& type) {
        NEROVA_DESCRIBE_MEMBERS(type, FIELDS(seconds, progress));
        type.Method("OnClickClose", &RewardedVideoPanel::Close);
    }

    Routine Play(std::string adUnit) {
        m_AdUnit = adUnit;
        // Unscaled time keeps the count going while the game's own time is slowed or stopped. With
        // seconds at 0 or below the body is skipped, so the division never meets a zero.
        for (float played = 0; played < seconds; played += Time::UnscaledDeltaTime()) {
            progress->SetFillAmount(played / seconds);
            co_await NextFrame();
        }
        // The reward goes out before Close, so a full showing gives rewarded and then closed,
        // while an early close gives closed alone.
        Guarded("the reward of an advert", [&] { On().rewarded(adUnit); });
        Close();
    }

private:
    void Close() {
        // IsPlaying looks at the active flag, so hiding the node first makes it answer false by
        // the time the closed handlers run.
        GetNode()->SetActive(false);
        GetNode()->Destroy();
        On().closed(m_AdUnit);
    }

    float seconds = 3;
    Handle<Image> progress;
    std::string m_AdUnit;
};
NEROVA_COMPONENT(RewardedVideoPanel);

void Play(const std::string& adUnit) {
    const Handle<Node> node = Instantiate(Resources::LoadTemplate("Device/RewardedVideo"));
    node->SetName("RewardedVideo");
    // A change of scene during the video must not take the panel away, or closed would never be
    // raised for it.
    Scenes::KeepAcrossScenes(node);
    g_State->playing = node;
    const auto panel = node->GetComponent<RewardedVideoPanel>();
    panel->StartRoutine(panel->Play(adUnit));
    On().shown(adUnit);
    // Doubled braces are how fmt writes a literal one: the unit "a" gives
    // {"adunit_id":"a","publisher_revenue":0}.
    On().impression(fmt::format(R"({{"adunit_id":"{}","publisher_revenue":0}})", adUnit));
}

}  // namespace

Events& On() {
    return g_State->events;
}

void Initialize() {
    AnswerLater([] {
        // The exchange lets only the first answer raise the event, however often Initialize is
        // called.
        if (!std::exchange(g_State->isInitialized, true)) On().initialized();
    });
}

bool IsInitialized() {
    return g_State->isInitialized;
}

void Request(const std::string& adUnit) {
    AnswerLater({kUnowned, [adUnit] {
                     // Units form a set, so two requests for one unit raise loaded twice but allow
                     // a single showing.
                     g_State->loadedUnits.insert(adUnit);
                     On().loaded(adUnit);
                 }});
}

bool HasVideo(const std::string& adUnit) {
    return g_State->loadedUnits.contains(adUnit);
}

void Show(const std::string& adUnit) {
    // The unit is used up at once, not when the panel appears, so a second Show in the same frame
    // finds nothing to erase. A Show without a loaded unit does nothing and raises no event.
    if (g_State->loadedUnits.erase(adUnit)) AnswerLater({kUnowned, [adUnit] { Play(adUnit); }});
}

bool IsPlaying() {
    const Handle<Node>& panel = g_State->playing;
    return panel && panel->IsActiveSelf();
}

void SetConsent(bool isGiven) {
    g_State->hasConsent = isGiven;
    AnswerLater({kUnowned, [isGiven] { On().consentChanged(isGiven); }});
}

bool CanCollectPersonalInfo() {
    // Consent matters only once the rules apply: with neither flag set the answer is true, and
    // after ForceConsentRules it is true only with consent.
    return g_State->hasConsent || !g_State->rulesApply;
}

bool DoConsentRulesApply() {
    return g_State->rulesApply;
}

void ForceConsentRules() {
    g_State->rulesApply = true;
    // There is no dialog to ask with.
    AnswerLater([] { On().consentDialogFailed(); });
}

}  // namespace Platform::RewardedVideo
