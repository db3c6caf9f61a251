#include "logic/user/user_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "conf.h"
#include "logic/log/log.h"
#include "logic/save_data/util/util_load_from_cloud.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/user/goods/goods_abstract.h"
#include "logic/user/goods/goods_enum.h"
#include "logic/user/save_data.h"
#include "logic/user/util/held_goods.h"
#include "logic/user/util/reserve_ledger.h"
#include "logic/user/util/util_goods.h"
#include "logic/util/util.h"
#include "platform/core/clock.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::logic::user {

using goods::goods_enum;
using rec = logic::util::util;

namespace {
std::string bool_text(bool in_on) { return in_on ? "true" : "false"; }
std::string num_text(double in_value) {
  if (std::isfinite(in_value) && std::floor(in_value) == in_value && std::fabs(in_value) < 1e18) {
    return std::to_string(static_cast<int64_t>(in_value));
  }
  return std::to_string(in_value);
}
}  // namespace

user_data& user_data::getInstance() {
  static user_data instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

user_data::user_data() : goods_(std::make_unique<util::util_goods>()) {
  if (conf::is_balancing_test()) goods_->get_goods_item(goods_enum::TYPE_GOLD)->set_value(0);
}

void user_data::clear() {
  records_life_.renew();
  remove_event_listeners();
  save_requests_ = 0;
  reset_fields();
  save_version_reserved_after_reset_ = 0;
  platform_user_id_.clear();
  platform_user_name_.clear();
  platform_user_uid_.clear();
  platform_uid_lookup_version_.reset();
}

void user_data::reset_fields() {
  uid_.clear();
  save_version_ = 0;
  is_recent_login_offline_ = false;
  last_save_time_ = 0;
  is_save_force_when_login_ = false;
  star_stone_ad_take_count_ = 0;
  paid_messages_.clear();
  paid_messages_count_ = 0;
  paid_messages_from_ = 0;
  away_paid_until_ = 0;
  carried_held_names_.clear();
  goods_ = std::make_unique<util::util_goods>();
}

void user_data::trace(const std::string& in_text) const { log::log::getInstance().print_trace("user_data", in_text); }

void user_data::trace_dropped_answer(const char* in_what) {
  log::log::getInstance().print_trace("user_data",
                                      std::string(in_what) + " answered after the records were reset: left alone");
}

void user_data::warn_held_list_dropped(const char* in_what, const char* in_goods, std::size_t in_count) {
  if (in_count == 0) return;
  platform::trace_warning("user_data", std::string(in_what) + " answered after the records were reset: its " +
                                           in_goods + " (" + std::to_string(in_count) +
                                           ") stay on the server for the account that was reset");
}

bool user_data::load_data(const nlohmann::json* in_record) {
  if (in_record == nullptr || in_record->is_null()) return false;
  const nlohmann::json& record = *in_record;
  reset_fields();
  uid_ = rec::get_str_value(record, "uid");
  save_version_ = rec::get_int_value(record, "s_v", -1);
  is_save_force_when_login_ = rec::get_bool_value(record, "is_s_f", false);
  is_recent_login_offline_ = rec::get_bool_value(record, "is_recent_login_offline", false);
  last_save_time_ = rec::get_num_value(record, "l_s_t", -1);
  if (std::isnan(last_save_time_)) last_save_time_ = -1;
  star_stone_ad_take_count_ = rec::get_int_value(record, "ss_t", -1);
  // A name that does not read as [number, time] is left out: it names nothing. A list written
  // before the count was kept is in the order of the numbers, the lowest (the oldest) first,
  // as it is taken; a number named twice keeps its last place.
  if (const auto it = record.find(KEY_PAID_MESSAGES); it != record.end() && it->is_array())
    for (const auto& name : *it)
      if (name.is_array() && name.size() == 2 && name[0].is_number_integer() && name[1].is_number() &&
          std::isfinite(name[1].get<double>()) && name[0].get<int64_t>() >= 0 &&
          name[0].get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
        const auto no = static_cast<int32_t>(name[0].get<int64_t>());
        std::erase_if(paid_messages_, [no](const auto& in_name) { return in_name.first == no; });
        paid_messages_.emplace_back(no, name[1].get<double>());
      }
  // A count that does not read (or is below the names) is as many as the names.
  paid_messages_count_ = static_cast<int64_t>(paid_messages_.size());
  if (const auto it = record.find(KEY_PAID_MESSAGES_COUNT);
      it != record.end() && it->is_number_integer() && it->get<int64_t>() > paid_messages_count_)
    paid_messages_count_ = it->get<int64_t>();
  away_paid_until_ = rec::get_num_value(record, KEY_AWAY_PAID_UNTIL, 0);
  if (!std::isfinite(away_paid_until_) || away_paid_until_ < 0) away_paid_until_ = 0;
  // A number that does not read names no gap: the list is taken as whole.
  if (const auto it = record.find(KEY_PAID_MESSAGES_FROM); it != record.end() && it->is_number_integer() &&
                                                           it->get<int64_t>() > 0 &&
                                                           it->get<int64_t>() <= std::numeric_limits<int32_t>::max())
    paid_messages_from_ = static_cast<int32_t>(it->get<int64_t>());
  // The names of the goods held on some device that the records hold (read whole: they are
  // written back with the records' own, see write_held_goods).
  if (const auto it = record.find(KEY_HELD_GOODS); it != record.end() && it->is_array())
    for (const auto& name : *it)
      if (name.is_array() && name.size() == 2 && name[0].is_number_unsigned() && name[1].is_string() &&
          carried_held_names_.size() < HELD_NAMES_CARRIED)
        carried_held_names_.emplace_back(name[0].get<uint64_t>(), name[1].get<std::string>());
  goods_->load_data(record);
  if (conf::is_balancing_test()) goods_->get_goods_item(goods_enum::TYPE_GOLD)->set_value(0);
  trace("load save version : " + std::to_string(save_version_) + ", is_save_force_when_login : " +
        bool_text(is_save_force_when_login_) + ", last_save_time : " + num_text(last_save_time_));
  return true;
}

nlohmann::json user_data::save_data() const {
  nlohmann::json record = nlohmann::json::object();
  record["uid"] = uid_;
  record["s_v"] = save_version_;
  record["is_recent_login_offline"] = is_recent_login_offline_;
  record["l_s_t"] = last_save_time_;
  record["is_s_f"] = is_save_force_when_login_;
  record["ss_t"] = star_stone_ad_take_count_;
  goods_->save_data(record);
  // The grants these records hold travel with them: a copy downloaded again tells which of
  // them reached the server.
  if (!uid_.empty())
    if (auto held = util::reserve_ledger::getInstance().held_list(uid_); !held.empty())
      record[KEY_HELD_GRANTS] = std::move(held);
  write_held_goods(record);
  if (!paid_messages_.empty()) {
    nlohmann::json names = nlohmann::json::array();
    for (const auto& [no, at] : paid_messages_) names.push_back(nlohmann::json::array({no, at}));
    record[KEY_PAID_MESSAGES] = std::move(names);
    record[KEY_PAID_MESSAGES_COUNT] = paid_messages_count_;
  }
  if (paid_messages_from_ > 0) record[KEY_PAID_MESSAGES_FROM] = paid_messages_from_;
  if (away_paid_until_ > 0) record[KEY_AWAY_PAID_UNTIL] = away_paid_until_;
  return record;
}

void user_data::write_held_goods(nlohmann::json& io_record) const {
  // The goods handed out once that these records hold travel with them: a copy downloaded
  // before an upload of them is stored tells which of them it holds. So do the names these
  // records were loaded with, newest first after the device's own: a device whose upload was
  // stored with its answer lost still holds its good, and a copy another device made from that
  // upload must name it too.
  nlohmann::json named = uid_.empty() ? nlohmann::json::array() : util::held_goods::getInstance().named_list(uid_);
  std::set<uint64_t> ids;
  for (const auto& name : named) ids.insert(name[0].get<uint64_t>());
  const std::size_t room = named.size() + HELD_NAMES_CARRIED;
  for (const auto& [id, label] : carried_held_names_) {
    if (named.size() >= room) break;
    if (ids.insert(id).second) named.push_back(nlohmann::json::array({id, label}));
  }
  if (!named.empty()) io_record[KEY_HELD_GOODS] = std::move(named);
}

void user_data::name_paid_message(int32_t in_no, double in_at_ms, std::size_t in_kept) {
  std::erase_if(paid_messages_, [in_no](const auto& in_name) { return in_name.first == in_no; });
  paid_messages_.emplace_back(in_no, in_at_ms);
  ++paid_messages_count_;
  // By the order of the pays alone: neither a clock (one far ahead would drop the name of a pay
  // that a note on another device still has to meet) nor the numbers (a pay would drop the name
  // of a lower-numbered message paid after it).
  while (paid_messages_.size() > in_kept) {
    const int64_t past = static_cast<int64_t>(paid_messages_.front().first) + 1;
    paid_messages_from_ = std::max(paid_messages_from_,
                                   static_cast<int32_t>(std::min<int64_t>(past, std::numeric_limits<int32_t>::max())));
    paid_messages_.erase(paid_messages_.begin());
  }
  save();
}

bool user_data::names_paid_message(int32_t in_no) const {
  return std::any_of(paid_messages_.begin(), paid_messages_.end(),
                     [in_no](const auto& in_name) { return in_name.first == in_no; });
}

void user_data::set_away_paid_until(double in_at_ms) {
  if (!std::isfinite(in_at_ms) || in_at_ms <= away_paid_until_) return;
  away_paid_until_ = in_at_ms;
  save();
}

void user_data::save() {
  ++save_requests_;
  (void)save_data::getInstance().save();
}

bool user_data::reset() {
  records_life_.renew();
  reset_fields();
  save();
  logic::save_data::util::util_load_from_cloud::account_changed(uid_);
  return true;
}

void user_data::set_uid(const std::string& in_uid) {
  uid_ = in_uid;
  save();
  logic::save_data::util::util_load_from_cloud::account_changed(uid_);
}

void user_data::set_issued_uid(const std::string& in_uid) {
  if (!platform_user_uid_.empty() && platform_user_uid_ != in_uid &&
      (platform_user_uid_ == uid_ || platform_user_uid_[0] == 't'))
    set_platform_user_uid(in_uid);
  // A local uid replaced by the one the server issued is the same account: what the ledger
  // holds for it is settled by the lists asked under the new uid.
  if (!uid_.empty() && uid_[0] == 't') util::reserve_ledger::getInstance().rename_account(uid_, in_uid);
  set_uid(in_uid);
}

bool user_data::may_adopt_platform_uid() const {
  if (platform_user_uid_.empty()) return false;
  return !(platform_user_uid_[0] == 't' && is_online_uid());
}

std::string user_data::uid_seperate() const {
  if (uid_.empty()) return "";
  std::string out;
  std::size_t first = uid_[0] == 't' ? 5 : 4;
  std::size_t pos = 0;
  std::size_t len = first;
  while (pos < uid_.size()) {
    if (!out.empty()) out += "-";
    out += uid_.substr(pos, len);
    pos += len;
    len = 4;
  }
  return out;
}

bool user_data::make_random_uid() {
  // Local uids are guessable otherwise: the digits come from the cryptographic source (the
  // seeded source of a seeded run, which must repeat).
  std::string uid = "t";
  while (uid.size() < 17) {
    unsigned char bytes[4];
    if (!platform::random_id_bytes(bytes, sizeof bytes)) return false;
    const uint32_t draw = static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
                          static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
    // Values past the last whole multiple of 10 are drawn again, so every digit is equally likely.
    if (draw >= 4294967290u) continue;
    uid += static_cast<char>('0' + draw % 10);
  }
  uid_ = uid;
  return true;
}

bool user_data::check_make_account() {
  if (has_account()) return false;
  if (!make_random_uid()) return false;
  save();
  return true;
}

void user_data::set_save_version(int32_t in_version) {
  if (in_version == save_version_) return;
  save_version_ = in_version;
  save();
  trace("save version set : " + std::to_string(save_version_));
}

void user_data::set_is_save_force_when_login(bool in_on) {
  if (in_on == is_save_force_when_login_) return;
  is_save_force_when_login_ = in_on;
  save();
  trace("is_save_force_when_login set : " + bool_text(in_on));
}

void user_data::set_is_recent_login_offline(bool in_on) {
  if (in_on == is_recent_login_offline_) return;
  is_recent_login_offline_ = in_on;
  save();
}

bool user_data::login_offline(bool in_add_login_count) {
  if (is_recent_login_offline_) return false;
  set_is_recent_login_offline(true);
  if (in_add_login_count) set_save_version(save_version_ + 1);
  trace("login_offline! version : " + std::to_string(save_version_));
  return true;
}

void user_data::set_last_save_time(double in_ms) {
  last_save_time_ = in_ms;
  save();
  trace("last_save_time set : " + num_text(in_ms));
}

void user_data::set_star_stone_ad_take_count(int32_t in_count) {
  star_stone_ad_take_count_ = in_count;
  save();
}

void user_data::dispatch_event(const std::string& in_name, const nlohmann::json* in_obj) {
  if (in_name.empty()) return;
  nlohmann::json payload = nlohmann::json::object();
  payload["obj"] = in_obj == nullptr ? nlohmann::json() : *in_obj;
  dispatch_event_with(in_name, payload);
}

double user_data::gold() const { return goods_->gold(); }
double user_data::star_stone() const { return goods_->star_stone(); }
double user_data::rebirth_point() const { return goods_->rebirth_point(); }
double user_data::ruby() const { return goods_->ruby(); }
double user_data::star_up_point() const { return goods_->star_add_item(); }
double user_data::blood_tear() const { return goods_->blood_tear(); }

bool user_data::gold_add(double in_amount, const std::string& in_reason, bool in_is_save) {
  return goods_->add_goods(goods_enum::TYPE_GOLD, in_amount, in_reason, in_is_save);
}
bool user_data::star_stone_add(double in_amount, const std::string& in_reason, bool in_is_save) {
  return goods_->add_goods(goods_enum::TYPE_STAR_STONE, in_amount, in_reason, in_is_save);
}
bool user_data::rebirth_point_add(double in_amount, const std::string& in_reason, bool in_is_save) {
  return goods_->add_goods(goods_enum::TYPE_REBIRTH_POINT, in_amount, in_reason, in_is_save);
}
bool user_data::ruby_add(double in_amount, const std::string& in_reason, bool in_is_save) {
  return goods_->add_goods(goods_enum::TYPE_RUBY, in_amount, in_reason, in_is_save);
}
bool user_data::star_add_item_add(double in_amount, const std::string& in_reason, bool in_is_save) {
  return goods_->add_goods(goods_enum::TYPE_STAR_ADD_ITEM, in_amount, in_reason, in_is_save);
}
bool user_data::blood_tear_add(double in_amount, const std::string& in_reason, bool in_is_save) {
  return goods_->add_goods(goods_enum::TYPE_BLOOD_TEAR, in_amount, in_reason, in_is_save);
}

bool user_data::gold_sub(double in_amount, const std::string& in_reason) {
  return goods_->sub_goods(goods_enum::TYPE_GOLD, in_amount, in_reason, false);
}
bool user_data::star_stone_sub(double in_amount, const std::string& in_reason) {
  return goods_->sub_goods(goods_enum::TYPE_STAR_STONE, in_amount, in_reason, false);
}
bool user_data::rebirth_point_sub(double in_amount, const std::string& in_reason) {
  return goods_->sub_goods(goods_enum::TYPE_REBIRTH_POINT, in_amount, in_reason, false);
}
bool user_data::ruby_sub(double in_amount, const std::string& in_reason) {
  return goods_->sub_goods(goods_enum::TYPE_RUBY, in_amount, in_reason, false);
}
bool user_data::star_add_item_sub(double in_amount, const std::string& in_reason) {
  return goods_->sub_goods(goods_enum::TYPE_STAR_ADD_ITEM, in_amount, in_reason, false);
}
bool user_data::blood_tear_sub(double in_amount, const std::string& in_reason) {
  return goods_->sub_goods(goods_enum::TYPE_BLOOD_TEAR, in_amount, in_reason, false);
}

bool user_data::add_goods(int32_t in_pay_type, double in_amount, const std::string& in_reason, bool in_is_save) {
  int32_t type = util::util_goods::goods_type_of_pay_type(in_pay_type);
  if (type < 0) return false;
  return goods_->add_goods(type, in_amount, in_reason, in_is_save);
}

bool user_data::has_cost(int32_t in_pay_type, double in_cost) const { return goods_->has_cost(in_pay_type, in_cost); }

bool user_data::sub_cost(int32_t in_pay_type, double in_cost, const std::string& in_reason, bool in_is_continuity) {
  if (!(in_cost >= 0)) return false;
  int32_t type = util::util_goods::goods_type_of_pay_type(in_pay_type);
  if (type < 0) return false;
  if (goods_->value_of_pay_type(in_pay_type) < in_cost) {
    if (in_pay_type == 1 || in_pay_type == 4 || in_pay_type == 7) {
      services::shop().show_cost_shortage_popup(in_pay_type);
    }
    return false;
  }
  // A cost below 1 is refused by the taking steps and still counts as paid.
  (void)goods_->sub_goods(type, in_cost, in_reason, in_is_continuity);
  return true;
}

bool user_data::rebirth(double in_rebirth_points) {
  goods_->get_goods_item(goods_enum::TYPE_GOLD)->set_value(0);
  rebirth_point_add(in_rebirth_points, "rebirth", false);
  save();
  return true;
}

}  // namespace vesk::logic::user
