// Checks that every row, text, template, icon and sound that a row names is there.
#pragma once

#include "tools/packer/tables.h"
#include "tools/packer/texts.h"

namespace Packer {

void CheckReferences(const Files& content, const Tables& tables, const Texts& texts, Problems& problems);

}  // namespace Packer
