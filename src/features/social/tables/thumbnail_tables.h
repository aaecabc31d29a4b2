// The profile pictures and frames, and whether the player may use them yet.
#pragma once

#include "data/rows/social_rows.h"
#include "data/tables/row_table.h"

namespace Game {

class UserAccountSystem;

// The lock rules ask the account system, which is fetched on the first check and kept.
struct ThumbNailData {
    bool IsLock() const;
    void InitTable() {}

    SQLite::Data::Thumbnail tableData;
    mutable Handle<UserAccountSystem> userAccountSystem;
};

class ThumbNailTable : public RowTable<SQLite::Data::Thumbnail, ThumbNailData, &DataManager::GetThumbnails> {};

struct ThumbNailFrameData {
    bool IsLock() const;
    void InitTable() {}

    SQLite::Data::Thumbnail_frame tableData;
    mutable Handle<UserAccountSystem> userAccountSystem;
};

class ThumbNailFrameTable
    : public RowTable<SQLite::Data::Thumbnail_frame, ThumbNailFrameData, &DataManager::GetThumbnail_frames> {};

}  // namespace Game
