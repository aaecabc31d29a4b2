// Owns the blocking indicator and the loading windows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/window/loading/loading_ui.h"

namespace Game {

// Callers reach it through Instance(), which is set in OnCreate and not before. ShowIndicator and
// HideIndicator work as pairs under a key, while loading windows are found by name.
class LoadingManager : public Component {
public:
    // The key under which a rewarded video holds the indicator.
    static constexpr const char* ShowVideo = "mediation";
    static constexpr const char* indicatorUITemplateName = "UIIndicatorWindow";
    static constexpr const char* UIFriendLoadingWindowTemplateName = "UIFriendLoadingWindow";

    static void Describe(Type<LoadingManager>& type);
    static Handle<LoadingManager> Instance() { return ms_Instance; }

    // Holds the indicator under the given name; a name that already holds it leaves the look and
    // the time limit as they are. With showbg the background takes the place of the dim.
    Handle<UIIndicatorWindow> ShowIndicator(const std::string& name, bool showbg = false, bool showicon = true,
                                            bool autoclose = true);
    void HideIndicator(const std::string& callname);
    void HideIndicatorForce();
    // False again as soon as the key is released, even while the hide animation still plays.
    bool isIndicator(const std::string& callname) const { return indicatorUI && indicatorUI->IsHeldBy(callname); }

    Handle<UIFriendLoadingWindow> ShowFriendLoadingWindow();
    // Two seconds from now.
    void HideFriendLoadingWindow();

    // Makes the window without showing it; null when the template gives none.
    Handle<LoadingUI> MakeLoadingUI(const std::string& name);
    Handle<LoadingUI> ShowLoadingUI(const std::string& name, const Values& args = {});
    template <class T>
    Handle<T> MakeLoadingUI(const Handle<T>& source) {
        // The argument makes this call depend on T, so the template keyword is needed before As.
        return CopyOnce(source).template As<T>();
    }
    template <class T>
    Handle<T> ShowLoadingUI(const Handle<T>& source, const Values& args = {}) {
        return Present(CopyOnce(source), args).template As<T>();
    }

    int defaultOrder = 0;

private:
    void OnCreate() override { ms_Instance = this; }
    Handle<LoadingUI> CopyOnce(const Handle<LoadingUI>& source);
    Handle<LoadingUI> Present(const Handle<LoadingUI>& window, const Values& args);
    int OpenedCount() const { return static_cast<int>(openedLoadingList.size()); }

    static inline Handle<LoadingManager> ms_Instance;

    // Keyed by template name or by the source's name, so both kinds share one window under an
    // equal name.
    std::map<std::string, Handle<LoadingUI>> allLoadingUITable;
    // Never shortened.
    std::vector<Handle<LoadingUI>> openedLoadingList;
    Handle<UIIndicatorWindow> indicatorUI;
    Handle<UIFriendLoadingWindow> m_cUIFriendLoadingWindow;
};

}  // namespace Game
