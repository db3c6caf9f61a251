#pragma once
// The battle speed (x1, x2, x3) and the speed buff that allows the faster two. One
// instance is owned by the game save group, which stores the two buff values in its
// record, saves after every buff change and announces it; everyone else reaches the
// speed through that group.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace vesk::logic::game::util {

class util_game_speed {
 public:
  static constexpr const char* KEY_GAME_SPEED_BUFF_REMAIN_TIME = "gs_ti";
  static constexpr const char* KEY_GAME_SPEED_BUFF_TYPE = "gs_ty";

  bool save_info(nlohmann::json* in_record) const;
  bool load_info(const nlohmann::json* in_record);
  bool reset();

  // Grants a buff: type 1 (x2) is refused over a running x3 buff; type 2 (x3) drops
  // the x2 time. The remaining time adds up and saturates at the 32-bit maximum, so
  // the repeated "for good" x2 grant never wraps into a negative count.
  [[nodiscard]] bool game_speed_buff(int32_t in_type, int32_t in_seconds);
  [[nodiscard]] bool game_speed_restore(int32_t in_type, int32_t in_seconds);
  // Only lowers the remaining time.
  [[nodiscard]] bool game_speed_buff_set_remain_time(int32_t in_seconds);
  bool game_speed_buff_reset();
  bool game_speed_refresh(bool in_force_origin);
  bool game_speed_set(int32_t in_type);

  int32_t game_speed_type() const { return game_speed_type_; }
  double game_speed() const { return game_speed_; }
  double game_speed_skeleton() const { return game_speed_skeleton_; }
  int32_t game_speed_buff_remain_time() const { return game_speed_buff_remain_time_; }
  int32_t game_speed_buff_type() const { return game_speed_buff_type_; }

 private:
  int32_t game_speed_type_ = 0;
  double game_speed_ = 1;
  double game_speed_skeleton_ = 1;
  int32_t game_speed_buff_remain_time_ = 0;
  int32_t game_speed_buff_type_ = -1;
};

}  // namespace vesk::logic::game::util
