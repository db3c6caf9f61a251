#include "logic/game/game_connect_manager.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "common_lib/save_data/save_transaction.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/enums.h"
#include "logic/log/log.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/hero_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/pet_deck_service.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "platform/core/json_util.h"
#include "platform/core/reset_registry.h"

namespace vesk::logic::game {

using network::PacketIDManager;
using user::util::answer_reader;

namespace {
network::form_fields uid_db_idx() {
  return {{"uid", user::user_data::getInstance().uid()},
          {"db_idx", std::to_string(network::Session::getInstance().db_idx())}};
}

bool send(const char* in_name, std::optional<network::form_fields> in_fields, network::http_connect::answer_fn in_fn) {
  return network::http_connect::getInstance().send(in_name, std::move(in_fields), std::move(in_fn), true);
}
}  // namespace

game_connect_manager& game_connect_manager::getInstance() {
  static game_connect_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

game_connect_manager::game_connect_manager() { clear(); }

void game_connect_manager::clear() {
  remove_event_listeners();
  reset();
}

void game_connect_manager::reset() {
  did_send_basic_info_ = false;
  send_packet_count_ = 0;
  is_received_basic_info_packet_ = false;
}

void game_connect_manager::dispatch_event(const std::string& in_name, std::any in_payload) {
  if (!in_payload.has_value()) in_payload = nlohmann::json::object();
  dispatch_event_with(in_name, std::move(in_payload));
}

bool game_connect_manager::send_basic_info_req() {
  if (did_send_basic_info_) return false;
  did_send_basic_info_ = true;
  is_received_basic_info_packet_ = false;
  auto& users = user::user_connect_manager::getInstance();
  // Reserved grants applied in an earlier run whose reset or removal went unheard are
  // settled by this login's reserved lists (the enter-game steps read them first).
  users.send_my_info_req();
  // Every member is counted in before any answer can arrive, so the count reaches zero
  // only with the last counted answer.
  // The shop's purchased-goods query and the daily-mission reset query join the batch
  // through their services; without those features neither is sent or counted.
  (void)services::shop().purchase_goods_get();
  services::missions().daily_mission_reset_req();
  users.save_data_reserve_get();
  return true;
}

bool game_connect_manager::add_send_basic_packet_count() {
  if (!did_send_basic_info_ || is_received_basic_info_packet_) return false;
  ++send_packet_count_;
  return true;
}

bool game_connect_manager::sub_send_basic_packet_count() {
  if (!did_send_basic_info_ || is_received_basic_info_packet_) return false;
  --send_packet_count_;
  if (send_packet_count_ <= 0) {
    send_packet_count_ = 0;
    is_received_basic_info_packet_ = true;
    dispatch_event(EVENT_RECEIVED_BASIC_INFO_PACKET);
  }
  return true;
}

bool game_connect_manager::rebirth_buff_enable() {
  services::rebirth().set_buff_ratio(0);
  const char* name = enums::is_ios() ? PacketIDManager::PACKET_REBIRTH_BUFF_ENABLE_IOS_REQ
                                     : PacketIDManager::PACKET_REBIRTH_BUFF_ENABLE_REQ;
  return send(name, std::nullopt,
              [](const std::vector<std::string>& in_answer) { getInstance().on_rebirth_buff(in_answer); });
}

void game_connect_manager::on_rebirth_buff(const std::vector<std::string>& in_answer) {
  auto percent = answer_reader::int_at(in_answer, 1);
  if (!percent || *percent < 1) return;
  services::rebirth().set_buff_ratio(*percent * 0.01);
}

bool game_connect_manager::hero_rebirth_point_reset() {
  // The two corrections are done once (their complete request ends them on the server): made
  // on records that the awaited copy then replaces, they would be lost. They wait for a login
  // whose copy has loaded.
  if (logic::user::handed_once::waits()) return false;
  return send(PacketIDManager::PACKET_HERO_REBIRTH_POINT_RESET_REQ, uid_db_idx(),
              [](const std::vector<std::string>& in_answer) { getInstance().on_hero_rebirth_point_reset(in_answer); });
}

void game_connect_manager::on_hero_rebirth_point_reset(const std::vector<std::string>& in_answer) {
  auto flag = answer_reader::int_at(in_answer, 1);
  if (!flag || *flag != 1) return;
  send(PacketIDManager::PACKET_HERO_REBIRTH_POINT_RESET_COMPLETE_REQ, uid_db_idx(), nullptr);
  // The reset and its hold are stored together; the hold keeps the level the reset set back.
  common_lib::save_data::save_transaction transaction;
  const int32_t level = services::hero().reinforcement_lv();
  if (services::hero().reinforcement_lv_reset())
    logic::user::handed_once::taken(
        {REBIRTH_POINT_RESET_KIND, "", {}, {}, platform::dump_json(nlohmann::json{{"r_l", level}})});
}

bool game_connect_manager::infinity_tower_restore() {
  if (logic::user::handed_once::waits()) return false;
  return send(PacketIDManager::PACKET_INFINITY_TOWER_RESTORE_REQ, uid_db_idx(),
              [](const std::vector<std::string>& in_answer) { getInstance().on_infinity_tower_restore(in_answer); });
}

void game_connect_manager::on_infinity_tower_restore(const std::vector<std::string>& in_answer) {
  // The restore cuts the tower back to stage 1000: only an answer that is exactly the
  // number 0 orders it, never an error text or an empty field.
  auto flag = answer_reader::int_at(in_answer, 1);
  if (!flag || *flag != 0) return;
  // The restore and its hold are stored together; the hold keeps the floor the restore cut.
  common_lib::save_data::save_transaction transaction;
  const int32_t stage =
      services::dungeons().get_current_stage(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER);
  if (services::dungeons().infinity_tower_restore()) {
    send(PacketIDManager::PACKET_INFINITY_TOWER_RESTORE_COMPLETE_REQ, uid_db_idx(), nullptr);
    logic::user::handed_once::taken(
        {TOWER_RESTORE_KIND, "", {}, {}, platform::dump_json(nlohmann::json{{"c_s", stage}})});
  }
}

bool game_connect_manager::pet_deck_refund() {
  // Refunded into records that the awaited copy then replaces, the stones would be lost.
  if (logic::user::handed_once::waits()) return false;
  return send(PacketIDManager::PACKET_PET_DECK_REFUND_REQ, uid_db_idx(),
              [](const std::vector<std::string>& in_answer) { getInstance().on_pet_deck_refund(in_answer); });
}

void game_connect_manager::on_pet_deck_refund(const std::vector<std::string>& in_answer) {
  auto flag = answer_reader::int_at(in_answer, 1);
  if (!flag || *flag != 1) return;
  services::pet_decks().refund();
}

}  // namespace vesk::logic::game
