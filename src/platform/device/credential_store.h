// Secrets that are kept between runs, in a folder that only the user can open.
#pragma once

#include <string>

// A key is a plain name of letters and digits.
namespace Platform::CredentialStore {

// Empty when there is none.
std::string Get(const std::string& key);
void Set(const std::string& key, const std::string& secret);
void Delete(const std::string& key);

}  // namespace Platform::CredentialStore
