#pragma once
// Every request of the five ranking boards (story 0, infinity 1, infinity tower 2,
// rebirth stone 3, time attack 4): the player's record uploads with the party that
// reached them, the pages, the own records, the players' names and the party visibility.
// Replies go out through the ranking hub (ranking_manager).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vesk::contents::ranking::logic {

class ranking_connect_manager {
 public:
  using answer = std::vector<std::string>;
  static constexpr int KIND_STORY = 0;
  static constexpr int KIND_INFINITY = 1;
  static constexpr int KIND_INFINITY_TOWER = 2;
  static constexpr int KIND_REBIRTH_STONE = 3;
  static constexpr int KIND_TIME_ATTACK = 4;
  static constexpr int KIND_COUNT = 5;

  static ranking_connect_manager& getInstance();

  // The party size a board keeps with its records (5 on the infinity tower, else 6).
  static int party_count(int in_kind) { return in_kind == KIND_INFINITY_TOWER ? 5 : 6; }

  // A record upload: refused below 1, without a platform user id or without a party.
  // in_on_answer (may be empty) runs once the server has answered the set, whatever it said.
  bool record_set(int in_kind, double in_value, std::function<void()> in_on_answer = nullptr);
  bool ranking_story_set(int32_t in_stage_lv) { return record_set(KIND_STORY, in_stage_lv); }
  bool ranking_infinity_set(int32_t in_stage_lv) { return record_set(KIND_INFINITY, in_stage_lv); }
  bool ranking_infinity_tower_set(int32_t in_stage_lv) { return record_set(KIND_INFINITY_TOWER, in_stage_lv); }
  bool ranking_rebirth_stone_set(double in_value) { return record_set(KIND_REBIRTH_STONE, in_value); }
  bool ranking_time_attack_set(int32_t in_stage_lv) { return record_set(KIND_TIME_ATTACK, in_stage_lv); }

  // A page of 20 rows from a start rank; one page of any board is out at a time.
  bool page_get(int in_kind, int32_t in_start_rank);
  // The player's own record on a board.
  bool my_record_get(int in_kind);
  bool users_name_get(const std::vector<std::string>& in_ids);
  bool deck_visible_set(bool in_is_deck_visible);
  void ranking_packet_reset() { did_send_ranking_packet_ = false; }
  bool reset() {
    did_send_ranking_packet_ = false;
    return true;
  }
  bool did_send_ranking_packet() const { return did_send_ranking_packet_; }

  void on_page(int in_kind, const answer& in_answer);
  // The board whose page or own record is being handed out right now (-1 otherwise):
  // the replies carry no board kind, so a board that the player left while its request
  // was out must not take it for its own.
  int answer_kind() const { return answer_kind_; }

 private:
  ranking_connect_manager() = default;
  void dispatch_for(int in_kind, bool (*in_send)(const answer&), const answer& in_answer);
  bool did_send_ranking_packet_ = false;
  int answer_kind_ = -1;
};

}  // namespace vesk::contents::ranking::logic
