#pragma once
// The daily mission table's lookups, the one picture of every daily mission, and the
// play-time counter that asks the game server for the new day after more than 600 s of
// play (not saved: every run starts it at 0). Process-wide.
#include <cstdint>
#include <memory>
#include <string>

namespace vesk::contents::mission::logic::daily_mission {

namespace data {
class daily_mission_data;
}

class daily_mission_manager {
 public:
  static constexpr double RESET_REQ_TIME = 600;
  static daily_mission_manager& getInstance();

  std::shared_ptr<data::daily_mission_data> get_data(int32_t in_index);
  // True when it sent the reset request.
  bool update_reset_req_time(double in_seconds);
  double reset_req_time() const { return reset_req_time_; }
  static std::string pic_path();

  void clear() { reset_req_time_ = 0; }

 private:
  daily_mission_manager() = default;
  double reset_req_time_ = 0;
};

}  // namespace vesk::contents::mission::logic::daily_mission
