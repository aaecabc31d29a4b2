// The scenario tutorial's chapters and the one-off lessons that game events start.
#include "protocol/messages/Account2.pb.h"
#include "server/operation.h"

namespace Server {
namespace {

// The client reports the chapter it has finished. A report may come twice, as after a restart, and never takes the
// account back.
void RecordTutorial(User& user, const Tutorial_Update_Request& request, Tutorial_Update_Response& reply) {
    const int chapter = request.tutorialid();
    if (chapter != 0) {
        const auto& row = user.data.Get<Rows::Tutorial_Chapter>(chapter, Result::TUTORIAL_NO_TABLE_DATA);
        Require(row.Chapter_Type == eTutoChapterType::Continue, Result::TUTORIAL_NO_TABLE_DATA);
    }
    user.save.set_tutorial(std::max(user.save.tutorial(), chapter));
    reply.set_tutorialid(chapter);
}

void RecordTrigger(User& user, const Tutorial_Trigger_Update_Request& request,
                   Tutorial_Trigger_Update_Response& reply) {
    const int index = request.triggerindex();
    Require(index > 0 && index < ToInt(eTutoTriggerType::MaxCount), Result::TUTORIAL_TRIGGER_FAIL_TO_UPDATE);
    user.ClearTrigger(static_cast<eTutoTriggerType>(index));
    reply.set_triggerindex(index);
}

const Operations kOperations = {
    Serve<ProtocolType::Account_Tutorial>(RecordTutorial),
    Serve<ProtocolType::Account_TutorialTrigger>(RecordTrigger),
};

}  // namespace
}  // namespace Server
