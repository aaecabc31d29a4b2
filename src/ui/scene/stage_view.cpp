/*
 * Guards the life cycle of a stage view: one Initialize, then Open and Close in turn, with
 * repeated or early calls ignored. Open stores the response handle, and Close runs it with a
 * "Close" result.
 */
#include "ui/scene/stage_view.h"

#include "platform/scene/type.h"
#include "ui/scene/work_page.h"

namespace Game {

NEROVA_COMPONENT(StageView);

void StageView::Initialize() {
    if (m_IsDoneInitialize) return;
    // Hides the view until Open shows it.
    _SetActiveEntryGO(false);
    _OnInitialize();
    m_IsDoneInitialize = true;
}

void StageView::Open(ResponseHandle::Handle handle) {
    if (!m_IsDoneInitialize || m_IsOpen) return;
    m_Handle_Close = std::move(handle);
    _SetActiveEntryGO(true);
    _OnOpen();
    m_IsOpen = true;
}

void StageView::Close() {
    if (!m_IsOpen) return;
    _OnClose();
    // Runs after _OnClose has hidden the node, but while m_IsOpen is still true.
    if (m_Handle_Close) m_Handle_Close.RunOnce(_MakeCloseResponseResult());
    m_IsOpen = false;
}

void StageView::_OnClose() {
    _RemoveEventListener();
    _SetActiveEntryGO(false);
}

Ref<ResponseResult> StageView::_MakeCloseResponseResult() {
    const auto data = MakeRef<ResponseObjectResultData>(Value(this));
    data->resultCode("Close");
    return MakeRef<ResponseResult>(data);
}

void StageView::DoReturnActivatedToParent() {
    // Needs an owner page; isFocus below accepts a missing one and gives false.
    m_OwnerWorkPage->DoReturnActivatedToParent();
}

bool StageView::isFocus() const {
    return m_OwnerWorkPage && m_OwnerWorkPage->isFocus();
}

}  // namespace Game
