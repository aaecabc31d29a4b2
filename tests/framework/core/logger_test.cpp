/*
 * Checks which messages pass the logger's threshold, what an error writes, and how the assertion
 * helpers differ in what they report. A sink collects the log entries as text for the tests to
 * compare, and the fixture's destructor puts the earlier sink back.
 */
#include "framework/core/logger.h"

#include <gmock/gmock.h>

#include "platform/core/log.h"

namespace NN {

using testing::ElementsAre;
using testing::StartsWith;

class Diagnostics : public testing::Test {
protected:
    ~Diagnostics() override { Log::SetSink(m_Previous); }

    static void Complain() { Logger::Error("E{0}", 7); }

    std::vector<std::string> m_Entries;
    // Must stay below m_Entries: members are built in order, and the sink writes into that vector.
    Log::Sink m_Previous = Log::SetSink([this](Log::Level, std::string_view text) { m_Entries.emplace_back(text); });
};

TEST_F(Diagnostics, MessagesPassTheirThresholdAndErrorsNameTheCaller) {
    Logger::infoLogLevel(Logger::eLevel::Normal);
    Logger::LogEnable(false);
    EXPECT_EQ(Logger::infoLogLevel(), Logger::eLevel::Normal);
    EXPECT_TRUE(Logger::LogEnable());
    Logger::Info(Logger::eLevel::BelowNormal, "hidden");
    Logger::Info(Logger::eLevel::Normal, "{{as written}}");
    Logger::Debug("abc{1}", Logger::eLevel::Lowest, 1);
    Complain();
    // The error gives two entries, its caller's name and then the message with 7 filled in.
    EXPECT_THAT(m_Entries,
                ElementsAre("{{as written}}", "[Debug]abc{1}", StartsWith("NN.Diagnostics.Complain."), "E7"));
}

TEST_F(Diagnostics, OnlyAFailedAssertionIsAFault) {
    EXPECT_TRUE(Checker::Assert(true, "fine"));
    EXPECT_FALSE(Checker::Valid(false, "silent"));
    EXPECT_TRUE(m_Entries.empty());
    EXPECT_FALSE(Checker::Assert(Ref<Logger>(), "no {0}", "logger"));
    EXPECT_THAT(Log::TakeFaults(), ElementsAre("no logger"));
}

}  // namespace NN
