#pragma once
// The arena's whole conversation with the game server: admission, matching, the
// opponent's name, record and save document, the fight's start and end with the kept
// result, the arena lists, the season reward, the free entries and the shop count reset.
// Each reply handler checks the reply and sends the next request; a malformed reply is
// handled as a refused one. The on_* handlers are public so that answers can be fed in.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vesk::contents::pvp::logic {

class pvp_connect_manager {
 public:
  using answer = std::vector<std::string>;
  // The kinds under which the season reward and the shop's count reset are held until the
  // account's copy holds them.
  static constexpr const char* SEASON_REWARD_KIND = "pvp season";
  static constexpr const char* SHOP_RESET_KIND = "pvp shop reset";
  // The largest opponent save document read; a bigger one is a broken opponent.
  static constexpr std::size_t MAX_DOCUMENT_BYTES = 2 * 1024 * 1024;
  // The longest opponent name kept (in bytes; a cut never splits a character).
  static constexpr std::size_t MAX_NAME_BYTES = 48;
  static constexpr int32_t LIST_COUNT = 20;

  static pvp_connect_manager& getInstance();

  // A player name as a server sends it, made safe to show in a text that reads markup: no
  // line breaks or tabs, at most MAX_NAME_BYTES bytes (cut at a character boundary), and
  // the markup characters written as entities so that they show as typed.
  static std::string safe_name(const std::string& in_name);

  bool enable_get();
  bool ranking_enemy_record_get(const std::string& in_enemy_uid);
  // The start of the fight. A refused start (refused by the server, never sent, or
  // dropped unanswered) pauses the game, shows the start-failure message whose closing
  // leaves for the world, and runs in_on_refused (the fight stops). False when nothing
  // went out.
  bool pvp_start(const std::string& in_enemy_uid, std::function<void()> in_on_refused = nullptr);
  bool pvp_end(const std::string& in_enemy_uid, int32_t in_result);
  // The list pages: one at a time per page flag, the arena's own unless another
  // connection (the PvP tower's) passes its own.
  bool ranking_get(int32_t in_start_rank, bool* io_page_flag = nullptr);
  bool my_record_get();
  bool record_log_get(int32_t in_start_no, bool* io_page_flag = nullptr);
  bool hall_of_fame_get(int32_t in_start_period, bool* io_page_flag = nullptr);
  void ranking_packet_reset() { did_send_ranking_packet_ = false; }
  bool reward_take();
  bool pvp_shop_buy_count_reset();
  bool cooltime_refresh();
  bool cooltime_sub();

  // Login: the kept result is settled with opponent "-1", then the shop counts reset.
  void enter_game();

  void on_enable(const answer& in_answer);
  void on_find_enemy(const answer& in_answer);
  void on_user_name(const answer& in_answer);
  void on_enemy_record(const answer& in_answer);
  void on_save_data(const answer& in_answer);
  void on_start(const answer& in_answer);
  // The answer to a report or settlement; the name is the opponent's held when it was sent
  // ("" when none was known: the result popup then shows no opponent line).
  void on_end(const answer& in_answer, const std::string& in_enemy_name);
  void on_list(const answer& in_answer);
  void on_my_record(const answer& in_answer);
  void on_reward_take(const answer& in_answer);
  void on_cooltime_refresh(const answer& in_answer);
  void on_shop_buy_count_reset(const answer& in_answer);

  // The matching failed with a code (1 to 10): every opponent copy is cleared, the coded
  // popup shown, and a warning gives the code with why (in_why), which the popup does not.
  void fail_matching(int32_t in_code, const std::string& in_why);
  bool did_send_ranking_packet() const { return did_send_ranking_packet_; }
  // Marks the page flag (the arena's own when none is given): cleared again by the
  // page's answer, or when the request is refused or dropped.
  bool send_list(const char* in_packet, std::vector<std::pair<std::string, std::string>> in_fields,
                 bool* io_page_flag = nullptr);
  void clear() {
    did_send_ranking_packet_ = false;
    on_start_refused_ = nullptr;
  }

 private:
  pvp_connect_manager() = default;
  // A list page's answer under its page flag.
  static void take_list(bool& io_page_flag, const answer& in_answer);
  bool did_send_ranking_packet_ = false;
  std::function<void()> on_start_refused_;
};

}  // namespace vesk::contents::pvp::logic
