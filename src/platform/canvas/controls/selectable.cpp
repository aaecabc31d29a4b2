/*
 * Decides whether a control can be used and how its subtree is shaded. SetInteractable notes when
 * the control is switched off, and ApplyShade fades the grey in from that moment.
 */
#include "platform/canvas/controls/selectable.h"

#include "platform/canvas/canvas.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

constexpr float kPressedBrightness = 0.85f;
constexpr float kOffBrightness = 0.75f;
// A window switches its buttons off while it opens and closes; greying only after that keeps them from flashing.
constexpr float kGreyingStarts = 0.35f;
constexpr float kGreyingEnds = 0.5f;

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(dims));
    type.Field("interactable", &Selectable::m_IsInteractable);
}
NEROVA_COMPONENT(Selectable);

void Selectable::SetInteractable(bool interactable) {
    // Only the change from on to off sets the time; switching off again does not restart the fade.
    if (m_IsInteractable && !interactable) m_SwitchedOffAt = Time::UnscaledNow();
    m_IsInteractable = interactable;
}

bool Selectable::IsUsable() const {
    for (Handle<Node> node = GetNode(); node; node = node->Parent()) {
        const Handle<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return m_IsInteractable && IsActiveAndEnabled();
}

void Selectable::ApplyShade(Shade& shade) const {
    if (!dims) return;
    if (m_IsPressed) shade.brightness *= kPressedBrightness;
    if (m_IsInteractable && IsEnabled()) return;

    const float off =
        IsEnabled() ? InverseLerp(kGreyingStarts, kGreyingEnds, Time::UnscaledNow() - m_SwitchedOffAt) : 1;
    shade.grey = std::max(shade.grey, off);
    shade.brightness *= Lerp(1, kOffBrightness, off);
}

}  // namespace Platform
