#pragma once
// The named texts of a test or another program, kept out of the game's text table: the
// program's ids.txt and texts.tsv go through tools/gen_lang/gen_lang.py --program into a
// generated header (vesk::program_texts), and the program adds its records once the game
// has loaded its own table.
#include <cstdint>
#include <span>
#include <string_view>

namespace vesk::test {

struct program_text {
  std::string_view key;
  std::uint32_t* id;
};

// Appends in_records (a table text of the game's form) after the records of the loaded
// table and sets each named member to its record's id. False when the records do not
// read or a named key has no record.
bool add_program_texts(std::string_view in_records, std::span<const program_text> in_named);

}  // namespace vesk::test
