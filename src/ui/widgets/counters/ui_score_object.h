// A counter of the main screen: an icon that pulses at a gain, with a gauge, a number or both. It counts up smoothly,
// or jumps once all flying icons have landed. Either way it ends at the account's value.
#pragma once

#include <string>

#include "data/local_category.h"
#include "framework/core/mono_base.h"
#include "platform/animation/curve.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class EffectSystem;
class FXTable;
class UserAccountSystem;

NEROVA_ENUM(ScoreOBJType, GAUGE_AND_TEXT, ONLY_TEXT, ONLY_GAUGE);

class UIScoreObject : public MonoBase {
public:
    static void Describe(Type<UIScoreObject>& type);

    void Initialize(int64_t cur, int64_t max, bool showDivide);
    void SetGauge(int64_t earnedValue, int64_t limit, eLocalCategory category, bool isIncrease);
    // For an icon that has just landed.
    void AddValue(int value);
    void UpdateCleanColor();

    // The value being counted towards, for a category that the account does not keep.
    double GetCurValByUserDB(eLocalCategory category) const;
    void UpdateGauge();
    void UpdateText();
    void DoScaleTween();
    void GaugeSmoothAnimation();
    void GaugeNormalAnimation();
    // Taken from the framework the first time it is asked for.
    Handle<UserAccountSystem> userAccountSystem();

    Handle<Image> gauge;
    Handle<Text> text_Count;
    Handle<Image> icon;
    ScoreOBJType objType = ScoreOBJType::GAUGE_AND_TEXT;
    // A number pattern such as "N0".
    std::string textFormat;
    // A full gauge starts over, as experience does at a level-up.
    bool AutoRefresh = true;
    bool isSmooth = false;
    float duration = 0;
    eLocalCategory menu = eLocalCategory::None;
    Curve scaleCurve;
    Vector3 targetScale{1};
    float scaleTwDuration = 0;
    int iEffectNum = 0;
    // Where the icons land on a counter that slides in only when it changes.
    Vector3 m_vt3TrailArrivePos{0};
    double curValue = 0;
    double targetValue = 0;
    double maxValue = 0;
    float gaugeFill = 0;
    bool showDivideText = false;
    // Set in templates; the counter does not read it.
    bool divideFisrText = false;
    // True while a pulse runs.
    bool scaleTweenComplete = false;
    Handle<EffectSystem> effectSystem;
    Ref<FXTable> fxTable;

private:
    void _OnStart() override;
    float Fill() const;
    void OnReachFull();
    void ScaleTweenComplete();
    void Sparkle();
    void Show();
    Routine ScoreAnimation();
    Routine WaitForAniObjZero();

    RoutineHandle waitUpdateCo;
    Handle<UserAccountSystem> m_userAccountSystem;
};

}  // namespace Game
