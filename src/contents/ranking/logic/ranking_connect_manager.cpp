/*
 * Turns ranking actions into named HTTP requests and passes the answers on to the ranking hub. A
 * board kind indexes the BOARDS table, which gives the request names and the dungeon whose party
 * goes with a record. Paging is guarded by one flag shared by the five boards: page_get raises it,
 * and an answer with rows, a refused or dropped request, or a reset lowers it. Page and own-record
 * answers are dispatched with answer_kind_ set for the length of the call, so a listener can tell
 * whose answer it is hearing.
 */
#include "contents/ranking/logic/ranking_connect_manager.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <utility>

#include "common_lib/stage/stage_enum.h"
#include "contents/ranking/api/ranking_hub.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/http_connect.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/pet_party_service.h"
#include "logic/user/user_data.h"

namespace vesk::contents::ranking::logic {

namespace {

namespace net = ::vesk::logic::network;
namespace services = ::vesk::logic::services;
using packets = net::PacketIDManager;
using ::vesk::common_lib::stage::stage_enum;
using ::vesk::logic::user::user_data;

struct board {
  const char* set;
  const char* get;
  const char* record;
  int dungeon;
};

// Indexed by the KIND_ constants, so the rows must stay in that order. The rebirth stone board has
// no dungeon of its own; its -1 is replaced in record_set before the party is looked up.
constexpr board BOARDS[ranking_connect_manager::KIND_COUNT] = {
    {packets::PACKET_RANKING_STORY_SET_REQ, packets::PACKET_RANKING_STORY_GET_REQ,
     packets::PACKET_RANKING_STORY_RECORD_GET_REQ, static_cast<int>(stage_enum::ID_DUNGEON_STORY)},
    {packets::PACKET_RANKING_INFINITY_SET_REQ, packets::PACKET_RANKING_INFINITY_GET_REQ,
     packets::PACKET_RANKING_INFINITY_RECORD_GET_REQ, static_cast<int>(stage_enum::ID_DUNGEON_INFINITY)},
    {packets::PACKET_RANKING_INFINITY_TOWER_SET_REQ, packets::PACKET_RANKING_INFINITY_TOWER_GET_REQ,
     packets::PACKET_RANKING_INFINITY_TOWER_RECORD_GET_REQ, static_cast<int>(stage_enum::ID_DUNGEON_INFINITY_TOWER)},
    {packets::PACKET_RANKING_REBIRTH_STONE_SET_REQ, packets::PACKET_RANKING_REBIRTH_STONE_GET_REQ,
     packets::PACKET_RANKING_REBIRTH_STONE_RECORD_GET_REQ, -1},
    {packets::PACKET_RANKING_TIME_ATTACK_SET_REQ, packets::PACKET_RANKING_TIME_ATTACK_GET_REQ,
     packets::PACKET_RANKING_TIME_ATTACK_RECORD_GET_REQ, static_cast<int>(stage_enum::ID_DUNGEON_TIME_ATTACK)},
};

bool is_kind(int in_kind) { return in_kind >= 0 && in_kind < ranking_connect_manager::KIND_COUNT; }

bool send(const char* in_name, net::form_fields in_fields, net::http_connect::answer_fn in_fn) {
  return net::http_connect::getInstance().send(in_name, std::move(in_fields), std::move(in_fn), true);
}

// A whole number as text without an exponent (a rebirth total may be large).
std::string whole_text(double in_value) {
  std::ostringstream out;
  // Default stream formatting would turn 1234567.9 into 1.23457e+06; floor with fixed and
  // precision 0 gives 1234567. Flooring first also keeps the stream from rounding up to a value
  // the player has not reached.
  out << std::fixed << std::setprecision(0) << std::floor(in_value);
  return out.str();
}

}  // namespace

ranking_connect_manager& ranking_connect_manager::getInstance() {
  static ranking_connect_manager instance;
  return instance;
}

bool ranking_connect_manager::record_set(int in_kind, double in_value, std::function<void()> in_on_answer) {
  // The finite test is needed beside the range test: NaN < 1 is false, so NaN would otherwise pass
  // as a record.
  if (!is_kind(in_kind) || !std::isfinite(in_value) || in_value < 1) return false;
  auto& user = user_data::getInstance();
  if (user.platform_user_id().empty()) return false;
  int dungeon = BOARDS[in_kind].dungeon;
  // Rebirth stones are not tied to one dungeon, so the party is taken from the infinity dungeon
  // once its current stage is above 0, and from the story dungeon before that.
  if (in_kind == KIND_REBIRTH_STONE)
    dungeon = services::dungeons().get_current_stage(stage_enum::ID_DUNGEON_INFINITY) > 0
                  ? static_cast<int>(stage_enum::ID_DUNGEON_INFINITY)
                  : static_cast<int>(stage_enum::ID_DUNGEON_STORY);
  const auto party = services::pet_parties().get_party_data_vec(dungeon);
  if (party.empty()) return false;
  net::form_fields fields{{"uid", user.uid()},
                          {in_kind == KIND_REBIRTH_STONE ? "value" : "stage_lv", whole_text(in_value)}};
  const int count = party_count(in_kind);
  for (int i = 0; i < count; ++i) {
    // The number of pet fields depends on the board, not on the party: a party of 4 on a six-slot
    // board still sends pet5 and pet6, both as -1. Negative entries are also sent as -1, and
    // entries past the board's size are left out.
    const int32_t pet = i < static_cast<int>(party.size()) && party[i] >= 0 ? party[i] : -1;
    fields.emplace_back("pet" + std::to_string(i + 1), std::to_string(pet));
  }
  net::http_connect::answer_fn on_answer;
  // Wrapped only when a callback was given, because calling an empty std::function throws. The
  // answer's content is ignored, so done() says nothing about whether the record was accepted.
  if (in_on_answer) on_answer = [done = std::move(in_on_answer)](const answer&) { done(); };
  return send(BOARDS[in_kind].set, std::move(fields), std::move(on_answer));
}

// Refused while a page of any board is out, or after a header-only page, until the flag is
// lowered. The drop handler is tied to the id of the request just accepted, so it must be set
// before another request is sent.
bool ranking_connect_manager::page_get(int in_kind, int32_t in_start_rank) {
  if (!is_kind(in_kind) || did_send_ranking_packet_ || in_start_rank < 1) return false;
  // Raised before sending, so that an answer handled before send returns can lower it without the
  // flag being raised again afterwards.
  did_send_ranking_packet_ = true;
  auto& http = net::http_connect::getInstance();
  const bool sent = send(BOARDS[in_kind].get,
                         {{"start_rank", std::to_string(in_start_rank)},
                          {"count", std::to_string(api::ranking_hub::RANKING_COUNT_IN_PERIOD)}},
                         [in_kind](const answer& in_answer) { getInstance().on_page(in_kind, in_answer); });
  if (!sent) {
    // Nothing went out: paging must not stop for good.
    did_send_ranking_packet_ = false;
    return false;
  }
  (void)http.set_on_drop(http.last_accepted_id(), [] { getInstance().did_send_ranking_packet_ = false; });
  return true;
}

void ranking_connect_manager::on_page(int in_kind, const answer& in_answer) {
  // A header-only page is the end of the board: the flag stays until the board refreshes.
  // It is still announced, so that a board whose first page is empty can say so.
  if (in_answer.size() < 2) {
    dispatch_for(
        in_kind, [](const answer& in_fields) { return api::hub().dispatch_ranking_add(in_fields); }, in_answer);
    return;
  }
  // Lowered before the dispatch, so a listener that asks for the next page while handling this one
  // is not refused by page_get.
  did_send_ranking_packet_ = false;
  dispatch_for(
      in_kind, [](const answer& in_fields) { return api::hub().dispatch_ranking_add(in_fields); }, in_answer);
}

void ranking_connect_manager::dispatch_for(int in_kind, bool (*in_send)(const answer&), const answer& in_answer) {
  // The earlier kind is put back rather than -1, so a dispatch started from inside another one
  // leaves the outer answer's kind intact.
  const int before = answer_kind_;
  answer_kind_ = in_kind;
  (void)in_send(in_answer);
  answer_kind_ = before;
}

// Leaves the paging flag alone, so an own-record request can be out together with a page.
bool ranking_connect_manager::my_record_get(int in_kind) {
  if (!is_kind(in_kind)) return false;
  return send(BOARDS[in_kind].record, {{"uid", user_data::getInstance().uid()}}, [in_kind](const answer& in_answer) {
    getInstance().dispatch_for(
        in_kind, [](const answer& in_fields) { return api::hub().dispatch_my_record_set(in_fields); }, in_answer);
  });
}

bool ranking_connect_manager::users_name_get(const std::vector<std::string>& in_ids) {
  if (in_ids.empty()) return false;
  std::string ids;
  for (const auto& id : in_ids) {
    // The ids travel as one field: "a" and "b" become "a|b".
    if (!ids.empty()) ids += '|';
    ids += id;
  }
  // Names go out without setting answer_kind_, since they are matched by user id and not by board.
  return send(packets::PACKET_RANKING_USERS_NAME_GET_REQ, {{"ids", ids}},
              [](const answer& in_answer) { (void)api::hub().dispatch_users_name_set(in_answer); });
}

bool ranking_connect_manager::deck_visible_set(bool in_is_deck_visible) {
  return send(packets::PACKET_RANKING_DECK_VISIBLE_SET_REQ,
              {{"uid", user_data::getInstance().uid()}, {"is_deck_visible", in_is_deck_visible ? "1" : "0"}}, nullptr);
}

}  // namespace vesk::contents::ranking::logic
