#include "contents/pvp/logic/pvp_connect_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "contents/pvp/logic/cooltime/pvp_cooltime_manager.h"
#include "contents/pvp/logic/pvp_enum.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/logic/shop_info/pvp_shop_info_manager.h"
#include "contents/ranking/api/ranking_hub.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/util_parse.h"
#include "logic/notice/notice_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/save_data/util/util_pvp.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/popup_service.h"
#include "logic/user/goods/goods_enum.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/core/json_util.h"
#include "platform/core/trace.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::pvp::logic {

namespace {

namespace net = ::vesk::logic::network;
namespace services = ::vesk::logic::services;
using ::vesk::logic::game::game_enum;
using ::vesk::logic::game::game_manager;
using ::vesk::logic::user::user_data;
using ::vesk::logic::user::util::answer_reader;
using packets = net::PacketIDManager;
using fields = net::form_fields;

// How long the matching toast may stay up.
constexpr double MATCHING_NOTICE_SECONDS = 30;

// The kind-2 message box (one confirm button; its action also runs when it closes).
constexpr int POPUP_COMMON = 2;

const std::string& own_uid() { return user_data::getInstance().uid(); }
std::string own_db_idx() { return std::to_string(net::Session::getInstance().db_idx()); }

bool send(const char* in_name, std::optional<fields> in_fields, net::http_connect::answer_fn in_fn) {
  return net::http_connect::getInstance().send(in_name, std::move(in_fields), std::move(in_fn), true);
}

template <void (pvp_connect_manager::*H)(const pvp_connect_manager::answer&)>
net::http_connect::answer_fn handler() {
  return [](const std::vector<std::string>& in_answer) { (pvp_connect_manager::getInstance().*H)(in_answer); };
}

int32_t int_or_0(const pvp_connect_manager::answer& in_answer, std::size_t in_index) {
  return answer_reader::int_at(in_answer, in_index).value_or(0);
}
int32_t count_or_0(const pvp_connect_manager::answer& in_answer, std::size_t in_index) {
  return std::max(0, int_or_0(in_answer, in_index));
}
std::string text_at(const pvp_connect_manager::answer& in_answer, std::size_t in_index) {
  return in_index < in_answer.size() ? in_answer[in_index] : std::string();
}

void not_enable() { game_manager::getInstance().dispatch_event(game_enum::EVENT_PVP_NOT_ENABLE); }

void show_message(const char* in_key) { (void)services::popups().show_popup(POPUP_COMMON, in_key, "", nullptr); }

}  // namespace

