#include "data/tables/version_data.h"

#include <stdexcept>

namespace Game {

bool VersionData::HasSafeDataVersion() const {
    return dataVersion.find_first_of("/\\") == std::string::npos && dataVersion.find("..") == std::string::npos &&
           dataVersion.find('\0') == std::string::npos;
}

std::string VersionData::GetSqliteName() const {
    if (!HasSafeDataVersion()) throw std::invalid_argument("The data version is not a file name: " + dataVersion);
    return dataVersion + ".db";
}

}  // namespace Game
