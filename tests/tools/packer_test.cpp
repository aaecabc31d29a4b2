/*
 * Packs small sets of files held in memory and checks the files that come out, with mistakes
 * gathered in a Problems object rather than thrown. The tests that call Pack start from one shared
 * set without mistakes, so a reported problem comes from what the test added. One test leaves Pack
 * out and takes tables through a real database file and back through the row reader.
 */
#include "tools/packer/packer.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/rows/database.h"
#include "data/rows/fish_rows.h"
#include "platform/render/texture.h"
#include "tests/support/temp_folder.h"
#include "tools/packer/pictures.h"
#include "tools/packer/tables.h"

namespace Packer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Files kContent = {
    {"README.md", "Not an asset."},
    {"bundles.csv", "prefix,bundle\ntemplates/Entity/Fish/,fish\nicons/Frame/,atlasframe\n"},
    {"cdn/nrvwgate/Develop/AOS/7serverversion.json", "{}"},
    {"icons/Fish/fish.csv", "name,picture\nGoby,model:Goby\n"},
    {"tables/Button_Icon_Resource_Info.csv", "ID,Res_Name\n1,Goby\n"},
    {"strings/system.csv", "key,en,ko\nOk,OK,확인\n"},
    {"strings/fish.csv", "key,en,ko\nGoby,\"A \"\"goby\"\",\nshy\"\n"},
    {"tables/Fish_Resource_Info.csv", "ID,Name_Code,Res_Name\n1,Goby,Goby\n"},
    {"templates/Entity/Fish/Goby.xml", "<node/>"},
    {"templates/Kit/Button.xml", "<node/>"},
};

TEST(Packer, PutsEachFileWhereTheGameLooksForIt) {
    Problems problems;
    const Files pack = Pack(kContent, problems);
    EXPECT_THAT(problems.Lines(), IsEmpty());
    // Equal content has to give equal files, archives included. A time stamp or an unstable order
    // in the packer would fail here, and would also break the comparisons with Zip below.
    EXPECT_EQ(pack, Pack(kContent, problems));

    const std::string folder = "cdn/nrvwpatch/Develop/AOS/7/";
    const auto list = nlohmann::json::parse(pack.at(folder + "Version.json"));
    // The data version is read from the output because the test can't know it beforehand. The same
    // string must name both the archive and the database inside it.
    const std::string version = nlohmann::json::parse(pack.at("cdn/nrvwdata/AOS.json"))["dataVersion"];
    EXPECT_EQ(list["dataVersion"], version);
    EXPECT_EQ(pack.at("cdn/nrvwdata/sqlite/" + version + ".zip"),
              Zip({{version + ".db", pack.at("server/GameData.db")}}));
    // The two assets answer to the two bundles of bundles.csv. That file names fish first, yet
    // fish stands at index 1, so the list doesn't follow the order of the csv.
    ASSERT_EQ(list["assets"].size(), 2u);
    EXPECT_EQ(list["assets"][1]["hash"], Hash(pack.at(folder + "fish")));
    EXPECT_EQ(list["assets"][1]["capacity"], 1);

    // Kit/Button.xml lies under neither prefix of bundles.csv and stays a loose resource, while
    // Goby.xml lies under the prefix of fish and must not be shipped loose as well.
    EXPECT_TRUE(pack.contains("resources/templates/Kit/Button.xml"));
    EXPECT_FALSE(pack.contains("resources/templates/Entity/Fish/Goby.xml"));
    EXPECT_EQ(pack.at("resources/text/GUI/Table/SystemLocalString.csv"), "KEY,en,ko\n\"Ok\",\"OK\",\"확인\"\n");
    // The downloaded texts join both string files. Goby has no third cell in its source, so its
    // English text fills the ko column too, and the real line break inside the quotes is written
    // as a backslash and an n to keep each record on one line.
    const std::string table = R"(KEY,en,ko
"Goby","A ""goby"",\nshy","A ""goby"",\nshy"
"Ok","OK","확인"
)";
    EXPECT_EQ(pack.at("cdn/nrvwstring/Develop/7/LocalString.zip"), Zip({{"LocalString.csv", table}}));
}

// A gradient under a translucent shape, at an odd width.
constexpr const char* kBanner =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="41" height="24" viewBox="0 0 41 24">
  <defs><linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#2c7fb8"/><stop offset="1" stop-color="#0b2545" stop-opacity="0.5"/>
  </linearGradient></defs>
  <rect width="41" height="24" fill="url(#sea)"/>
  <circle cx="12" cy="10" r="7" fill="#ffe08a" opacity="0.35"/>
</svg>)svg";

