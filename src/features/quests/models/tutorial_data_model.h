// How far the player has come in the scenario tutorial, and which triggered tutorials are done.
#pragma once

#include "data/rows/enums.h"
#include "framework/core/data_model.h"
#include "framework/core/map_container.h"

namespace Game {

class TutorialDataModel : public DataModelBase {
public:
    TutorialDataModel() { SetTriggerTuto(0); }

    void SetLastTutorialChapterID(int id) { m_nLastTutorialChapterID = id; }
    void SetLastTutorialID(int id) { m_nLastTutorialID = id; }
    void SetTriggerTuto(eTutoTriggerType type, bool isClear) { m_dicTriggerTutoInfos.Set(type, isClear); }
    // From the server's bit set, in which bit n stands for kind n.
    void SetTriggerTuto(int nBitArray);

    int m_nLastTutorialChapterID = 0;  // the last one completed
    int m_nLastTutorialID = 0;         // the message shown last; 0 starts a chapter from its beginning
    MapContainer<eTutoTriggerType, bool> m_dicTriggerTutoInfos;
};

}  // namespace Game
