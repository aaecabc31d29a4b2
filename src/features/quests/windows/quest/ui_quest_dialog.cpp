// The dialogue that opens a main chapter: its number and title, then its pages, typed out one letter at a time.
// Closing it asks the server to open the chapter.

#include <deque>
#include <string>

#include "data/player/user_database.h"
#include "data/util/gui.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/tables/quest_tables.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/routine.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "platform/text/strings.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_ui.h"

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
namespace {

constexpr const char* kNoPage = "0";

Ref<QuestMain_Data> ChapterRow(int id) {
    return Framework::GetTable<QuestMain_Table>()->GetData(id);
}

}  // namespace

NEROVA_DESCRIBE(UIQuestDialog,
                FIELDS(m_txtChapterNo, m_txtChapterName, m_txtCharacterName, m_txtComment, m_imgCharacter, m_goNextBtn,
                       m_goNextStepDim, m_fTypeWriterSpeed),
                METHODS(OnEvent_OpenEffectFinish, OnClickNextStep));
NEROVA_COMPONENT(UIQuestDialog);

void UIQuestDialog::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    m_goNextBtn->SetActive(false);
    m_goNextStepDim->SetActive(true);
    const int current = UserDB()->questModel->m_cMainQuestInfo->m_cChapterInfo->m_nID;
    int chapterID = 1;
    if (current != 0) {
        const auto row = ChapterRow(current);
        if (!row) {
            Logger::Error("cant find data in QuestMain TABLE : ID - {0}", current);
            return;
        }
        chapterID = row->Next_ID;
    }
    const auto chapter = ChapterRow(chapterID);
    const auto dialog = Framework::GetTable<QuestDialog_Table>()->GetData(chapterID);
    if (!chapter || !dialog) {
        Logger::Error("cant find data in QuestDialog or QuestMain TABLE : ID - {0}", chapterID);
        return;
    }
    m_cDialogStep.clear();
    for (size_t i = 0; i < dialog->Dialog_Keys.size(); ++i) {
        const std::string& key = dialog->Dialog_Keys[i];
        // A cell left empty is no page either, as "0" is: it would only show a blank page to tap through.
        if (key == kNoPage || key.empty()) continue;
        // The speaker and the portrait of a page come from the same place of the row as its text.
        const std::string name = i < dialog->Dialog_Names.size() ? dialog->Dialog_Names[i] : std::string();
        m_cDialogStep.push_back({i < dialog->Dialog_Images.size() ? dialog->Dialog_Images[i] : 0,
                                 name.empty() || name == kNoPage ? std::string() : LocalString::Get(name),
                                 LocalString::Get(key)});
    }
    m_txtChapterNo->SetText(chapterID == 1 ? LocalString::Get("UIPopupQuestPrologue")
                                           : LocalString::Get("UiPopupQuestMainChapter", chapterID - 1));
    m_txtChapterName->SetText(LocalString::Get(chapter->Title));
    m_txtCharacterName->SetText("");
    m_txtComment->SetText("");
    m_imgCharacter->SetEnabled(false);
    if (const auto input = InputHub()) input->Send_MenuBtnEvent(Define_UI::eMenu::Quest);
}

void UIQuestDialog::NextStep() {
    if (m_cDialogStep.empty()) return;
    m_coTypeWriter.Stop();
    m_goNextBtn->SetActive(false);
    const UIQuestDialogData page = m_cDialogStep.front();
    m_cDialogStep.pop_front();
    if (page.m_strImg > 0) {
        if (const auto sprite = GUI::GetIconSprite(page.m_strImg)) m_imgCharacter->SetSprite(sprite);
    }
    m_imgCharacter->SetEnabled(true);
    m_txtCharacterName->SetText(page.m_strName);
    m_txtComment->SetText("");
    m_strCurText = page.m_strKey;
    m_coTypeWriter = StartRoutine(TypeWriterEffect(m_strCurText), "TypeWriterEffect");
}

Routine UIQuestDialog::TypeWriterEffect(std::string text) {
    const std::u32string letters = Strings::ToUtf32(text);
    std::u32string shown;
    for (const char32_t letter : letters) {
        shown.push_back(letter);
        m_txtComment->SetText(Strings::ToUtf8(shown));
        co_await Seconds(m_fTypeWriterSpeed);
        if (m_txtComment->GetText() == m_strCurText) {
            m_goNextBtn->SetActive(true);
            m_coTypeWriter = nullptr;
            co_return;
        }
    }
}

void UIQuestDialog::OnClickNextStep() {
    // Only a typewriter still at work has a page to finish. One that has ended without finishing, cut off when the
    // window last closed or given an empty page, would otherwise show a stale page at the next opening's first tap.
    if (m_coTypeWriter && m_coTypeWriter.IsRunning()) {
        m_coTypeWriter.Stop();
        m_goNextBtn->SetActive(true);
        m_txtComment->SetText(m_strCurText);
        m_coTypeWriter = nullptr;
        return;
    }
    if (m_cDialogStep.empty()) {
        OnClickBtnClose();
    } else {
        NextStep();
    }
}

void UIQuestDialog::OnClickBtnClose() {
    PopupUI::OnClickBtnClose();
    const auto chapter = UserDB()->questModel->m_cMainQuestInfo->m_cChapterInfo;
    const auto system = QuestSystem::Get();
    if (chapter->m_nID == 0) {
        if (system) system->ReqQuestOpenMain();
    } else {
        const auto row = ChapterRow(chapter->m_nID);
        if (!row) {
            Logger::Error("cant find data in QuestDialog or QuestMain TABLE : ID - {0}", chapter->m_nID);
            return;
        }
        if (row->Next_ID > 0 && chapter->m_byReward == 1 && system) system->ReqQuestOpenMain();
    }
    if (const auto input = InputHub()) input->Send_MenuCloseEvent(Define_UI::eMenu::Quest, false, {true});
}

}  // namespace Game
