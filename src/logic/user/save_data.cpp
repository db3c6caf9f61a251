/*
 * Loading runs through set_info, which has record_fits test the whole record before user_data
 * takes any of it; saving builds a new object from user_data on each call.
 */
#include "logic/user/save_data.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "logic/user/goods/goods_enum.h"
#include "logic/user/user_data.h"
#include "logic/user/util/util_goods.h"

namespace vesk::logic::user {

save_data& save_data::getInstance() {
  static save_data instance;
  return instance;
}

save_data::save_data() : save_data_abstract(DATA_NAME) {}

// The values read are dropped and only the reader's verdict counts, so a field read by user_data
// but not here would go unchecked.
bool save_data::record_fits(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  common_lib::save_data::record_reader r(in_record);
  (void)r.get_str("uid");
  (void)r.get_num("s_v", -1);
  (void)r.get_bool("is_s_f", false);
  (void)r.get_bool("is_recent_login_offline", false);
  (void)r.get_num("l_s_t", -1);
  (void)r.get_num("ss_t", -1);
  // The wallet keeps one number per goods type, TYPE_END excluded; the loop stops at the first
  // failed read.
  for (int32_t type = goods::goods_enum::TYPE_START; type < goods::goods_enum::TYPE_END && r.ok(); ++type)
    (void)r.get_num(util::util_goods::record_key(type), 0);
  return r.ok();
}

bool save_data::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  if (in_obj.is_object()) {
    auto it = in_obj.find(KEY_INFO);
    // A group without the member is accepted, and user_data keeps what it had.
    if (it == in_obj.end()) return true;
    // Checked before anything is taken: a record read with the wrong kinds would lose
    // its uid, and the account with it.
    if (!record_fits(*it)) return false;
    (void)user_data::getInstance().load_data(&*it);
  }
  return true;
}

nlohmann::json save_data::make_info_obj() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_INFO] = user_data::getInstance().save_data();
  return obj;
}

}  // namespace vesk::logic::user
