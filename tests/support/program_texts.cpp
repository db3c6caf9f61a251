/*
 * Joins a program's text records to the game's embedded table, loads the result, then looks up the
 * id of each named key.
 */
#include "support/program_texts.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/data/embed_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/json_util.h"

namespace vesk::test {

bool add_program_texts(std::string_view in_records, std::span<const program_text> in_named) {
  nlohmann::json game;
  nlohmann::json own;
  if (!platform::parse_json(common_lib::data::embed_data::get("lang_kr"), game) || !game.is_array()) return false;
  // Both texts are parsed before load_table, so unreadable input leaves the loaded table and the
  // ids untouched.
  if (!platform::parse_json(in_records, own) || !own.is_array()) return false;
  // The game's records keep their positions, so its named ids stay as they are.
  for (auto& record : own) game.push_back(std::move(record));
  logic::lang::lang_manager::getInstance().load_table(platform::dump_json(game));
  bool all = true;
  for (const auto& named : in_named) {
    const int id = logic::lang::lang_enum::idx_using_str(named.key);
    // A missing key does not stop the loop: its id becomes 0, and the remaining ids are still set.
    all = all && id >= 0;
    *named.id = id >= 0 ? static_cast<std::uint32_t>(id) : 0;
  }
  return all;
}

}  // namespace vesk::test
