#pragma once
// Holds the player's heroine record (for the process) and, during PvP, the opponent's
// copy loaded from the opponent's save document. Process-wide.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace vesk::obj::hero::logic::info {

class hero_info;

class hero_info_manager {
 public:
  static hero_info_manager& getInstance();

  hero_info* info() const { return info_.get(); }
  hero_info* info_enemy() const { return info_enemy_.get(); }

  nlohmann::json save() const;
  bool load(const nlohmann::json* in_obj);
  bool load_enemy(const nlohmann::json* in_obj);
  bool reset_enemy();
  // A fresh record replaces the player's and the save group is written.
  bool reset();
  bool rebirth();
  bool add_normal();
  bool check_exception();
  bool refresh_stat(bool in_is_force, int32_t in_set_index);
  bool reset_did_refresh_stat();
  bool add_berry(int32_t in_type, double in_value, bool in_need_save);

 private:
  hero_info_manager();
  ~hero_info_manager();
  std::unique_ptr<hero_info> info_;
  std::unique_ptr<hero_info> info_enemy_;
};

}  // namespace vesk::obj::hero::logic::info
