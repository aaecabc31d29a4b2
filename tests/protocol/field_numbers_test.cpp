// The messages of fish, buildings, crop fields, cleaning, expeditions, events, achievements, the shop and landmarks
// name each field's number under the field's property name, as members of their classes.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "protocol/messages/Achievement.pb.h"
#include "protocol/messages/Building2.pb.h"
#include "protocol/messages/Clean.pb.h"
#include "protocol/messages/Event.pb.h"
#include "protocol/messages/Expedition.pb.h"
#include "protocol/messages/Fish2.pb.h"
#include "protocol/messages/FishBook2.pb.h"
#include "protocol/messages/Landmark.pb.h"
#include "protocol/messages/Production.pb.h"
#include "protocol/messages/Store.pb.h"
#include "protocol/reflection.h"
#include "tools/field_numbers/property_name.h"

namespace CommonLib::Protocol {
namespace {

// These hold at compile time, so a constant that is missing, renamed or given another number stops
// the build before a test can run. The constants are class members, and the schema's nextFreeTime
// appears as NextFreeTime while AO stays as it is.
static_assert(Material_Buy_Request::ShopIDFieldNumber == 1);
static_assert(ETC_AD_Buy_Response::NextFreeTimeFieldNumber == 3);
static_assert(Expedition::ExpeditionIDFieldNumber == 2);
static_assert(AutoFishResponse::AOFieldNumber == 3);
static_assert(Building_Create_Response::DecoPointFieldNumber == 16);

// An underscore is dropped and the letter after it is raised, and doubled or leading underscores
// leave no trace. A digit does not begin a new word: item2count keeps its small c.
TEST(MessageFieldNumbers, PropertyNamesFollowTheSchemaNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"shopID", "ShopID"},
        {"nextFreeTime", "NextFreeTime"},
        {"AO", "AO"},
        {"FishUID", "FishUID"},
        {"next_free_time", "NextFreeTime"},
        {"Fish_UID", "FishUID"},
        {"item2count", "Item2count"},
        {"a__b", "AB"},
        {"_x", "X"},
    };
    for (const auto& [schema, property] : cases) EXPECT_EQ(FieldNumbers::PropertyName(schema), property) << schema;
}

struct NumberedField {
    const char* type;
    const char* field;
    int number;
};

// Each entry of the included list expands to one row. The compiler resolves type::constant, so an
// entry for a missing member does not build, while #type and #field become the text that is looked
// up in the descriptors below.
const NumberedField kNumberedFields[] = {
#define NEROVA_FIELD_NUMBER(type, field, constant) {#type, #field, type::constant},
#include "protocol/messages/field_numbers.inc"
#undef NEROVA_FIELD_NUMBER
};

TEST(MessageFieldNumbers, EveryFieldHasItsNumber) {
    std::map<std::pair<std::string, std::string>, int> constants;
    // The key is the message and the schema's field name. A pair listed twice would collapse into
    // one entry with the later number.
    for (const NumberedField& field : kNumberedFields) constants[{field.type, field.field}] = field.number;

    const google::protobuf::FileDescriptor* const files[] = {
        Fish2Reflection::Descriptor(),      FishBook2Reflection::Descriptor(),   Building2Reflection::Descriptor(),
        ProductionReflection::Descriptor(), CleanReflection::Descriptor(),       ExpeditionReflection::Descriptor(),
        EventReflection::Descriptor(),      AchievementReflection::Descriptor(), StoreReflection::Descriptor(),
        LandmarkReflection::Descriptor(),
    };
    size_t fields = 0;
    for (const google::protobuf::FileDescriptor* file : files) {
        for (int m = 0; m < file->message_type_count(); ++m) {
            const google::protobuf::Descriptor* message = file->message_type(m);
            for (int f = 0; f < message->field_count(); ++f) {
                const google::protobuf::FieldDescriptor* field = message->field(f);
                ++fields;
                const auto constant = constants.find({message->name(), field->name()});
                // An assertion that ends the test is needed here, because the end iterator must
                // not be dereferenced for the comparison that follows.
                ASSERT_NE(constant, constants.end()) << message->name() << "." << field->name() << " has no constant";
                EXPECT_EQ(constant->second, field->number()) << message->name() << "." << field->name();
            }
        }
    }
    // The loop finds only fields without a constant. Equal counts rule out the reverse, a constant
    // whose field is gone.
    EXPECT_EQ(fields, constants.size()) << "constants for fields that these files lack";
    // Without a lower bound, empty descriptors and an empty list would agree and pass.
    EXPECT_GT(fields, 300u);
}

}  // namespace
}  // namespace CommonLib::Protocol