std::string pvp_connect_manager::safe_name(const std::string& in_name) {
  std::string plain;
  for (char c : in_name)
    if (c != '\n' && c != '\r' && c != '\t') plain += c;
  if (plain.size() > pvp_connect_manager::MAX_NAME_BYTES) {
    std::size_t cut = pvp_connect_manager::MAX_NAME_BYTES;
    while (cut > 0 && (static_cast<unsigned char>(plain[cut]) & 0xC0) == 0x80) --cut;
    plain.resize(cut);
  }
  std::string out;
  for (char c : plain) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

namespace {

// The opponent's document is well formed: an object whose copied groups are objects
// with an object under "i".
bool is_document_usable(const nlohmann::json& in_document) {
  if (!in_document.is_object()) return false;
  for (const char* key : ::vesk::logic::save_data::util::util_pvp::ENEMY_GROUPS) {
    const auto it = in_document.find(key);
    if (it == in_document.end()) continue;
    if (!it->is_object()) return false;
    const auto info = it->find("i");
    if (info != it->end() && !info->is_object() && !info->is_array()) return false;
  }
  return true;
}

// The document holds the heroine's loadout 0.
bool has_loadout(const nlohmann::json& in_document) {
  const auto set = in_document.find("equip_set");
  if (set == in_document.end() || !set->is_object()) return false;
  const auto info = set->find("i");
  return info != set->end() && info->is_object() && info->contains("0") && (*info)["0"].is_object();
}

// The loaded copies give the arena something to fight: the opponent's heroine, or an
// owned pet in the opponent's arena party.
bool has_fighter() {
  if (::vesk::obj::hero::logic::info::hero_info_manager::getInstance().info_enemy()) return true;
  auto& pets = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  for (const int32_t index :
       services::dungeons().get_party_data_enemy(static_cast<int32_t>(common_lib::stage::stage_enum::ID_DUNGEON_PVP)))
    if (index >= 0 && pets.get_item_enemy(index)) return true;
  return false;
}

}  // namespace

pvp_connect_manager& pvp_connect_manager::getInstance() {
  static pvp_connect_manager instance;
  return instance;
}

bool pvp_connect_manager::enable_get() {
  if (!::vesk::conf::is_test() && user_data::getInstance().platform_user_id().empty()) {
    not_enable();
    show_message("PVP_NOT_ENABLE_CONNECT");
    return false;
  }
  if (!send(packets::PACKET_PVP_ENABLE_REQ, std::nullopt, handler<&pvp_connect_manager::on_enable>())) {
    // Nothing went out (no network): a refused entry like any other, so the arena is
    // ready again, and the player is told why.
    not_enable();
    (void)net::Session::getInstance().is_server_contents_enable(true);
    return false;
  }
  return true;
}

void pvp_connect_manager::on_enable(const answer& in_answer) {
  if (in_answer.size() < 3 || answer_reader::int_at(in_answer, 1) != 1) {
    not_enable();
    show_message("PVP_NOT_ENABLE");
    return;
  }
  if (pvp_manager::check_need_update(in_answer[2])) {
    not_enable();
    // The update notice with its close button shown.
    (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show(
        common_lib::popup::popup_enums::POPUP_UPDATE_CONFIRM, true);
    return;
  }
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  // The matching toast stays while the chain runs (up to 30 s); its end hides it.
  (void)::vesk::logic::notice::notice_manager::getInstance().show_notice(
      lang.get_text(::vesk::logic::lang::lang_enum::PVP_MATCHING), false,
      ::vesk::logic::notice::notice_manager::DEFAULT_COLOR, MATCHING_NOTICE_SECONDS);
  (void)send(packets::PACKET_PVP_FIND_ENEMY_REQ, fields{{"uid", own_uid()}},
             handler<&pvp_connect_manager::on_find_enemy>());
}

void pvp_connect_manager::fail_matching(int32_t in_code, const std::string& in_why) {
  platform::trace_warning("pvp_connect_manager", "arena matching failed (" + std::to_string(in_code) + "): " + in_why);
  // Nothing of a broken opponent may reach the next fight.
  pvp_manager::getInstance().reset_enemy_info();
  (void)::vesk::logic::save_data::save_data_manager::getInstance().reset_enemy_info();
  services::popups().hide(static_cast<int>(common_lib::popup::popup_enums::POPUP_NOTICE));
  not_enable();
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  const std::string text = ::vesk::logic::lang::lang_manager::fill(
      "{0}({1})", {lang.get_text(::vesk::logic::lang::lang_enum::PVP_NO_USER), std::to_string(in_code)});
  (void)services::popups().show_popup(POPUP_COMMON, "", text, nullptr);
}

void pvp_connect_manager::on_find_enemy(const answer& in_answer) {
  if (in_answer.size() < 3) return fail_matching(1, "the rival search answered too few fields");
  const std::string uid = in_answer[1];
  const auto db_index = answer_reader::int_at(in_answer, 2);
  if (uid == "-1") return fail_matching(2, "the server found no rival");
  if (!db_index || *db_index < 0) return fail_matching(2, "the rival found has no database index");
  if (uid.empty() || uid == own_uid()) return fail_matching(4, "the rival found is no other player");
  auto& pvp = pvp_manager::getInstance();
  // Every copy of an earlier opponent goes before this one is loaded.
  pvp.reset_enemy_info();
  (void)::vesk::logic::save_data::save_data_manager::getInstance().reset_enemy_info();
  pvp.enemy_info().set_uid(uid);
  pvp.enemy_info().set_db_index(*db_index);
  (void)send(packets::PACKET_USER_NAME_GET_REQ, fields{{"uid", uid}, {"db_idx", std::to_string(*db_index)}},
             handler<&pvp_connect_manager::on_user_name>());
  (void)ranking_enemy_record_get(uid);
}

void pvp_connect_manager::on_user_name(const answer& in_answer) {
  if (in_answer.size() < 2) return;
  pvp_manager::getInstance().enemy_info().set_name(safe_name(in_answer[1]));
}

bool pvp_connect_manager::ranking_enemy_record_get(const std::string& in_enemy_uid) {
  return send(packets::PACKET_PVP_RANKING_RECORD_GET_REQ, fields{{"uid", in_enemy_uid}},
              handler<&pvp_connect_manager::on_enemy_record>());
}

void pvp_connect_manager::on_enemy_record(const answer& in_answer) {
  auto& enemy = pvp_manager::getInstance().enemy_info();
  // The record is the one asked for: a reply about someone else is a broken opponent.
  const std::string uid = text_at(in_answer, 1);
  if (uid.empty() || uid != enemy.uid()) return fail_matching(7, "the rival's record names another player");
  enemy.set_score(count_or_0(in_answer, 2));
  enemy.set_win(count_or_0(in_answer, 3));
  enemy.set_lose(count_or_0(in_answer, 4));
  enemy.set_attack(count_or_0(in_answer, 5));
  enemy.set_rank(count_or_0(in_answer, 6));
  (void)send(packets::PACKET_SAVE_DATA_GET2_REQ,
             fields{{"uid", enemy.uid()}, {"db_idx", std::to_string(enemy.db_index())}},
             handler<&pvp_connect_manager::on_save_data>());
}

void pvp_connect_manager::on_save_data(const answer& in_answer) {
  using ::vesk::logic::network::util::util_parse;
  if (in_answer.size() < 2) return fail_matching(8, "the rival's save answer holds no field");
  const auto answer = util_parse::save_document(packets::PACKET_SAVE_DATA_GET2_REQ, in_answer);
  if (answer.what == util_parse::document_answer::form::not_an_answer)
    return fail_matching(8, "the rival's save answer is not in the servers' form");
  const std::string& text = answer.text;
  // The server answers an empty save (or "-1") for a rival who never uploaded one.
  if (answer.what == util_parse::document_answer::form::none)
    return fail_matching(9, "no upload of the rival in the server's answer");
  if (text.size() > MAX_DOCUMENT_BYTES)
    return fail_matching(9, "the rival's save is larger than " + std::to_string(MAX_DOCUMENT_BYTES) + " bytes");
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object())
    return fail_matching(9, "the rival's save is not a JSON object");
  if (!is_document_usable(document)) return fail_matching(9, "a group of the rival's save has the wrong shape");
  if (!::vesk::logic::save_data::save_data_manager::getInstance().set_enemy_info(document))
    return fail_matching(9, "a group of the rival's save refused its records");
  // An opponent without a loadout or with nothing to fight is refused before the stage:
  // no start is sent and no entry is paid for a fight that cannot happen.
  if (!has_loadout(document)) return fail_matching(10, "the rival's save has no loadout of the heroine");
  if (!has_fighter()) return fail_matching(10, "the rival's save has no heroine and no arena party to fight");
  services::popups().hide(static_cast<int>(common_lib::popup::popup_enums::POPUP_NOTICE));
  game_manager::getInstance().set_game_type(game_enum::GAME_TYPE_DUNGEON_PVP);
  (void)::vesk::logic::game::game_etc_manager::getInstance().show_curtain_before_next_stage();
}

bool pvp_connect_manager::pvp_start(const std::string& in_enemy_uid, std::function<void()> in_on_refused) {
  on_start_refused_ = std::move(in_on_refused);
  if (in_enemy_uid.empty()) {
    on_start({});
    return false;
  }
  const bool sent = send(packets::PACKET_PVP_START_REQ, fields{{"uid", own_uid()}, {"enemy_uid", in_enemy_uid}},
                         handler<&pvp_connect_manager::on_start>());
  // A start that cannot reach the server, or is lost on the way, is refused: no entry
  // is paid for it, so the fight must not go on.
  if (!sent) {
    on_start({});
    return false;
  }
  auto& http = net::http_connect::getInstance();
  (void)http.set_on_drop(http.last_accepted_id(), [] { getInstance().on_start({}); });
  return true;
}

void pvp_connect_manager::on_start(const answer& in_answer) {
  auto on_refused = std::exchange(on_start_refused_, nullptr);
  if (in_answer.size() >= 2 && answer_reader::int_at(in_answer, 1) == 1) {
    // The entry is paid now: a balance spent since the entry button's check (or a free
    // entry used up meanwhile) leaves it unpaid, and an unpaid start is not fought.
    if (pvp_manager::getInstance().use_admission_fee(true)) return;
    platform::trace_warning("pvp_connect_manager", "arena start not fought: the entry fee could not be paid");
  }
  game_manager::getInstance().dispatch_event(game_enum::EVENT_PAUSE);
  if (on_refused) on_refused();
  auto left = std::make_shared<bool>(false);
  (void)services::popups().show_popup(POPUP_COMMON, "PVP_START_FAIL", "", [left] {
    if (*left) return;
    *left = true;
    (void)::vesk::logic::game::game_etc_manager::getInstance().exit_ingame();
  });
}

bool pvp_connect_manager::pvp_end(const std::string& in_enemy_uid, int32_t in_result) {
  auto& game = ::vesk::logic::game::save_data::getInstance();
  game.set_pvp_result_reserved(in_result == pvp_enum::RESULT_WIN ? 1 : 0);
  auto& pvp = pvp_manager::getInstance();
  // The opponent record is cleared right after a report, so a settlement sent before
  // that report's answer (the arena tab shown on the way back from the fight) finds no
  // name there: it keeps the one the report took instead of emptying it.
  const std::string name = pvp.enemy_name().empty() ? pvp.enemy_name_reserved() : pvp.enemy_name();
  pvp.set_enemy_name_reserved(name);
  // Each answer shows the name held when its request went out, whatever was sent since.
  return send(packets::PACKET_PVP_END_REQ,
              fields{{"uid", own_uid()}, {"enemy_uid", in_enemy_uid}, {"result", std::to_string(in_result)}},
              [name](const answer& in_answer) { getInstance().on_end(in_answer, name); });
}

void pvp_connect_manager::on_end(const answer& in_answer, const std::string& in_enemy_name) {
  ::vesk::logic::game::save_data::getInstance().set_pvp_result_reserved(0);
  const auto score = answer_reader::int_at(in_answer, 1);
  const auto before = answer_reader::int_at(in_answer, 2);
  const auto rank = answer_reader::int_at(in_answer, 5);
  if (in_answer.size() < 6 || !score || *score < 0 || !before || !rank || *rank < 0) return;
  auto& pvp = pvp_manager::getInstance();
  (void)pvp.show_result(*score, *score - *before, *rank, in_enemy_name, pvp.time_up_reserved());
  if (pvp.enemy_name_reserved() == in_enemy_name) pvp.set_enemy_name_reserved("");
  pvp.set_time_up_reserved(false);
}

bool pvp_connect_manager::send_list(const char* in_packet, std::vector<std::pair<std::string, std::string>> in_fields,
                                    bool* io_page_flag) {
  // Both connections live for the whole run, so their flags outlive any answer.
  bool& flag = io_page_flag ? *io_page_flag : did_send_ranking_packet_;
  if (flag) return false;
  flag = true;
  auto& http = net::http_connect::getInstance();
  bool* const flag_at = &flag;
  if (!send(in_packet, fields(std::move(in_fields)),
            [flag_at](const answer& in_answer) { take_list(*flag_at, in_answer); })) {
    // Nothing went out: the next list request must be allowed.
    flag = false;
    return false;
  }
  (void)http.set_on_drop(http.last_accepted_id(), [flag_at] { *flag_at = false; });
  return true;
}

bool pvp_connect_manager::ranking_get(int32_t in_start_rank, bool* io_page_flag) {
  if (in_start_rank < 1) return false;
  return send_list(packets::PACKET_PVP_RANKING_GET_REQ,
                   {{"start_rank", std::to_string(in_start_rank)}, {"count", std::to_string(LIST_COUNT)}},
                   io_page_flag);
}

bool pvp_connect_manager::record_log_get(int32_t in_start_no, bool* io_page_flag) {
  if (in_start_no < 1) return false;
  return send_list(
      packets::PACKET_PVP_RECORD_LOG_GET_REQ,
      {{"uid", own_uid()}, {"start_no", std::to_string(in_start_no)}, {"count", std::to_string(LIST_COUNT)}},
      io_page_flag);
}

bool pvp_connect_manager::hall_of_fame_get(int32_t in_start_period, bool* io_page_flag) {
  if (in_start_period < 1) return false;
  return send_list(packets::PACKET_PVP_HALL_OF_FAME_GET_REQ,
                   {{"start_period", std::to_string(in_start_period)}, {"count", std::to_string(LIST_COUNT)}},
                   io_page_flag);
}

void pvp_connect_manager::on_list(const answer& in_answer) { take_list(did_send_ranking_packet_, in_answer); }

void pvp_connect_manager::take_list(bool& io_page_flag, const answer& in_answer) {
  // A header-only page is the end of the list: the flag stays set until the list refreshes.
  if (in_answer.size() < 2) return;
  io_page_flag = false;
  (void)ranking::api::hub().dispatch_ranking_add(in_answer);
}

bool pvp_connect_manager::my_record_get() {
  return send(packets::PACKET_PVP_RANKING_RECORD_GET_REQ, fields{{"uid", own_uid()}},
              handler<&pvp_connect_manager::on_my_record>());
}

void pvp_connect_manager::on_my_record(const answer& in_answer) {
  const std::string uid = text_at(in_answer, 1);
  // Only the player's own record is taken.
  if (uid.empty() || uid != own_uid()) return;
  auto& mine = pvp_manager::getInstance().my_info();
  mine.set_uid(uid);
  mine.set_score(count_or_0(in_answer, 2));
  mine.set_win(count_or_0(in_answer, 3));
  mine.set_lose(count_or_0(in_answer, 4));
  mine.set_attack(count_or_0(in_answer, 5));
  mine.set_rank(count_or_0(in_answer, 6));
  (void)pvp_manager::getInstance().dispatch_refresh_my_info();
  (void)ranking::api::hub().dispatch_my_record_set(in_answer);
}

bool pvp_connect_manager::reward_take() {
  // The server hands the season reward out once: taken into records that the awaited copy
  // then replaces, it would be lost. The lobby asks again at each show.
  if (::vesk::logic::user::handed_once::waits()) return false;
  return send(packets::PACKET_PVP_REWARD_TAKE_REQ, fields{{"uid", own_uid()}},
              handler<&pvp_connect_manager::on_reward_take>());
}

void pvp_connect_manager::on_reward_take(const answer& in_answer) {
  if (in_answer.size() < 6) return;
  const auto reward = answer_reader::num_at(in_answer, 5);
  if (!reward || !std::isfinite(*reward) || *reward < 1) return;
  {
    // The reward and its hold are stored together: the hold keeps it until the account's copy
    // holds it.
    common_lib::save_data::save_transaction transaction;
    (void)user_data::getInstance().blood_tear_add(*reward, "pvp_reward");
    ::vesk::logic::user::handed_once::taken(::vesk::logic::user::handed_once::good{
        SEASON_REWARD_KIND, "reward", {{::vesk::logic::user::goods::goods_enum::TYPE_BLOOD_TEAR, *reward}}, {}});
  }
  (void)pvp_manager::getInstance().show_reward_take_popup(*reward, count_or_0(in_answer, 1), count_or_0(in_answer, 4),
                                                          count_or_0(in_answer, 2), count_or_0(in_answer, 3));
}

bool pvp_connect_manager::cooltime_sub() {
  return send(packets::PACKET_PVP_COOLTIME_SUB_REQ, fields{{"uid", own_uid()}, {"db_idx", own_db_idx()}}, nullptr);
}

bool pvp_connect_manager::cooltime_refresh() {
  return send(packets::PACKET_PVP_COOLTIME_REFRESH_REQ, fields{{"uid", own_uid()}, {"db_idx", own_db_idx()}},
              handler<&pvp_connect_manager::on_cooltime_refresh>());
}

void pvp_connect_manager::on_cooltime_refresh(const answer& in_answer) {
  const double elapsed = answer_reader::num_at(in_answer, 3).value_or(0);
  (void)cooltime::pvp_cooltime_manager::getInstance().set_info(int_or_0(in_answer, 1), int_or_0(in_answer, 2),
                                                               pvp_enum::COOLTIME() - elapsed);
}

bool pvp_connect_manager::pvp_shop_buy_count_reset() {
  // A reset the server hands out once waits for the copy, as the season reward does.
  if (::vesk::logic::user::handed_once::waits()) return false;
  return send(packets::PACKET_PVP_SHOP_BUY_COUNT_RESET_REQ, fields{{"uid", own_uid()}, {"db_idx", own_db_idx()}},
              handler<&pvp_connect_manager::on_shop_buy_count_reset>());
}

void pvp_connect_manager::on_shop_buy_count_reset(const answer& in_answer) {
  if (in_answer.size() < 2 || answer_reader::int_at(in_answer, 1) != 1) return;
  // The reset and its hold, which keeps the counts it dropped, are stored together.
  common_lib::save_data::save_transaction transaction;
  auto& shop = shop_info::pvp_shop_info_manager::getInstance();
  std::string seen = ::vesk::platform::dump_json(shop.save_info());
  (void)shop.reset();
  ::vesk::logic::user::handed_once::taken({SHOP_RESET_KIND, "", {}, {}, std::move(seen)});
}

void pvp_connect_manager::enter_game() {
  (void)pvp_end("-1", ::vesk::logic::game::save_data::getInstance().pvp_result_reserved());
  (void)pvp_shop_buy_count_reset();
}

}  // namespace vesk::contents::pvp::logic
