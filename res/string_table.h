#pragma once

#include <string>

// Ids of the program's string table (res/string_texts.inc).
enum StringId : int {
#define TESSARO_STRING(number, name, text) name = number,
#include "res/string_texts.inc"
#undef TESSARO_STRING
};

// The text of a string-table entry; empty for an id the table does not hold. Read from the
// program's own STRINGTABLE on Windows, from the table compiled in elsewhere.
std::string LoadResourceString(int id);
