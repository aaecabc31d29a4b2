// The JSON form of the documents that start-up downloads or keeps. The source file lists the records and their members.
#pragma once

#include <string>

#include "framework/core/object.h"

namespace Game {

// Missing members keep their defaults and unknown ones are ignored. Empty when the text is not such a document.
template <class Record>
Ref<Record> FromJson(const std::string& text);

template <class Record>
std::string ToJson(const Record& record, bool isPretty = false);

}  // namespace Game
