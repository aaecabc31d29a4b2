// Makes game windows from their templates, keeps them, and stacks the open ones above each other.
//
//     ShowWindow<UITideWindow>({tideId})->AddHideAction({this, &TideHud::Refresh});
//     ShowWindow("UITideWindow", {tideId});  // the same without its header
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bootstrap/game_resource.h"
#include "platform/core/per_run.h"
#include "ui/window/popup_ui.h"

namespace Game {

class PopupManager : public Component {
public:
    static void Describe(Type<PopupManager>& type);
    // The first living manager that was given this depth.
    static Handle<PopupManager> AtDepth(int depth);

    // The template is "Window/Popup2/" and the name. Without one, an assertion fails and nothing comes back.
    Handle<PopupUI> ShowPopup(const std::string& name, const Values& args = {});
    Handle<PopupUI> MakePopup(const std::string& name);

    template <class T>
    Handle<T> ShowPopup(const Handle<T>& source, const Values& args = {}) {
        return _ShowPopup(MakePopup(source), args).template As<T>();
    }
    template <class T>
    Handle<T> MakePopup(const Handle<T>& source) {
        return CopyOnce(source).template As<T>();
    }
    void Preload(const Handle<PopupUI>& source);
    Handle<PopupUI> _ShowPopup(const Handle<PopupUI>& popup, const Values& args);

    // A window is on the stack until its hide has finished.
    Handle<PopupUI> GetPopup(const std::string& name) const;
    Handle<PopupUI> GetPopupAtLIFO() const;
    // Without those that are hiding.
    virtual int GetOpnedCount() const;
    // Whether this manager made the window.
    bool IsContains(const Handle<PopupUI>& popup) const;

    void HidePopup(const std::string& name, const Values& args = {});
    void AllPopupClose() { CloseAllBut(nullptr); }
    void AllPopupCloseWithoutParam(const std::string& name) { CloseAllBut(GetPopup(name)); }
    virtual void OnHidePopup(const Handle<PopupUI>& popup);

    void RefreshOrder();
    int GetNextSortOrder() const;

    // The UIWatchModeWindow, which never joins the stack.
    Handle<PopupUI> ShowWatchModePopup(bool isCreateResult);
    Handle<PopupUI> GetPopupWatchModeWindow() const { return watchModePopup; }

    void TouchBlock(bool value);
    void HideMainUI(bool enable);

    int depth = 0;
    // The sorting order of the lowest window.
    int defaultOrder = 0;

    // Every manager by its depth, the first that was made there while it lives.
    static inline PerRun<std::map<int, Handle<PopupManager>>> popupManager;

protected:
    void OnCreate() override;
    Handle<PopupUI> Cached(const std::string& name) const;

    std::map<std::string, Handle<PopupUI>> allPopup;
    // Oldest first.
    std::vector<Handle<PopupUI>> openedPopupLists;
    Handle<PopupUI> watchModePopup;

private:
    Handle<PopupUI> CopyOnce(const Handle<PopupUI>& source);
    void CloseAllBut(const Handle<PopupUI>& kept);
};

// The manager of all ordinary windows.
class GlobalPopupManager : public PopupManager {
public:
    static Handle<GlobalPopupManager> Inst() { return _Inst; }

protected:
    void OnCreate() override;

private:
    static inline Handle<GlobalPopupManager> _Inst;
};

// Short ways to the ordinary windows, by name or by the class that the template is named after. FindWindow gives a
// window that is on the stack. It and CloseWindow can be called where there is no manager.
Handle<PopupUI> ShowWindow(const std::string& name, const Values& args = {});
Handle<PopupUI> FindWindow(const std::string& name);
void CloseWindow(const std::string& name, const Values& args = {});

template <class T>
Handle<T> ShowWindow(const Values& args = {}) {
    return ShowWindow(GameResource::WindowName(typeid(T)), args).template As<T>();
}
template <class T>
Handle<T> FindWindow() {
    return FindWindow(GameResource::WindowName(typeid(T))).template As<T>();
}

}  // namespace Game
