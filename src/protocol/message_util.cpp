/*
 * Compares, hashes, prints and parses any protobuf message through its descriptor and reflection,
 * so no message type needs code of its own here. MessageHash walks the fields that are set,
 * ValueHash hashes one value and calls back into MessageHash for a nested record, and UnknownHash
 * covers the fields the schema does not know. A change to what MessagesEqual compares must be
 * matched in the hashing, or equal messages could hash apart.
 */
#include "protocol/message_util.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace CommonLib::Protocol {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

namespace {

// Lists are hashed in order, as equality compares them in order.
size_t Mix(size_t seed, size_t value) {
    // The multiplication makes order count: from seed 1, mixing in 2 then 3 gives 1026, but 3 then
    // 2 gives 1056.
    return seed * 31 + value;
}

// std::hash gives equal values equal hashes, so 0.0 and -0.0 agree here as they do under ==.
template <class T>
size_t HashOf(const T& value) {
    return std::hash<T>{}(value);
}

// The value of a singular field (index -1) or of one element of a list.
size_t ValueHash(const Message& message, const FieldDescriptor& field, int index) {
    const auto& reflection = *message.GetReflection();
    const bool list = index >= 0;
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return HashOf(list ? reflection.GetRepeatedInt32(message, &field, index)
                               : reflection.GetInt32(message, &field));
        case FieldDescriptor::CPPTYPE_INT64:
            return HashOf(list ? reflection.GetRepeatedInt64(message, &field, index)
                               : reflection.GetInt64(message, &field));
        case FieldDescriptor::CPPTYPE_UINT32:
            return HashOf(list ? reflection.GetRepeatedUInt32(message, &field, index)
                               : reflection.GetUInt32(message, &field));
        case FieldDescriptor::CPPTYPE_UINT64:
            return HashOf(list ? reflection.GetRepeatedUInt64(message, &field, index)
                               : reflection.GetUInt64(message, &field));
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return HashOf(list ? reflection.GetRepeatedDouble(message, &field, index)
                               : reflection.GetDouble(message, &field));
        case FieldDescriptor::CPPTYPE_FLOAT:
            return HashOf(list ? reflection.GetRepeatedFloat(message, &field, index)
                               : reflection.GetFloat(message, &field));
        case FieldDescriptor::CPPTYPE_BOOL:
            return HashOf(list ? reflection.GetRepeatedBool(message, &field, index)
                               : reflection.GetBool(message, &field));
        // Taken as a number, which also works for a value that the schema has no name for.
        case FieldDescriptor::CPPTYPE_ENUM:
            return HashOf(list ? reflection.GetRepeatedEnumValue(message, &field, index)
                               : reflection.GetEnumValue(message, &field));
        case FieldDescriptor::CPPTYPE_STRING:
            return HashOf(list ? reflection.GetRepeatedString(message, &field, index)
                               : reflection.GetString(message, &field));
        // A nested record is hashed by the same rules, to any depth.
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return MessageHash(list ? reflection.GetRepeatedMessage(message, &field, index)
                                    : reflection.GetMessage(message, &field));
    }
    return 0;
}

// Declared ahead because a group holds a field set of its own, so the two overloads call each
// other.
size_t UnknownHash(const UnknownFieldSet& fields);

size_t UnknownHash(const UnknownField& field) {
    // Number and wire type go in first, so that the same value under another field or in another
    // encoding normally hashes differently.
    const size_t kind = Mix(HashOf(field.number()), HashOf(static_cast<int>(field.type())));
    switch (field.type()) {
        case UnknownField::TYPE_VARINT:
            return Mix(kind, HashOf(field.varint()));
        case UnknownField::TYPE_FIXED32:
            return Mix(kind, HashOf(field.fixed32()));
        case UnknownField::TYPE_FIXED64:
            return Mix(kind, HashOf(field.fixed64()));
        case UnknownField::TYPE_LENGTH_DELIMITED:
            return Mix(kind, HashOf(field.length_delimited()));
        case UnknownField::TYPE_GROUP:
            return Mix(kind, UnknownHash(field.group()));
    }
    return kind;
}

// Exclusive-or does not depend on the order the fields were met in.
size_t UnknownHash(const UnknownFieldSet& fields) {
    size_t hash = 0;
    // Two identical entries cancel each other out. That can only cause a collision, never
    // different hashes for equal messages.
    for (int i = 0; i < fields.field_count(); ++i) hash ^= UnknownHash(fields.field(i));
    return hash;
}

}  // namespace

bool MessagesEqual(const Message& left, const Message& right) {
    // The differencer treats two types as a programming error and throws; here they are simply not equal.
    if (left.GetDescriptor() != right.GetDescriptor()) return false;
    // Unknown fields take part in this comparison, which is why MessageHash may include them.
    return google::protobuf::util::MessageDifferencer::Equals(left, right);
}

size_t MessageHash(const Message& message) {
    const auto& reflection = *message.GetReflection();
    // The fields that are set: singular ones away from their default, records that are present, lists not empty.
    std::vector<const FieldDescriptor*> fields;
    reflection.ListFields(message, &fields);
    size_t hash = 1;
    for (const FieldDescriptor* field : fields) {
        // Starting from the field number ties a value to its field. Without it, two fields of one
        // type could swap values and the hash would stay the same.
        size_t value = HashOf(field->number());
        if (field->is_repeated()) {
            // Elements are chained through Mix, so a list in another order normally gets another
            // hash.
            for (int i = 0; i < reflection.FieldSize(message, field); ++i)
                value = Mix(value, ValueHash(message, *field, i));
        } else {
            value = Mix(value, ValueHash(message, *field, -1));
        }
        hash ^= value;
    }
    // A message with nothing set and no unknown fields hashes to 1.
    return hash ^ UnknownHash(reflection.GetUnknownFields(message));
}

std::string DiagnosticText(const Message& message) {
    google::protobuf::util::JsonPrintOptions options;
    // Keeps the schema's spelling of field names; the JSON printer would otherwise turn them into
    // lowerCamelCase.
    options.preserve_proto_field_names = true;
    std::string text;
    const auto status = google::protobuf::util::MessageToJsonString(message, &text, options);
    // A failed conversion yields the error text in place of the message, so a log line never
    // throws for it.
    return status.ok() ? text : status.ToString();
}

void ParseInto(Message& message, std::string_view bytes) {
    // Parsing clears the message first, so nothing it held before is merged with the new bytes. It
    // also fails when a required field is missing.
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw std::runtime_error("The bytes are not a valid " + message.GetTypeName());
    }
}

}  // namespace CommonLib::Protocol
