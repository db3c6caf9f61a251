#pragma once
// Save groups by their upload key and their local records, ciphered as the game stores
// them, for the save record tests.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/local_obj.h"
#include "common_lib/save_data/save_data_abstract.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/util/util_crypt.h"
#include "platform/core/json_util.h"

namespace vesk::test {

inline common_lib::save_data::save_data_abstract& group(const std::string& in_key) {
  return *logic::save_data::info::save_obj_info_manager::getInstance().get_item(in_key)->instance();
}

// Stores in_record as the group's local record; answers the stored text.
inline std::string store(const std::string& in_data_name, const nlohmann::json& in_record) {
  const std::string text = logic::util::util_crypt::getInstance().encrypt(platform::dump_json(in_record));
  EXPECT_TRUE(common_lib::save_data::local_obj().save(in_data_name, "/", "e", text));
  return text;
}

// The local record as stored, deciphered (null when it does not read).
inline nlohmann::json stored(const std::string& in_data_name) {
  nlohmann::json out;
  const std::string text = common_lib::save_data::local_obj().load(in_data_name, "/", "e");
  (void)platform::parse_json(logic::util::util_crypt::getInstance().decrypt(text), out);
  return out;
}

}  // namespace vesk::test