TEST(Packer, ServesTheNetworksSvgPicturesAsPngsOfTheSamePixels) {
    Files content = kContent;
    // The same picture goes in at two places, since only the one under cdn/nrvwimage is to be
    // converted.
    content["cdn/nrvwimage/banner/7.svg"] = kBanner;
    content["icons/Item/Kelp.svg"] = kBanner;
    Problems problems;
    const Files pack = Pack(content, problems);
    EXPECT_THAT(problems.Lines(), IsEmpty());

    EXPECT_FALSE(pack.contains("cdn/nrvwimage/banner/7.svg"));
    ASSERT_TRUE(pack.contains("cdn/nrvwimage/banner/7.png"));
    const auto drawn = Platform::Bitmap::Decode(kBanner);
    const auto served = Platform::Bitmap::Decode(pack.at("cdn/nrvwimage/banner/7.png"));
    // Both results are dereferenced below, so a failed decode has to end the test here.
    ASSERT_TRUE(drawn && served);
    EXPECT_EQ(served->width, 41);
    EXPECT_EQ(served->height, 24);
    // PNG loses nothing, so the pixels must be equal and not merely close.
    EXPECT_TRUE(served->pixels == drawn->pixels);
    // The game draws its own icons at the size that it shows them.
    EXPECT_EQ(pack.at("resources/icons/Item/Kelp.svg"), kBanner);

    // Now 7.svg and 7.png both claim the output name 7.png. That is a problem even though the two
    // hold the same picture, and it is reported against the svg. The earlier run left `problems`
    // empty, so this is its one line.
    content["cdn/nrvwimage/banner/7.png"] = DrawAsPng(kBanner);
    Pack(content, problems);
    EXPECT_THAT(problems.Lines(), ElementsAre("cdn/nrvwimage/banner/7.svg:1: cdn/nrvwimage/banner/7.svg would take the "
                                              "place of cdn/nrvwimage/banner/7.png"));
}

TEST(Packer, WritesRowsThatTheGameReadsBack) {
    Problems problems;
    // Two files feed the one table Fish, each with a row of its own. The second also tries a
    // comment line, carriage returns, blanks after the commas and a cell that holds a list.
    const Tables tables = ReadTables({{"tables/Fish.bay.csv", "ID\n1\n"},
                                      {"tables/Fish.csv",
                                       "# A comment.\r\nID, Fish_Type, Ingame_Scale, Growth_Product_Times\r\n"
                                       "2, Event, 2, 10 20 30\r\n"}},
                                     problems);
    const Testing::TempFolder temporary;
    const std::filesystem::path& folder = temporary.Path();
    WriteFolder(folder, {{"stale", ""}});
    // The second write has to leave the folder with its own files alone, which is why a stale file
    // is put there first.
    WriteFolder(folder, {{"rows.db", BuildDatabase(tables)}});
    EXPECT_FALSE(exists(folder / "stale"));
    const auto fish = SQLite::Data::Database(folder / "rows.db").ReadAll<SQLite::Data::Fish>();

    ASSERT_EQ(fish.size(), 2u);
    // The row with ID 2 comes back ahead of the row with ID 1, so the rows aren't sorted by their
    // key.
    EXPECT_EQ(fish[0].Fish_Type, SQLite::Data::eFishType::Event);
    EXPECT_EQ(fish[0].Ingame_Scale, 2.0f);
    // A list is typed with blanks, because commas would split the cell, and is stored with commas.
    EXPECT_EQ(fish[0].Growth_Product_Times, "10,20,30");
    EXPECT_EQ(fish[1].ID, 1);
}

TEST(Packer, NamesTheFileAndLineOfEachMistake) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"tables/Whale.csv", "ID\n1", "1: there is no table Whale"},
        {"tables/Item.csv", "ID,Colour\n1,red", "1: Item has no column Colour"},
        {"tables/Item.csv", "ID\n\n40000", "3: ID is \"40000\", not a whole number of 16 bits"},
        {"tables/Item.csv", "ID,Item_Type\n1,Gold", "2: Item_Type is \"Gold\", not a member of its enumeration"},
        {"tables/Item.csv", "ID\n1\n1", "3: the key 1 is taken by tables/Item.csv:2"},
        {"tables/Item.csv", "ID\n1,2", "2: 2 cells under 1 columns; quote a cell that holds commas"},
        {"tables/Item.csv", "ID,Name\n1,\"open", "2: a quote is never closed"},
        {"tables/Item.csv", "ID,Local_String\n1,Kelp", "2: Local_String: there is no text Kelp"},
        {"tables/Fish_Recipe.csv", "Recipe_ID,Item_IDs\n1,0 9", "2: Item_IDs: there is no row 9 of Item"},
        {"tables/Fx_Resource_Info.csv", "ID,Res_Name\n1,Pop", "2: Res_Name: there is no templates/Effect/Pop"},
        {"tables/UI_Icon_Resource_Info.csv", "ID,Path,Res_Name\n1,Item/,Kelp", "2: Res_Name: there is no icon Kelp"},
        {"icons/Item/items.csv", "name,picture\nGoby,x", "2: the icon Goby is also in icons/Fish/fish.csv:2"},
        {"strings/ui.csv", "key,en,ko\nOk,Fine", "2: Ok differs in strings/system.csv:2"},
        {"cdn/nrvwimage/banner/7.svg", "a banner", "1: this is not a picture"},
        {"templates/Bodies/Goby.xml", "<node/>",
         "1: the bundled template templates/Entity/Fish/Goby.xml has the same file name"},
    };
    for (const auto& [path, text, expected] : cases) {
        Files content = kContent;
        // None of these paths is in the shared content, so each case adds a file and replaces
        // none.
        content[path] = text;
        Problems problems;
        Pack(content, problems);
        // ElementsAre wants exactly one line, so a mistake that sets off a second message fails as
        // well.
        EXPECT_THAT(problems.Lines(), ElementsAre(path + ":" + expected));
    }
}

}  // namespace
}  // namespace Packer
