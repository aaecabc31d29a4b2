// The game's button. It bounces when pressed and released, clicks aloud, and takes only the first finger, and that
// only while the game allows input to the windows.
#pragma once

#include <vector>

#include "framework/core/object.h"
#include "platform/animation/curve.h"
#include "platform/canvas/controls/button.h"

namespace Game {

class GameUserInputSystem;

inline constexpr int kClickSoundID = 10001;

class NRVWButton : public Button {
public:
    static void Describe(Type<NRVWButton>& type);

    void ScaleInit();
    // A button that is off takes no presses. The toolkit greys a control that cannot be used, which stands for the
    // normal and disabled colours of its target graphic.
    void SetEnable(bool isEnable) { SetEnabled(isEnable); }

    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override;
    void OnPointerClick(const Ref<PointerEvent>& pointer) override;

    Handle<Node> targetScaleObject;
    int soundTID = 0;
    Bindings<> onButtonDown;
    Bindings<> onButtonUp;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    bool PassesGate(const PointerEvent& pointer);
    void Bounce(const std::vector<float>& scales, const std::vector<float>& times, const std::vector<Curve>& curves);

    // Step i of a bounce takes entry i of each list.
    std::vector<Curve> pressInAniCurve{Ease::Linear, Ease::Linear};
    std::vector<Curve> pressOutAniCurve{Ease::Linear, Ease::Linear};
    std::vector<float> pressInTime{0.1f, 0.1f};
    std::vector<float> pressOutTime{0.1f, 0.1f};
    std::vector<float> pressInActScale{0.9f, 0.95f};
    std::vector<float> pressOutActScale{1.1f, 1.0f};
    Handle<GameUserInputSystem> m_cGameUserInputSystem;
};

class NRVWSelectable : public Selectable {};

}  // namespace Game
