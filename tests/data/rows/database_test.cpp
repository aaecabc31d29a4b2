/*
 * Runs the row types against a scratch SQLite file: how a cell is narrowed to its column, which
 * row a key finds, how a row fills itself by column name, and what fails. Rows reach a test by a
 * whole-table read, a key look-up or a stepped query, and a bad cell, an absent column or a
 * missing file ends in a DatabaseError. Asking for a column before the query's first step is
 * different and only warns.
 */
#include "data/rows/database.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <utility>

#include "data/rows/all_rows.h"
#include "data/rows/table_description.h"
#include "tests/support/scratch_database.h"

namespace SQLite::Data {

TEST(Rows, EverySelectRunsOnTheSchemaAndEveryReferenceHasATarget) {
    ScratchDatabase file;
    EXPECT_EQ(AllTables().size(), 91u);
    for (const TableDescription* table : AllTables()) {
        // Running the select proves that the schema has the columns it names.
        file.Execute(table->SelectByKeyText());
        for (const ColumnDescription& column : table->columns) {
            const Reference& reference = column.reference;
            if (reference.kind != Reference::Kind::Row) continue;
            const TableDescription* target = FindTable(reference.table);
            ASSERT_TRUE(target) << table->name << '.' << column.name;
            // A reference may leave its column out; a named one has to exist in the target.
            EXPECT_TRUE(reference.column.empty() || target->FindColumn(reference.column)) << column.name;
        }
    }
}

TEST(Rows, CellsAreNarrowedToTheirColumnsWithoutARangeCheck) {
    ScratchDatabase file;
    // Sale keeps 70000 - 65536 = 4464 and Price_Ad 300 - 256 = 44, the low bits that fit. The
    // number 12 in Name is read as text.
    file.Insert("Shop_Box", "Sale, Price_Ad, BoxType, Price_Dollar, Name", "(70000, 300, 20, 2, 12)");
    file.Insert("Rule_Building_Type", "Moveable", "(2)");
    // NULL and the empty text have to stay apart: the first is read as no value, the second as a
    // text of length 0.
    file.Insert("Rule_Global", "RuleValue", "(NULL), ('')");
    const Database database(file.Path());

    const Shop_Box box = database.ReadAll<Shop_Box>().at(0);
    EXPECT_EQ(box.Sale, 4464);
    EXPECT_EQ(box.Price_Ad, 44);
    EXPECT_EQ(ToInt(box.BoxType), 20);
    EXPECT_EQ(box.Price_Dollar, 2.0f);
    EXPECT_EQ(box.Name, "12");
    EXPECT_TRUE(database.ReadAll<Rule_Building_Type>().at(0).Moveable);
    EXPECT_EQ(database.ReadAll<Rule_Global>().at(0).RuleValue, std::nullopt);
    EXPECT_EQ(database.ReadAll<Rule_Global>().at(1).RuleValue, "");
}

TEST(Rows, ABadCellEndsTheReadAndKeepsTheRowsBeforeIt) {
    ScratchDatabase file;
    file.Insert("World_Node", "ID, Area_ID", "(9, 1), (2, 1), (3, 'reef'), (4, 1)");
    std::vector<World_Node> rows;
    // ReadInto fills the caller's list, so the rows read before the throw, 9 and 2, can still be
    // looked at.
    EXPECT_THROW(Database(file.Path()).ReadInto(rows), DatabaseError);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ID, 9);
}

TEST(Rows, AKeyFindsItsFirstRow) {
    ScratchDatabase file;
    file.Insert("Building_Stone", "ID, Product_Time", "(10101, 5), (10102, 6), (10102, 7)");
    const Database database(file.Path());
    EXPECT_EQ(database.ReadByKey<Building_Stone>(10102).value().Product_Time, 6);
    EXPECT_FALSE(database.ReadByKey<Building_Stone>(10103));
}

