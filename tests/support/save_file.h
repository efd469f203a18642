// The save file as a test damages it: its copies of the record files, and where its entries lie among its bytes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/save/record_files.h"
#include "support/temp_folder.h"

namespace test {

using Copies = std::vector<Varnholt::Framework::Core::RecordFilesSave::Copy>;

// Rewrites `save` in the folder, whole, with its copies changed by `edit`.
void EditRecordCopies(const TempFolder& data, const std::function<void(Copies&)>& edit);
// The same for the text of one file's copy, which must be there.
void EditRecordCopy(const TempFolder& data, std::string_view file, const std::function<void(std::string&)>& edit);

// Where the text of the entry with that save object's name begins and ends among the save's bytes.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};
Span EntryIn(const std::string& save, std::string_view fullName);

}  // namespace test
