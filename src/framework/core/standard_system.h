// Holds the text buffer that the whole game shares.
#pragma once

#include "framework/core/system_base.h"
#include "framework/util/string_maker.h"

namespace NN {

class StandardSystem : public SystemBase {
public:
    void Initialize() override { stringMaker = MakeRef<StringMaker>(); }
    void Clear() override { stringMaker->Clear(false); }

    Ref<StringMaker> stringMaker;
};

}  // namespace NN
