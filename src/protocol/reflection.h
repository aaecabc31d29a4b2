// One holder per schema file, named after the file, whose Descriptor is that file's descriptor. The library builds
// each on first use, after the files it imports; a message's own descriptor is the entry at its place in the file.
#pragma once

namespace google::protobuf {
class FileDescriptor;
}

namespace CommonLib::Protocol {

#define NEROVA_SCHEMA_FILE(name)                                     \
    struct name##Reflection {                                        \
        static const google::protobuf::FileDescriptor* Descriptor(); \
    };
#include "protocol/schema_files.def"
#undef NEROVA_SCHEMA_FILE

}  // namespace CommonLib::Protocol