TEST(Rows, ARowIsAKeyedRecordThatFillsItselfByColumnName) {
    static_assert(std::is_base_of_v<ASingleKeyData, Building_Stone>);
    const Shop_Box empty = Shop_Box::GetInstance();
    EXPECT_EQ(empty.ID, 0);
    EXPECT_EQ(empty.Name, "");
    EXPECT_EQ(ToInt(empty.BoxType), 0);
    EXPECT_EQ(empty.Price_Dollar, 0.0f);
    EXPECT_EQ(empty.GetKey1Type(), std::type_index(typeid(int)));
    EXPECT_EQ(Building_Stone().GetKey1Type(), std::type_index(typeid(short)));

    // The table keeps its columns in the opposite order to the row's, and the query gives them so.
    ScratchDatabase file;
    file.Execute(
        "DROP TABLE Building_Stone; CREATE TABLE Building_Stone (Recipe_ID, Area_ID_Activation, Storage_Item_Count, "
        "Product_Item_Count, Product_Item_ID, Product_Time, Building_Level, ID)");
    file.Execute("INSERT INTO Building_Stone VALUES (8, 7, 6, 5, 4, 3, 2, 10101)");
    const Database database(file.Path());
    SQLiteQuery query(database, "Select * From Building_Stone");
    ASSERT_TRUE(query.Step());
    // Starts with 1 in each field, so that one the fill skipped would show.
    Building_Stone stone(1, 1, 1, 1, 1, 1, 1, 1);
    static_cast<AData&>(stone).SetData(query);
    EXPECT_EQ(stone.ID, 10101);
    EXPECT_EQ(stone.Building_Level, 2);
    EXPECT_EQ(stone.Product_Time, 3);
    EXPECT_EQ(stone.Storage_Item_Count, 6);
    EXPECT_EQ(stone.Recipe_ID, 8);
    EXPECT_EQ(database.ReadAll<Building_Stone>().at(0).Product_Item_ID, 4);
}

TEST(Rows, AColumnTheQueryLacksFailsTheFill) {
    ScratchDatabase file;
    file.Insert("Building_Stone", "ID, Product_Time", "(10101, 5)");
    const Database database(file.Path());
    SQLiteQuery query(database, "Select ID, Building_Level From Building_Stone");
    Building_Stone stone;

    // Before the first step there is no row to name the columns.
    static std::string warning;
    // The old handler is kept and put back, since QueryWarning is shared beyond this test.
    const auto logWarning = std::exchange(QueryWarning, [](const std::string& text) { warning = text; });
    EXPECT_EQ(query.ColumnIndex("Building_Level"), 0);
    QueryWarning = logWarning;
    EXPECT_EQ(warning, "SQLiteQuery fail -> Select ID, Building_Level From Building_Stone");

    ASSERT_TRUE(query.Step());
    EXPECT_EQ(query.ColumnIndex("Building_Level"), 1);
    // Names are matched with their case, unlike in SQLite itself.
    EXPECT_THROW(query.ColumnIndex("building_level"), DatabaseError);
    try {
        // The query has ID and Building_Level but no Product_Time, and the error has to name that
        // column.
        stone.SetData(query);
        FAIL() << "the fill went on without Product_Time";
    } catch (const DatabaseError& error) {
        EXPECT_STREQ(error.what(), "there is no column Product_Time");
    }
}

TEST(Rows, AMissingFileOrColumnIsAnErrorAndNothingIsCreated) {
    ScratchDatabase file;
    const std::string missing = file.Path() + ".missing";
    // The braces make a temporary; with parentheses this statement would declare a variable called
    // missing.
    EXPECT_THROW(Database{missing}, DatabaseError);
    // SQLite creates a missing file by default, so opening must ask for an existing one.
    EXPECT_FALSE(std::filesystem::exists(missing));

    file.Execute("ALTER TABLE Constant DROP COLUMN Name");
    EXPECT_THROW(Database(file.Path()).ReadAll<Constant>(), DatabaseError);
}

}  // namespace SQLite::Data
