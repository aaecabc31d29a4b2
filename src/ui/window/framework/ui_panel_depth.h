// Gives the canvas on its node a sorting order from three steps, so that groups of panels can be layered by band.
#pragma once

#include "framework/core/mono_base.h"

namespace Game {

class UIPanelDepth : public MonoBase {
public:
    NEROVA_NESTED_ENUM(ePanelDepthLevel, Level1, Level2, Level3, Level4, Level5, Level6);

    // The two lower steps count from 1 to 10.
    struct CaptureData {
        ePanelDepthLevel pannelDepthLevel = ePanelDepthLevel::Level1;
        int controlDepth = 1;
        int localDepth = 1;
    };

    static void Describe(Type<UIPanelDepth>& type);

    int panelDepth() const;
    void ApplyPanelDepth();
    void SetPanelDepth(ePanelDepthLevel level, int depth, int localDepth);
    CaptureData GetCapture() const { return {m_PannelDepthLevel, m_ControlDepth, m_LocalDepth}; }
    // Does not clamp.
    void ApplyCapture(const CaptureData& data);
    ePanelDepthLevel pannelDepthLevel() const { return m_PannelDepthLevel; }
    int controlDepth() const { return m_ControlDepth; }
    int localDepth() const { return m_LocalDepth; }

    void Editor_ApplyPannelDepth() { ApplyPanelDepth(); }
    // These reach the whole subtree.
    void Editor_ApplyPanelDepth();
    void Editor_MakePanelDpethCtrlTochilds();
    void Editor_CopyPropertyToChilds();

protected:
    void _OnAwake() override { ApplyPanelDepth(); }

private:
    static constexpr int ms_ControlDepthBandWidth = 10;
    static constexpr int ms_LocalDepthBandWidth = 10;

    ePanelDepthLevel m_PannelDepthLevel = ePanelDepthLevel::Level1;
    int m_ControlDepth = 1;
    int m_LocalDepth = 1;
};

// Carries an authored number for its node.
class UIIndexer : public MonoBase {
public:
    static void Describe(Type<UIIndexer>& type);

    int index() const { return m_Index; }

private:
    int m_Index = 0;
};

}  // namespace Game
