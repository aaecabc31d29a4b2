// Actions kept as objects.
#pragma once

#include "framework/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/values.h"

namespace NN {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(const Value& arg) = 0;
};

// A command that can run at once or over several frames.
class BaseAsyncCommand : public Object, public ICommand, public IObject {
public:
    void Initialize() override {}
    void Reset() override {}
    void Clear(bool isRecycle) override {}
    void Execute(const Value& arg) override {}
    virtual Routine ExecuteAsync(Value arg) { co_return; }
};

}  // namespace NN
