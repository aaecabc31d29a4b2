/*
 * Shows one notice at a time. Show destroys the previous node if it is still there, builds a new
 * one from a template, fills in its text and starts the routine that destroys it after a few
 * seconds.
 */
#include "platform/device/device_notice.h"

#include "platform/assets/resources.h"
#include "platform/canvas/text.h"
#include "platform/core/per_run.h"
#include "platform/scene/describe.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"

namespace Platform::DeviceNotice {
namespace {

PerRun<Handle<Node>> g_Shown;

class DeviceNoticePanel : public Component {
public:
    static void Describe(Type<DeviceNoticePanel>& type) { NEROVA_DESCRIBE_MEMBERS(type, FIELDS(seconds, label)); }

    void SetText(const std::string& text) { label->SetText(text); }

    // On the real clock: a picture is saved while the game stands still.
    Routine Fade() {
        co_await RealSeconds(seconds);
        GetNode()->Destroy();
    }

private:
    float seconds = 4;
    Handle<Text> label;
};
NEROVA_COMPONENT(DeviceNoticePanel);

std::string Filled(std::string text, const std::string& detail) {
    // Replaces the first "{0}" only, 3 being its length: "Saved to {0}" with "a.png" gives "Saved
    // to a.png". A text without the mark comes back unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, detail);
    return text;
}

}  // namespace

void Show(const std::string& key, const std::string& detail) {
    if (*g_Shown) (*g_Shown)->Destroy();
    const Handle<Node> node = Instantiate(Resources::LoadTemplate("Device/Notice"));
    node->SetName("DeviceNotice");
    // Without this, a change of scene would take the notice away before its time is up.
    Scenes::KeepAcrossScenes(node);
    const auto panel = node->GetComponent<DeviceNoticePanel>();
    panel->SetText(Filled(Text::Localize(key), detail));
    panel->StartRoutine(panel->Fade());
    *g_Shown = node;
}

}  // namespace Platform::DeviceNotice
