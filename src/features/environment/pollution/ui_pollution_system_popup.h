// Opened as "UIPollutionPopup": a guide to cleaning the pollutants, a guide for when nothing can be cleaned, and two
// warnings before opening an area or raising a crop field lowers the environment grade.
#pragma once

#include "platform/core/math.h"
#include "ui/define_ui.h"
#include "ui/window/ui_system_popup.h"

namespace Game {

struct Building_Price_Data;

class UIPollutionSystemPopup : public UISystemPopup {
public:
    NEROVA_NESTED_ENUM(ePopupType, PollutantCleanGuide, PollutionUpGuide, AreaOpenPollutionDownWarning,
                       FactoryUpPollutionDownWarning, Max);

    // One candidate nature building and the price of its next level.
    struct UpgradeCandidate {
        int entityUID = 0;
        int firstItemID = 0;
        int firstCount = 0;
    };
    // The index of the candidate to upgrade, or -1: the cheapest paid with item 1 as soon as there is one, else the
    // cheapest; the first of equals wins.
    static int ChooseUpgrade(const std::vector<UpgradeCandidate>& candidates);
    static std::string GetCleanStateText(Define_UI::eCleanState state);

    static void Describe(Type<UIPollutionSystemPopup>& type);

    void SetOnClickOKAction(Action<> action) { m_OnClickOKAction = std::move(action); }
    void OnClickBtnOK();
    void OnClickBtnCancel();
    void OnClickBtnCoralUpgrade();
    void OnClickBtnEtcBuy();

    std::vector<Handle<Node>> m_arrPopupPage;
    Handle<Image> m_imgBeforeCleanIcon;
    Handle<Image> m_imgAfterCleanIcon;
    Handle<Text> m_txtBeforeCleanLabel;
    Handle<Text> m_txtAfterCleanLabel;
    Handle<Text> m_txtBeforeClean;
    Handle<Text> m_txtAfterClean;
    Handle<Text> m_txtDecreasePercentDesc;
    Handle<Text> m_txtOpenAreaDecreaseClean;
    Handle<Text> m_txtCleanGuideInfoCleanCount;
    Color m_cWarningColor = Color::White();
    Color m_cDangerColor = Color::White();
    Handle<Node> m_goBtnCancel;

protected:
    void Open(const Values& values) override;

private:
    void RefreshUI();
    void RefreshUI_PollutantCleanGuide();
    void RefreshUI_PollutionUpGuide();
    void RefreshUI_AreaOpenPollutionDownWarning();
    void RefreshUI_FactoryUpPollutionDownWarning();
    Color ColorOf(Define_UI::eCleanState state) const;

    int m_nObjectUID = 0;
    ePopupType m_ePopupType = ePopupType::Max;
    Action<> m_OnClickOKAction;
};

}  // namespace Game
