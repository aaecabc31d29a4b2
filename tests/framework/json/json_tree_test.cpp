/*
 * Checks which texts the reader takes, which it refuses, and that a written tree reads back the
 * same. Build gives an empty result for a text it refuses, so each test looks at that before it
 * goes into the tree.
 */
#include "framework/json/json_tree.h"

#include <gtest/gtest.h>

#include "framework/util/io.h"
#include "platform/core/paths.h"

namespace NN::Json {

TEST(JsonTree, ReadsItsOwnDialect) {
    const auto root = JsonBuilder::Build(
        R"( { " a ":-0.5e-3, "a":2, "none":null, "text":"x\\ \n \u00e9 바다", "list":[ ], "deep":{"on":true}} tail)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Count(), 6);
    EXPECT_EQ((*root)[0]->name(), "a");
    EXPECT_EQ(root->Get<JsonNumericVar>("a")->GetDouble(), -0.0005);
    EXPECT_EQ(root->Get<JsonStringVar>("none")->Get(), "");
    EXPECT_EQ(root->Get<JsonStringVar>("text")->Get(), "x\\ \n \\u00e9 바다");
    EXPECT_EQ(root->Get<JsonArrayNode>("list")->Count(), 0);
    EXPECT_TRUE(root->Get<JsonObjNode>("deep")->Get<JsonBooleanVar>("on")->Get());
    // An entry of another type counts as not found.
    EXPECT_FALSE(root->Get<JsonStringVar>("a"));
}

TEST(JsonTree, RefusesMalformedTexts) {
    for (const char* text : {"", "{", "[1]", R"({"a":{})", R"({"a":-,"b":5})", R"({"a":1,})", R"({"a" 1})", "{a:1}",
                             R"({"a":nul})", R"({"a":True})", R"({"a":1e5})", R"({"a":01})", R"({"a":.5})",
                             R"({"a":1.})", R"({"a":"x})", R"({"a":1)", R"({"a":[1})"}) {
        EXPECT_FALSE(JsonBuilder::Build(text)) << text;
    }
}

// Reading a collection takes the stack of each level, so a text that nests without end is refused.
TEST(JsonTree, ReadsCollectionsNestedFiveHundredAndTwelveDeepAtMost) {
    // The object is the first level, so depth - 1 arrays make up the rest: 512 means 511 brackets.
    const auto nested = [](int depth) {
        return R"({"a":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    EXPECT_TRUE(JsonBuilder::Build(nested(512)));
    EXPECT_FALSE(JsonBuilder::Build(nested(513)));
    EXPECT_FALSE(JsonBuilder::Build(R"({"a":)" + std::string(100'000, '[')));
    // A depth count left over from the refused texts would make this one fail.
    EXPECT_TRUE(JsonBuilder::Build(nested(512)));
}

TEST(JsonTree, WritesWithTabsAndReadsThatBack) {
    const auto root = JsonBuilder::Build(R"({"a":1,"b":[1,"q\"\t"],"c":{}})");
    root->Add(MakeRef<JsonNumVar>("d", 2.5f));
    EXPECT_EQ(root->Get<JsonNumVar>("d")->GetInt(), 2);

    const std::string path = Paths::PersistentData() / "tree.json";
    // An array cannot be saved as the root of a file.
    EXPECT_FALSE(JsonBuilder::SaveFile((*root)["b"], path));
    ASSERT_TRUE(JsonBuilder::SaveFile(root, path));
    const std::string text = IO::ReadAllBytes(path);
    EXPECT_EQ(text,
              "{\n\t\"a\" : 1,\n\t\"b\" : \n\t[\n\t\t1,\n\t\t\"q\\\"\\t\"\n\t],\n\t\"c\" : \n\t{},\n\t\"d\" : 2.5\n}");
    // ToString starts a collection on a new line, even the outermost; the file leaves that break
    // out.
    EXPECT_EQ(JsonBuilder::Build(text)->ToString(), "\n" + text);
}

}  // namespace NN::Json
