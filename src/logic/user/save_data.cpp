#include "logic/user/save_data.h"

#include <nlohmann/json.hpp>

#include "logic/user/goods/goods_enum.h"
#include "logic/user/user_data.h"
#include "logic/user/util/util_goods.h"

namespace vesk::logic::user {

save_data& save_data::getInstance() {
  static save_data instance;
  return instance;
}

save_data::save_data() : save_data_abstract(DATA_NAME) {}

bool save_data::record_fits(const nlohmann::json& in_record) {
  using kind = field_kind;
  if (!fields_fit(in_record, {{"uid", kind::text},
                              {"s_v", kind::number},
                              {"is_s_f", kind::boolean},
                              {"is_recent_login_offline", kind::boolean},
                              {"l_s_t", kind::number},
                              {"ss_t", kind::number}}))
    return false;
  for (int32_t type = goods::goods_enum::TYPE_START; type < goods::goods_enum::TYPE_END; ++type)
    if (!fields_fit(in_record, {{util::util_goods::record_key(type), kind::number}})) return false;
  return true;
}

bool save_data::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  if (in_obj.is_object()) {
    auto it = in_obj.find(KEY_INFO);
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
