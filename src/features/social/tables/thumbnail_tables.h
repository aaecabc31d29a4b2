// The profile pictures and frames, and whether the player may use them yet.
#pragma once

#include "data/rows/social_rows.h"
#include "data/tables/row_table.h"

namespace Game {

struct ThumbNailData {
    bool IsLock() const;

    SQLite::Data::Thumbnail tableData;
};

class ThumbNailTable : public RowTable<SQLite::Data::Thumbnail, ThumbNailData> {};

struct ThumbNailFrameData {
    bool IsLock() const;

    SQLite::Data::Thumbnail_frame tableData;
};

class ThumbNailFrameTable : public RowTable<SQLite::Data::Thumbnail_frame, ThumbNailFrameData> {};

}  // namespace Game
