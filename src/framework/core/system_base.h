// The bases of the plain objects that the registries hold: systems, databases and tables. Whoever makes one calls its
// Initialize. PreClear comes when its scene starts to unload or a reset begins, and Clear just before it is dropped.
#pragma once

#include "framework/core/object.h"

namespace NN {

class ISystemBase {
public:
    virtual ~ISystemBase() = default;
    virtual void Initialize() {}
    virtual void Reset() {}
    virtual void PreClear() {}
    virtual void Clear() {}
};

// Lives as long as the framework, and is initialised again by every reset.
class ISystem : public ISystemBase {};
// Lives until the next reset, or until its scene unloads.
class IGameSystem : public ISystemBase {};
class IGameDatabase : public ISystemBase {};

class ITableData : public ISystemBase {
public:
    // Turns the rows of the game-data database into records.
    virtual void Build() {}
};

class SystemBase : public Object, public ISystem {};
class GameSystemBase : public Object, public IGameSystem {};
class GameDatabaseBase : public Object, public IGameDatabase {};
class TableDataBase : public Object, public ITableData {};

}  // namespace NN
