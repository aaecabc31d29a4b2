#include "data/util/quit_message.h"

#include "framework/core/hooks.h"
#include "tests/support/framework_fixture.h"

namespace NN {

using QuitMessage = FrameworkFixture;

// The back key can be pressed in the first frames, before the tables are made.
TEST_F(QuitMessage, WithoutTablesOrAFieldTheQuestionIsThePlainOne) {
    EXPECT_EQ(STD::SetQuitMsg(), Hooks::LocalText("QuitPopupMessageNothing"));
}

}  // namespace NN
