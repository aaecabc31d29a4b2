/*
 * Shows one text notice at a time and reuses its node while that lives. OnTextNotiEvent takes the
 * notice from GetTextNoti, which ends a rise still under way, and SetText moves it to the sender's
 * parent and starts the tween. When the tween completes, Release hands the node to FreeObject,
 * which parks it hidden under uiRoot. The layer must therefore be loaded before the first notice.
 */
#include "ui/bus/text_noti_system.h"

#include "bootstrap/game_resource.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/window/system/gui_camera_system.h"

namespace Game {
namespace {

constexpr float kRise = 100;
constexpr float kRiseSeconds = 3;
constexpr int kLayerOrder = 2000;
constexpr float kLayerPlaneDistance = 0;

}  // namespace

NEROVA_DESCRIBE(TextNotiUIObj, FIELDS(label));
NEROVA_COMPONENT(TextNotiUIObj);

void TextNotiUIObj::SetText(const std::string& _text, float, const Vector3& _pos, const Handle<Node>& _parent) {
    isActive = true;
    GetNode()->SetParent(_parent, false);
    label->SetText(_text);
    GetNode()->SetLocalPosition(_pos);
    // From a y of 540 the notice climbs to 640 in three seconds, and the end of the tween calls
    // Release.
    Tweens::LocalMove(GetNode(), _pos + kUp * kRise, kRiseSeconds).OnComplete({this, &TextNotiUIObj::Release});
}

void TextNotiUIObj::Release() {
    isActive = false;
    // When GetTextNoti calls Release early, the tween is still running; left alive, it would go on
    // moving the parked node.
    Tweens::KillAll(GetNode());
    textNotiSystem->FreeObject(GetNode());
}

void TextNotiSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    uiEventInteractiveSystem = Framework::GetGameSystem<UIEventInteractiveSystem>();
    gameUserInputSystem = Framework::GetGameSystem<GameUserInputSystem>();
    _AddEventListener();
    LoadTextNotiUIRootSystem();
    LoadTextNotiUIObject();
}

void TextNotiSystem::_OnAddEventListener() {
    UIEvents()->Event_TextNotiEvent.Add(this, &TextNotiSystem::OnTextNotiEvent);
}

void TextNotiSystem::_OnRemoveEventListener() {
    UIEvents()->Event_TextNotiEvent.Remove(this, &TextNotiSystem::OnTextNotiEvent);
}

void TextNotiSystem::LoadTextNotiUIRootSystem() {
    const Handle<Node> layer = GO::MakeSceneNodeFromTemplate(GameResource::TextNotiUIRootPath, true);
    GO::SetParent(layer, GetNode());
    uiRoot = layer->GetChild(0);
    blockingImage = uiRoot->GetComponent<Image>();
    canvasScaler = layer->GetComponent<Canvas>();
    if (const auto cameras = Framework::GetSystem<GUICameraSystem>()) canvasScaler->SetCamera(cameras->GetCamera());
    canvasScaler->planeDistance = kLayerPlaneDistance;
    canvasScaler->SetSortingOrder(kLayerOrder);
}

void TextNotiSystem::LoadTextNotiUIObject() {
    const auto notice = GO::MakeSceneNodeFromTemplate<TextNotiUIObj>(GameResource::TextNotiUIObjPath, true);
    FreeObject(notice->GetNode());
    notice->GetNode()->SetLocalScale(Vector3(1));
    // Release reaches FreeObject through this owner, so it has to be set before the notice is
    // first shown.
    notice->Initialize(this);
    textNotiUIObjList.push_back(notice);
}

void TextNotiSystem::OnTextNotiEvent(const Ref<UIEvent::TextNotiEventData>& data) {
    if (!data) return;
    const Handle<TextNotiUIObj> notice = GetTextNoti();
    if (!notice) return;
    notice->GetNode()->SetActive(true);
    if (!data->tempParent) {
        // The layer covers the screen, and its origin is the bottom left corner.
        data->tempParent = uiRoot;
        // A layer of 1920 by 1080 gives (960, 540). The position that the sender gave is dropped
        // in this case.
        data->localPos = Vector3(RectTransform::Of(uiRoot)->Size() / 2.0f, 0);
    }
    notice->SetText(data->text, data->fontSize, data->localPos, data->tempParent);
}

Handle<TextNotiUIObj> TextNotiSystem::GetTextNoti() {
    // The notice dies with a parent that is destroyed while it rises, and is made again.
    std::erase_if(textNotiUIObjList, [](const Handle<TextNotiUIObj>& notice) { return !notice; });
    if (textNotiUIObjList.empty()) LoadTextNotiUIObject();
    const Handle<TextNotiUIObj> notice = textNotiUIObjList.front();
    // Ends the old rise before SetText starts another tween on the same node.
    if (notice->isActive) notice->Release();
    return notice;
}

std::optional<Rect> TextNotiSystem::ShownOnScreen() const {
    for (const auto& notice : textNotiUIObjList) {
        // A const method cannot prune the list, so dead handles are skipped. The hierarchy test
        // also leaves out a notice whose parent is hidden.
        if (notice && notice->isActive && notice->GetNode()->IsActiveInHierarchy()) {
            return Canvas::ScreenBounds(notice->GetNode());
        }
    }
    return std::nullopt;
}

void TextNotiSystem::FreeObject(const Handle<Node>& notice) {
    notice->SetParent(uiRoot, false);
    notice->SetLocalPosition(Vector3(0));
    notice->SetActive(false);
}

}  // namespace Game
