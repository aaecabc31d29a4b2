// A protoc plugin that gives every generated message class of the chosen schema files a constant per field, holding
// the field's number under the field's property name: `static constexpr int ShopIDFieldNumber = 1;`. It writes into
// the classes that --cpp_out makes in the same run, at protoc's class_scope insertion points, and lists every
// constant in "protocol/messages/field_numbers.inc" for the tests.
//
// Run as: protoc --cpp_out DIR --plugin=protoc-gen-numbers=PATH --numbers_out=Fish2,Store,...:DIR FILES...
// Only the files named in the parameter get constants. The request and the reply are read and written field by field,
// so that the plugin needs nothing beyond the protobuf library itself.
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/unknown_field_set.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/field_numbers/property_name.h"

namespace FieldNumbers {
namespace {

using google::protobuf::DescriptorProto;
using google::protobuf::FileDescriptorProto;
using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

// The field numbers of protoc's plugin request and reply.
constexpr int kRequestFilesToGenerate = 1;
constexpr int kRequestParameter = 2;
constexpr int kRequestProtoFile = 15;
constexpr int kReplyError = 1;
constexpr int kReplySupportedFeatures = 2;
constexpr int kReplyFile = 15;
constexpr int kFileName = 1;
constexpr int kFileInsertionPoint = 2;
constexpr int kFileContent = 15;
constexpr uint64_t kFeatureProto3Optional = 1;

const std::string kListFile = "protocol/messages/field_numbers.inc";

struct Request {
    std::set<std::string> chosen;  // file stems, "Store"
    std::vector<std::string> toGenerate;
    std::vector<FileDescriptorProto> files;
};

struct Insertion {
    std::string file;
    std::string point;
    std::string content;
};

std::string Stem(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.rfind('.'));
}

Request ReadRequest(const std::string& bytes) {
    UnknownFieldSet fields;
    if (!fields.ParseFromString(bytes)) throw std::runtime_error("the request from protoc does not parse");
    Request request;
    for (int i = 0; i < fields.field_count(); ++i) {
        const UnknownField& field = fields.field(i);
        if (field.type() != UnknownField::TYPE_LENGTH_DELIMITED) continue;
        if (field.number() == kRequestFilesToGenerate) {
            request.toGenerate.push_back(field.length_delimited());
        } else if (field.number() == kRequestParameter) {
            std::istringstream stems(field.length_delimited());
            for (std::string stem; std::getline(stems, stem, ',');) request.chosen.insert(stem);
        } else if (field.number() == kRequestProtoFile) {
            FileDescriptorProto& file = request.files.emplace_back();
            if (!file.ParseFromString(field.length_delimited())) {
                throw std::runtime_error("a file descriptor from protoc does not parse");
            }
        }
    }
    return request;
}

// Adds the constants of one message and of the messages nested in it. `scope` is the message's full schema name,
// `className` the name of its generated class.
void AddMessage(const DescriptorProto& message, const std::string& scope, const std::string& className,
                const std::string& header, std::vector<Insertion>& insertions, std::string& list) {
    std::set<std::string> names;
    std::string content = "public:\n";
    for (const auto& field : message.field()) {
        const std::string constant = PropertyName(field.name()) + "FieldNumber";
        if (!names.insert(constant).second) {
            throw std::runtime_error(scope + ": two fields are both named " + constant);
        }
        content += "static constexpr int " + constant + " = " + std::to_string(field.number()) + ";\n";
        list += "NEROVA_FIELD_NUMBER(" + className + ", " + field.name() + ", " + constant + ")\n";
    }
    if (message.field_size() > 0) insertions.push_back({header, "class_scope:" + scope, content});
    for (const DescriptorProto& nested : message.nested_type()) {
        AddMessage(nested, scope + "." + nested.name(), className + "_" + nested.name(), header, insertions, list);
    }
}

std::vector<Insertion> Generate(const Request& request) {
    std::vector<Insertion> insertions;
    std::string list =
        "// Generated: every field-number constant of the numbered schema files, as\n"
        "// NEROVA_FIELD_NUMBER(class, schema field name, constant). The includer defines the macro and includes the\n"
        "// files' headers.\n";
    std::set<std::string> found;
    for (const FileDescriptorProto& file : request.files) {
        const bool generated =
            std::find(request.toGenerate.begin(), request.toGenerate.end(), file.name()) != request.toGenerate.end();
        if (!generated || !request.chosen.contains(Stem(file.name()))) continue;
        found.insert(Stem(file.name()));
        const std::string header = file.name().substr(0, file.name().rfind('.')) + ".pb.h";
        const std::string prefix = file.package().empty() ? "" : file.package() + ".";
        for (const DescriptorProto& message : file.message_type()) {
            AddMessage(message, prefix + message.name(), message.name(), header, insertions, list);
        }
    }
    for (const std::string& stem : request.chosen) {
        if (!found.contains(stem)) throw std::runtime_error("no schema file " + stem + " was given to protoc");
    }
    insertions.push_back({kListFile, "", list});
    return insertions;
}

std::string WriteReply(const std::vector<Insertion>& insertions, const std::string& error) {
    UnknownFieldSet reply;
    if (!error.empty()) reply.AddLengthDelimited(kReplyError, error);
    reply.AddVarint(kReplySupportedFeatures, kFeatureProto3Optional);
    for (const Insertion& insertion : insertions) {
        UnknownFieldSet file;
        file.AddLengthDelimited(kFileName, insertion.file);
        if (!insertion.point.empty()) file.AddLengthDelimited(kFileInsertionPoint, insertion.point);
        file.AddLengthDelimited(kFileContent, insertion.content);
        file.SerializeToString(reply.AddLengthDelimited(kReplyFile));
    }
    std::string bytes;
    reply.SerializeToString(&bytes);
    return bytes;
}

}  // namespace
}  // namespace FieldNumbers

int main() {
    std::cin >> std::noskipws;
    const std::string request((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::vector<FieldNumbers::Insertion> insertions;
    std::string error;
    try {
        insertions = FieldNumbers::Generate(FieldNumbers::ReadRequest(request));
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    std::cout << FieldNumbers::WriteReply(insertions, error);
    return std::cout.good() ? 0 : 1;
}
