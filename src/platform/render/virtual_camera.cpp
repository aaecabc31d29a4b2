/*
 * Moves a camera to the pose of the live shot. Enabled virtual cameras enter themselves in
 * activeShots; a CameraBrain picks one from that list in LateUpdate, aims it, then blends
 * position, rotation and field of view towards it. The brain's node must also carry a Camera.
 */
#include "platform/render/virtual_camera.h"

#include "platform/core/per_run.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

PerRun<std::vector<Handle<VirtualCamera>>> activeShots;

Handle<VirtualCamera> LiveShot() {
    Handle<VirtualCamera> live;
    for (const Handle<VirtualCamera>& shot : *activeShots) {
        // The >= lets the later of equals win: priorities 10, 20, 20 give the third.
        if (!live || shot->priority >= live->priority) live = shot;
    }
    return live;
}

}  // namespace

NEROVA_DESCRIBE(VirtualCamera, FIELDS(priority, fieldOfView, follow, followOffset, lookAt));
NEROVA_COMPONENT(VirtualCamera);

void VirtualCamera::OnEnable() {
    activeShots->push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(*activeShots, this);
}

void VirtualCamera::Aim() {
    // The position comes first, because the direction to the target depends on it.
    if (follow) GetNode()->SetPosition(follow->Position() + followOffset);
    if (lookAt) GetNode()->LookAt(lookAt->Position());
}

NEROVA_DESCRIBE(CameraBrain, FIELDS(blendTime));
NEROVA_COMPONENT(CameraBrain);

CameraBrain::AxisProvider& CameraBrain::InputAxisProvider() {
    static PerRun<AxisProvider> provider;
    return *provider;
}

void CameraBrain::LateUpdate() {
    Node& node = *GetNode();
    Camera& camera = *GetComponent<Camera>();
    // A change in mid-blend starts from the pose reached so far, so the picture does not jump.
    if (const Handle<VirtualCamera> shot = LiveShot(); shot != m_Shot) {
        m_Shot = shot;
        m_Elapsed = 0;
        m_FromPosition = node.Position();
        m_FromRotation = node.Rotation();
        m_FromFieldOfView = camera.fieldOfView;
    }
    if (!m_Shot) return;

    m_Shot->Aim();
    m_Elapsed += Time::DeltaTime();
    // A blendTime of 0 skips the division and cuts at once.
    const float share = m_Elapsed < blendTime ? SmoothStep(0, 1, m_Elapsed / blendTime) : 1;
    node.SetPosition(Lerp(m_FromPosition, m_Shot->GetNode()->Position(), share));
    node.SetRotation(Slerp(m_FromRotation, m_Shot->GetNode()->Rotation(), share));
    camera.fieldOfView = Lerp(m_FromFieldOfView, m_Shot->fieldOfView, share);
}

}  // namespace Platform
