#include "protocol/reflection.h"

#include <google/protobuf/descriptor.h>

#include <string>

namespace CommonLib::Protocol {
namespace {

using google::protobuf::FileDescriptor;

// Every schema file is compiled into the program, so the look-up only fails for a name missing from the folder.
const FileDescriptor* SchemaFile(const std::string& name) {
    return google::protobuf::DescriptorPool::generated_pool()->FindFileByName("protocol/messages/" + name + ".proto");
}

}  // namespace

#define NEROVA_SCHEMA_FILE(name)                                           \
    const FileDescriptor* name##Reflection::Descriptor() {                 \
        static const FileDescriptor* const descriptor = SchemaFile(#name); \
        return descriptor;                                                 \
    }
#include "protocol/schema_files.def"
#undef NEROVA_SCHEMA_FILE

}  // namespace CommonLib::Protocol
