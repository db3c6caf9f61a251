#include "contents/dungeon/logic/dungeon_connect_manager.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "common_lib/save_data/save_transaction.h"
#include "contents/dungeon/logic/dungeon_cooltime_enum.h"
#include "contents/dungeon/logic/dungeon_cooltime_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/goods/goods_enum.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "platform/core/json_util.h"

namespace vesk::contents::dungeon::logic {

namespace {

namespace net = ::vesk::logic::network;
using ::vesk::logic::user::util::answer_reader;

net::form_fields uid_db_idx() {
  return {{"uid", ::vesk::logic::user::user_data::getInstance().uid()},
          {"db_idx", std::to_string(net::Session::getInstance().db_idx())}};
}

bool send(const char* in_name, net::http_connect::answer_fn in_fn) {
  return net::http_connect::getInstance().send(in_name, uid_db_idx(), std::move(in_fn), true);
}

}  // namespace

dungeon_connect_manager& dungeon_connect_manager::getInstance() {
  static dungeon_connect_manager instance;
  return instance;
}

bool dungeon_connect_manager::cooltime_refresh() {
  return send(net::PacketIDManager::PACKET_DUNGEON_COOLTIME_REFRESH_REQ,
              [](const std::vector<std::string>& in_answer) { getInstance().on_cooltime_refresh(in_answer); });
}

void dungeon_connect_manager::on_cooltime_refresh(const std::vector<std::string>& in_answer) {
  // The answer has no status field: field 1 is already the count.
  const int32_t count = answer_reader::int_at(in_answer, 1).value_or(0);
  const int32_t max_count = answer_reader::int_at(in_answer, 2).value_or(0);
  const double passed = answer_reader::num_at(in_answer, 3).value_or(0);
  dungeon_cooltime_manager::getInstance().set_info(count, max_count, dungeon_cooltime_enum::COOLTIME() - passed);
}

bool dungeon_connect_manager::cooltime_sub() {
  return send(net::PacketIDManager::PACKET_DUNGEON_COOLTIME_SUB_REQ, nullptr);
}

bool dungeon_connect_manager::cooltime_max_add() {
  return send(net::PacketIDManager::PACKET_DUNGEON_COOLTIME_MAX_ADD_REQ, nullptr);
}

bool dungeon_connect_manager::dungeon_time_attack_reset() {
  // The week's end (and its reward) is handed out once: taken into records that the account's
  // awaited copy then replaces, it would be lost. The lobby and the time attack ask again.
  if (vesk::logic::user::handed_once::waits()) return false;
  return send(net::PacketIDManager::PACKET_DUNGEON_TIME_ATTACK_RESET_REQ,
              [](const std::vector<std::string>& in_answer) { getInstance().on_dungeon_time_attack_reset(in_answer); });
}

void dungeon_connect_manager::on_dungeon_time_attack_reset(const std::vector<std::string>& in_answer) {
  if (in_answer.size() < 2) return;
  const auto ended = answer_reader::int_at(in_answer, 1);
  if (!ended || *ended != 1) return;
  // The server alone decides that the week has ended, and says 1 once for it.
  // The week's points and the roll-over are stored with the week's hold, which keeps the points
  // paid.
  common_lib::save_data::save_transaction transaction;
  double points = 0;
  std::string seen =
      vesk::platform::dump_json(dungeon_time_attack::dungeon_time_attack_manager::seen_before_period_end());
  if (!dungeon_time_attack::dungeon_time_attack_manager::getInstance().period_end(&points)) return;
  vesk::logic::user::handed_once::good week{TIME_ATTACK_WEEK_KIND, "", {}, {}, std::move(seen)};
  if (points > 0) week.goods.push_back({vesk::logic::user::goods::goods_enum::TYPE_REBIRTH_POINT, points});
  vesk::logic::user::handed_once::taken(week);
}

}  // namespace vesk::contents::dungeon::logic
