#pragma once
// The new day. The game keeps no calendar of its own for daily allowances: the game
// server's answer 1 to the daily-mission reset query is the one signal that a new day
// began. The missions renew the daily missions first and then run every renewal joined
// here, by order (renewals of one order in the order of joining). A feature with a daily
// allowance joins from its own installer.
//
// The server hands each day out once, so a day taken on one device is done again into a copy
// of the account another device played on meanwhile. A renewal that counts the day's play says
// what it is about to reset (seen, read before the day's renewals run and kept with the day's
// hold) and how to renew again over such a copy given what the take saw (again): what that copy
// did since the take (a count raised, an allowance used) stays, as play of the new day.
#include <functional>
#include <nlohmann/json.hpp>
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
  // The same, with what the renewal resets (in_seen) and the renewal done again over a loaded
  // copy given what the take saw (in_again).
  void join(const std::string& in_owner, std::function<void()> in_renew, int in_order,
            std::function<nlohmann::json()> in_seen, std::function<void(const nlohmann::json&)> in_again);
  // Runs every joined renewal; the missions call it once their own daily reset is done.
  void run() const;
  // What the renewals that say it are about to reset, by owner; read before run().
  nlohmann::json seen() const;
  // Every renewal done again into a loaded copy: one whose owner in_seen names renews again
  // from what the take saw, any other (or all, for a null in_seen) as run() does.
  void run_again(const nlohmann::json& in_seen) const;
  // The owners, in running order.
  std::vector<std::string> owners() const;

 private:
  new_day() = default;
  struct renewal {
    std::string owner;
    int order = 0;
    std::function<void()> renew;
    std::function<nlohmann::json()> seen;
    std::function<void(const nlohmann::json&)> again;
  };
  std::vector<renewal> renewals_;
};

}  // namespace vesk::contents::mission::api
