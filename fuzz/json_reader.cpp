// The framework's own JSON reader, and the writer on what it read.
#include "framework/json/json_tree.h"
#include "fuzz/support/target.h"

NEROVA_FUZZ_TARGET(json_reader) {
    const auto root = NN::Json::JsonBuilder::Build(bytes);
    if (root) NN::Json::JsonBuilder::Build(root->ToString());
}
