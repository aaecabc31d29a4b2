#include "data/rows/database.h"

#include <gtest/gtest.h>

#include "data/rows/all_rows.h"
#include "data/rows/table_description.h"
#include "tests/support/scratch_database.h"

namespace SQLite::Data {

TEST(Rows, EverySelectRunsOnTheSchemaAndEveryReferenceHasATarget) {
    ScratchDatabase file;
    EXPECT_EQ(AllTables().size(), 91u);
    for (const TableDescription* table : AllTables()) {
        file.Execute(table->SelectByKeyText());
        for (const ColumnDescription& column : table->columns) {
            const Reference& reference = column.reference;
            if (reference.kind != Reference::Kind::Row) continue;
            const TableDescription* target = FindTable(reference.table);
            ASSERT_TRUE(target) << table->name << '.' << column.name;
            EXPECT_TRUE(reference.column.empty() || target->FindColumn(reference.column)) << column.name;
        }
    }
}

TEST(Rows, CellsAreNarrowedToTheirColumnsWithoutARangeCheck) {
    ScratchDatabase file;
    file.Insert("Shop_Box", "Sale, Price_Ad, BoxType, Price_Dollar, Name", "(70000, 300, 20, 2, 12)");
    file.Insert("Rule_Building_Type", "Moveable", "(2)");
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

TEST(Rows, AMissingFileOrColumnIsAnErrorAndNothingIsCreated) {
    ScratchDatabase file;
    const std::string missing = file.Path() + ".missing";
    EXPECT_THROW(Database{missing}, DatabaseError);
    EXPECT_FALSE(std::filesystem::exists(missing));

    file.Execute("ALTER TABLE Constant DROP COLUMN Name");
    EXPECT_THROW(Database(file.Path()).ReadAll<Constant>(), DatabaseError);
}

}  // namespace SQLite::Data
