// The 3D presentation of a stage page, such as a movie.
#pragma once

#include "framework/core/mono_base.h"
#include "framework/core/response.h"

namespace Game {

class StageWorkPage;

// Derived views add their behaviour in the _On hooks, while Initialize, Open and Close keep the
// two state flags.
class StageView : public MonoBase {
public:
    virtual void Initialize();
    virtual void Open(ResponseHandle::Handle handle = nullptr);
    virtual void Close();

    void DoFocusPage() { _OnFocusPage(); }
    void DoDefocusPage() { _OnDefocusPage(); }
    void DoReturnActivatedToParent();

    bool isFocus() const;
    bool isOpen() const { return m_IsOpen; }
    bool isDoneInitialize() const { return m_IsDoneInitialize; }
    const Handle<StageWorkPage>& ownerWorkPage() const { return m_OwnerWorkPage; }
    void ownerWorkPage(const Handle<StageWorkPage>& page) { m_OwnerWorkPage = page; }

protected:
    void _OnAwake() override { _AddEventListener(); }
    // Switches the whole node; an override can limit this to a part of it.
    virtual void _SetActiveEntryGO(bool active) { GetNode()->SetActive(active); }
    virtual Ref<ResponseResult> _MakeCloseResponseResult();
    virtual void _OnInitialize() {}
    // An override that does not call this base version also gives up adding the listeners here.
    virtual void _OnOpen() { _AddEventListener(); }
    // The base version removes the listeners and hides the node, so an override has to call it or
    // do both itself.
    virtual void _OnClose();
    virtual void _OnFocusPage() {}
    virtual void _OnDefocusPage() {}

private:
    Handle<StageWorkPage> m_OwnerWorkPage;
    // Taken over at each Open and run by the matching Close.
    ResponseHandle::Handle m_Handle_Close;
    bool m_IsOpen = false;
    bool m_IsDoneInitialize = false;
};

}  // namespace Game
