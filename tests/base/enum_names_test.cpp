/*
 * Checks that the enum macros give names, parsing and value lists, for enums at namespace scope
 * and inside a class.
 */
#include "base/enum_names.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

NEROVA_ENUM(eTide, None = -1, Low, High = 0x10, Spring, Flood = High, Storm = 1 << 6, );

struct Harbour {
    NEROVA_NESTED_ENUM(eGate, Open, Shut);
};

TEST(EnumNames, NamesAndValuesComeFromOneList) {
    EXPECT_EQ(EnumName(eTide::Low), "Low");
    // Flood and High are both 16, and the name listed first wins.
    EXPECT_EQ(EnumName(eTide::Flood), "High");
    EXPECT_EQ(EnumName(static_cast<eTide>(7)), "7");
    EXPECT_EQ(EnumName(Harbour::eGate::Shut), "Shut");
    EXPECT_EQ(ParseEnum<eTide>("Spring"), eTide::Spring);
    EXPECT_EQ(ParseEnum<eTide>("Storm"), eTide::Storm);
    EXPECT_EQ(ParseEnum<eTide>("spring"), std::nullopt);
    // Six names are counted, though they have five distinct values.
    EXPECT_EQ(EnumValues<eTide>().size(), 6u);
}

}  // namespace
}  // namespace Base
