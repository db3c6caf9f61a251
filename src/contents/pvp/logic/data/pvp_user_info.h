#pragma once
// One player's arena record as the game server reports it: the player's own and the
// current opponent's are kept by pvp_manager.
#include <cstdint>
#include <string>

namespace vesk::contents::pvp::logic::data {

class pvp_user_info {
 public:
  const std::string& uid() const { return uid_; }
  void set_uid(const std::string& in_uid) { uid_ = in_uid; }
  const std::string& name() const { return name_; }
  void set_name(const std::string& in_name) { name_ = in_name; }
  int32_t score() const { return score_; }
  void set_score(int32_t in_score) { score_ = in_score; }
  int32_t win() const { return win_; }
  void set_win(int32_t in_win) { win_ = in_win; }
  int32_t lose() const { return lose_; }
  void set_lose(int32_t in_lose) { lose_ = in_lose; }
  int32_t attack() const { return attack_; }
  void set_attack(int32_t in_attack) { attack_ = in_attack; }
  int32_t rank() const { return rank_; }
  void set_rank(int32_t in_rank) { rank_ = in_rank; }
  int32_t db_index() const { return db_index_; }
  void set_db_index(int32_t in_db_index) { db_index_ = in_db_index; }

  // Every field back to its initial value (no database: -1).
  bool reset() {
    *this = pvp_user_info{};
    return true;
  }

 private:
  std::string uid_;
  std::string name_;
  int32_t score_ = 0;
  int32_t win_ = 0;
  int32_t lose_ = 0;
  int32_t attack_ = 0;
  int32_t rank_ = 0;
  int32_t db_index_ = -1;
};

}  // namespace vesk::contents::pvp::logic::data
