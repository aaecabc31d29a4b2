/*
 * Draws a value against a maximum as a gauge, a text or both, and stresses gains with a scaling
 * icon and particles. curValue is what is drawn, while targetValue gathers the gains it moves
 * towards. An update is either eased in over several frames or drawn once the flying icons have
 * landed. Both ways finish on the account's own total for the category in menu, so local sums
 * serve only as a bridge. With AutoRefresh, a full gauge empties and goes on with the next level's
 * maximum.
 */
#include "ui/widgets/counters/ui_score_object.h"

#include "bootstrap/game_define.h"
#include "data/account/user_account_system.h"
#include "data/tables/fx_table.h"
#include "framework/core/framework.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/fx/particles/effect_system.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/widgets/counters/account_values.h"
#include "ui/widgets/tweens/kinet.h"

namespace Game {
namespace {

constexpr char kScoreAnimation[] = "ScoreAnimation";

Color IconColorOf(Define_UI::eCleanState state) {
    Color bytes = Constant::evnClean_MainUI;
    if (state == Define_UI::eCleanState::Warning) bytes = Constant::evnYellow_MainUI;
    if (state == Define_UI::eCleanState::Danger) bytes = Constant::evnRed_MainUI;
    // The constants hold channels from 0 to 255, and 255 * (1 / 255) gives 1. Alpha is set
    // afterwards because the scaling touches it too.
    return (bytes * (1.0f / 255)).WithAlpha(1);
}

}  // namespace

NEROVA_DESCRIBE(UIScoreObject, FIELDS(gauge, text_Count, icon, objType, textFormat, AutoRefresh, isSmooth, duration,
                                      menu, scaleCurve, targetScale, scaleTwDuration, iEffectNum, divideFisrText));
NEROVA_COMPONENT(UIScoreObject);

void UIScoreObject::_OnStart() {
    effectSystem = Effects();
    fxTable = Framework::GetTable<FXTable>();
    const Handle<KinetMove> slide = GetComponent<KinetMove>();
    if (!slide) return;
    // The order matters: the node is put at the slide's end and the canvas is updated, so that the
    // position read is the one at that end. KinetReverse comes last, as it moves on from there.
    slide->Place(slide->to);
    Canvas::ForceUpdate();
    m_vt3TrailArrivePos = GetNode()->Position();
    slide->KinetReverse();
}

void UIScoreObject::Initialize(int64_t cur, int64_t max, bool showDivide) {
    // The given value is drawn only if the account has no total for menu, since
    // GaugeNormalAnimation replaces curValue.
    curValue = targetValue = static_cast<double>(cur);
    maxValue = static_cast<double>(max);
    showDivideText = showDivide;
    GaugeNormalAnimation();
}

void UIScoreObject::SetGauge(int64_t earnedValue, int64_t limit, eLocalCategory category, bool isIncrease) {
    menu = category;
    // The gain goes to the target alone, which leaves curValue a distance to cover in the smooth
    // animation.
    targetValue += static_cast<double>(earnedValue);
    maxValue = static_cast<double>(limit);
    if (isIncrease) DoScaleTween();
    // Routines are started only on an active node; a hidden one is redrawn directly by the other
    // branch.
    if (isSmooth && GetNode()->IsActiveInHierarchy()) {
        GaugeSmoothAnimation();
    } else {
        GaugeNormalAnimation();
    }
}

void UIScoreObject::AddValue(int value) {
    // Both values move together, so the new sum is written at once instead of being counted up to.
    // The animation then settles on the account's total.
    curValue = targetValue = curValue + value;
    if (objType == ScoreOBJType::ONLY_GAUGE) return;
    UpdateText();
    DoScaleTween();
    GaugeSmoothAnimation();
}

double UIScoreObject::GetCurValByUserDB(eLocalCategory category) const {
    const std::optional<int64_t> value = AccountValue(category);
    return value ? static_cast<double>(*value) : targetValue;
}

// A counter that holds nothing of a maximum of nothing is empty rather than no number.
float UIScoreObject::Fill() const {
    // 30 of 120 fills 0.25, and 150 of 120 is clamped to exactly 1, which is why UpdateGauge can
    // compare with 1.
    return curValue <= 0 ? 0 : Clamp01(static_cast<float>(curValue) / static_cast<float>(maxValue));
}

void UIScoreObject::UpdateGauge() {
    if (objType == ScoreOBJType::ONLY_TEXT) return;
    gaugeFill = Fill();
    if (gaugeFill == 1 && AutoRefresh) {
        OnReachFull();
        gaugeFill = 0;
    }
    gauge->SetFillAmount(gaugeFill);
}

// The account may not have levelled up yet, and then the gauge would be full again at once and wrap without end. So the
// target wraps only once and the gauge is not measured again here: the caller empties it in any case.
void UIScoreObject::OnReachFull() {
    // The old maximum has to be subtracted before it is replaced below: a target of 130 with a
    // maximum of 100 carries 30 into the next level.
    if (targetValue >= maxValue) targetValue -= maxValue;
    curValue = GetCurValByUserDB(eLocalCategory::Exp);
    maxValue = static_cast<double>(LevelUpExp());
}

void UIScoreObject::UpdateText() {
    if (objType == ScoreOBJType::ONLY_GAUGE || !text_Count) return;
    // The cast drops the fractions that easing produces, so 12.7 is written as 12.
    const auto written = [this](double value) { return ToString(static_cast<int64_t>(value), textFormat); };
    text_Count->SetText(showDivideText ? Format("{0}/{1}", written(curValue), written(maxValue)) : written(curValue));
}

void UIScoreObject::Show() {
    UpdateGauge();
    UpdateText();
}

void UIScoreObject::GaugeNormalAnimation() {
    curValue = GetCurValByUserDB(menu);
    // An earlier wait is dropped, so that repeated updates end in one redraw.
    waitUpdateCo.Stop();
    if (GetNode()->IsActiveInHierarchy()) {
        waitUpdateCo = StartRoutine(WaitForAniObjZero());
    } else {
        Show();
    }
}

Routine UIScoreObject::WaitForAniObjZero() {
    // curValue is already new by now, but it stays undrawn until the list of flying icons is
    // empty.
    co_await Until([] { return FlyingIcons() && FlyingIcons()->GetAnimaterUIObjListCount() == 0; });
    Show();
}

void UIScoreObject::GaugeSmoothAnimation() {
    StopRoutine(kScoreAnimation);
    StartRoutine(ScoreAnimation(), kScoreAnimation);
}

// Each step starts from the value reached so far, so the count eases out.
Routine UIScoreObject::ScoreAnimation() {
    const float start = Time::Now();
    for (float elapsed = 0; elapsed < duration; elapsed = Time::Now() - start) {
        // The share of elapsed time is applied to what remains. From 0 to 100 in 1 second, the
        // step at 0.1 gives 10 and the step at 0.2 gives 10 + 90 * 0.2 = 28, where an even pace
        // would give 20.
        curValue = Lerp(static_cast<float>(curValue), static_cast<float>(targetValue), elapsed / duration);
        Show();
        co_await NextFrame();
    }
    // The easing may stop short of the target, so the account's total has the last word. A
    // duration of 0 skips the loop and comes straight here.
    curValue = GetCurValByUserDB(menu);
    Show();
}

void UIScoreObject::DoScaleTween() {
    icon->GetNode()->SetLocalScale(Vector3(1));
    // The flag is true from the start of a tween until ScaleTweenComplete clears it. A gain in
    // between resets the scale and sparkles, but starts no second tween.
    if (!std::exchange(scaleTweenComplete, true)) {
        Tweens::Scale(icon->GetNode(), targetScale, scaleTwDuration)
            .SetEase(scaleCurve)
            .OnComplete({this, &UIScoreObject::ScaleTweenComplete});
    }
    Sparkle();
}

void UIScoreObject::ScaleTweenComplete() {
    scaleTweenComplete = false;
    icon->GetNode()->SetLocalScale(Vector3(1));
}

void UIScoreObject::Sparkle() {
    // A counter that started before the field's effects were made takes them now.
    if (!effectSystem) effectSystem = Effects();
    if (!fxTable) fxTable = Framework::GetTable<FXTable>();
    // Each missing piece, whether table, record, effect system or effect, ends this quietly, and
    // the counter works on without particles.
    const Ref<EffectData> data = fxTable ? fxTable->GetEffectData(iEffectNum) : nullptr;
    const Handle<ParticleController> effect = data && effectSystem ? effectSystem->GetEffect(data) : nullptr;
    if (!effect) return;
    GO::SetParent(effect->GetNode(), icon->GetNode(), true);
    GO::SetLayer(effect->GetNode(), icon->GetNode()->Layer(), true);
    effect->Play(Vector3(1), true);
}

void UIScoreObject::UpdateCleanColor() {
    // The grades of the two enumerations match one for one.
    const auto accounts = userAccountSystem();
    // Without an account system the icon takes the clean colour.
    const auto grade = accounts ? accounts->GetEnviromnetState() : Define_UI::eHudEnvState::Clean;
    icon->SetColor(IconColorOf(static_cast<Define_UI::eCleanState>(grade)));
}

Handle<UserAccountSystem> UIScoreObject::userAccountSystem() {
    // Looked up on first use and again whenever the handle has become empty.
    if (!m_userAccountSystem) m_userAccountSystem = UserAccountSys();
    return m_userAccountSystem;
}

}  // namespace Game
