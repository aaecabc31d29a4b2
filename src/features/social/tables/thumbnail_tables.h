// The profile pictures and frames, and whether the player may use them yet.
#pragma once

#include "data/rows/social_rows.h"
#include "data/tables/keyed_table.h"

namespace Game {

struct ThumbNailData {
    bool IsLock() const;

    SQLite::Data::Thumbnail tableData;
};

class ThumbNailTable : public KeyedTable<ThumbNailData> {
public:
    void Build() override;
};

struct ThumbNailFrameData {
    bool IsLock() const;

    SQLite::Data::Thumbnail_frame tableData;
};

class ThumbNailFrameTable : public KeyedTable<ThumbNailFrameData> {
public:
    void Build() override;
};

}  // namespace Game
