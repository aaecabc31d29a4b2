// The framework system through which the title flow opens and closes the game-data database.
#pragma once

#include "framework/core/system_mono_base.h"

namespace Game {

class SQLiteSystem : public SystemMonoBase {
public:
    void Startup(bool usingLocalDB) { m_UsingLocalDB = usingLocalDB; }
    void Open();
    void Close();

private:
    bool m_UsingLocalDB = false;
};

}  // namespace Game
