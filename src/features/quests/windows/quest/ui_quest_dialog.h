// The dialogue that opens a main chapter: its number and title, then its pages, typed out one letter at a time.
// Closing it asks the server to open the chapter.
#pragma once

#include <deque>
#include <string>

#include "platform/core/routine.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class UIQuestDialog : public PopupUI {
public:
    struct UIQuestDialogData {
        int m_strImg = 0;  // a portrait's icon id
        std::string m_strName;
        std::string m_strKey;  // the page's text, localised
    };

    static void Describe(Type<UIQuestDialog>& type);

    void OnEvent_OpenEffectFinish() { NextStep(); }
    void OnClickNextStep();
    void OnClickBtnClose() override;
    void NextStep();

    Handle<Text> m_txtChapterNo;
    Handle<Text> m_txtChapterName;
    Handle<Text> m_txtCharacterName;
    Handle<Text> m_txtComment;
    Handle<Image> m_imgCharacter;
    Handle<Node> m_goNextBtn;
    Handle<Node> m_goNextStepDim;
    float m_fTypeWriterSpeed = 0.05f;

protected:
    void _OnInitialize(const Values& values) override;

private:
    Routine TypeWriterEffect(std::string text);

    std::deque<UIQuestDialogData> m_cDialogStep;
    RoutineHandle m_coTypeWriter;
    std::string m_strCurText;
};

}  // namespace Game
