#include "ui/bus/text_noti_system.h"

#include "bootstrap/game_resource.h"
#include "framework/util/go.h"
#include "platform/animation/tween.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr float kRise = 100;
constexpr float kRiseSeconds = 3;

}  // namespace

NEROVA_DESCRIBE(TextNotiUIObj, FIELDS(label));
NEROVA_COMPONENT(TextNotiUIObj);

void TextNotiUIObj::SetText(const std::string& text, const Vector3& position, const Handle<Node>& parent) {
    isActive = true;
    GetNode()->SetParent(parent, false);
    label->SetText(text);
    GetNode()->SetLocalPosition(position);
    Tweens::LocalMove(GetNode(), position + kUp * kRise, kRiseSeconds).OnComplete({this, &TextNotiUIObj::Release});
}

void TextNotiUIObj::Release() {
    isActive = false;
    Tweens::KillAll(GetNode());
    textNotiSystem->FreeObject(GetNode());
}

void TextNotiSystem::Initialize() {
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
}

void TextNotiSystem::LoadTextNotiUIObject() {
    m_Notice = GO::MakeSceneNodeFromTemplate<TextNotiUIObj>(GameResource::TextNotiUIObjPath, true);
    m_Notice->Initialize(this);
    FreeObject(m_Notice->GetNode());
}

void TextNotiSystem::OnTextNotiEvent(const Ref<UIEvent::TextNotiEventData>& data) {
    const Handle<TextNotiUIObj> notice = GetTextNoti();
    notice->GetNode()->SetActive(true);
    if (!data->tempParent) {
        // The layer covers the screen, and its origin is the bottom left corner.
        data->tempParent = uiRoot;
        data->localPos = Vector3(RectTransform::Of(uiRoot)->Size() / 2.0f, 0);
    }
    notice->SetText(data->text, data->localPos, data->tempParent);
}

Handle<TextNotiUIObj> TextNotiSystem::GetTextNoti() {
    // The notice dies with a parent that is destroyed while it rises.
    if (!m_Notice) LoadTextNotiUIObject();
    if (m_Notice->isActive) m_Notice->Release();
    return m_Notice;
}

void TextNotiSystem::FreeObject(const Handle<Node>& notice) {
    notice->SetParent(uiRoot, false);
    notice->SetLocalPosition(Vector3(0));
    notice->SetActive(false);
}

}  // namespace Game
