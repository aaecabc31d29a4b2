/*
 * Turns a result code into its name through a switch whose cases come from the same list as the
 * enum.
 */
#include "protocol/network_result.h"

namespace CommonLib::Protocol {

std::string ResultName(eNetworkResult result) {
    switch (result) {
#define NEROVA_RESULT(name)    \
    case eNetworkResult::name: \
        return #name;
#define NEROVA_RESULT_AT(name, value) NEROVA_RESULT(name)
#include "protocol/network_result.def"
        default:
            return std::to_string(static_cast<int32_t>(result));
    }
}

}  // namespace CommonLib::Protocol
