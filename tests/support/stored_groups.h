#pragma once
// What the save groups hold against what the store holds for them: the record a group last
// stored (deciphered), and the groups whose held records were changed and never stored, which
// a crash or a kill of the game would lose. Header-only.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/save_data/local_obj.h"
#include "common_lib/save_data/save_data_abstract.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/util/util_crypt.h"
#include "platform/core/json_util.h"

namespace vesk::test {

// The record the store holds for in_group, deciphered and parsed; null when none is stored or
// it does not read.
inline nlohmann::json stored_record(const common_lib::save_data::save_data_abstract& in_group) {
  using common_lib::save_data::save_data_abstract;
  const std::string text = common_lib::save_data::local_obj().load(in_group.data_name(), save_data_abstract::PATH,
                                                                   save_data_abstract::KEY_ENCRYPT);
  nlohmann::json out;
  if (text.empty() || !platform::parse_json(logic::util::util_crypt::getInstance().decrypt(text), out)) return nullptr;
  return out;
}

// The keys of the bound groups, in registry order, whose held record is not the one the store
// holds for them.
inline std::vector<std::string> unstored_groups() {
  std::vector<std::string> out;
  for (const auto& item : logic::save_data::info::save_obj_info_manager::getInstance().items())
    if (item.instance() && item.instance()->make_info() != stored_record(*item.instance())) out.push_back(item.key());
  return out;
}

}  // namespace vesk::test
