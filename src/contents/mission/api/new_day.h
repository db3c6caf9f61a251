#pragma once
// The new day. The game keeps no calendar of its own for daily allowances: the game
// server's answer 1 to the daily-mission reset query is the one signal that a new day
// began. The missions renew the daily missions first and then run every renewal joined
// here, by order (renewals of one order in the order of joining). A feature with a daily
// allowance joins from its own installer.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vesk::contents::mission::api {

// The orders of the renewals that follow the daily missions.
inline constexpr int new_day_order_bolteron_return = 20;
inline constexpr int new_day_order_animal_shop = 30;
inline constexpr int new_day_order_time_attack_free_count = 40;
inline constexpr int new_day_order_star_stone_ad_count = 50;

class new_day {
 public:
  static new_day& getInstance();

  // Joins a renewal under in_owner; joining again under the same owner replaces it (wiring
  // that stays for the process).
  void join(const std::string& in_owner, std::function<void()> in_renew, int in_order);
  // Runs every joined renewal; the missions call it once their own daily reset is done.
  void run() const;
  // The owners, in running order.
  std::vector<std::string> owners() const;

 private:
  new_day() = default;
  struct renewal {
    std::string owner;
    int order = 0;
    std::function<void()> renew;
  };
  std::vector<renewal> renewals_;
};

}  // namespace vesk::contents::mission::api
