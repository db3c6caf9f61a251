#pragma once
// The time-away reward: turns the seconds the server measured since the last play into
// normal-dungeon stage clears (one per 70 s, never past the best stage ever), gold (90 %
// of each stage's value) and reward boxes (every twentieth stage above this run's best),
// applies stages and boxes at once and shows the result window, which pays the gold.
// Process-wide; its two flags are not saved.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "logic/services/service_slot.h"
#include "platform/core/owner_token.h"

namespace vesk::contents::offline_mode::logic {

class offline_mode_manager {
 public:
  static constexpr double MAX_SEC = 172800;
  static constexpr double MIN_SEC = 15;
  static constexpr double STAGE_CLEAR_SEC = 70;
  static constexpr double GOLD_RATIO = 0.9;
  static constexpr double GOLD_RATIO_SHORT = 0.5;
  static constexpr int32_t REWARD_BOX_STAGE_INTERVAL = 20;
  static constexpr int32_t REWARD_BOX_GRADE = 0;
  // The time-away gold is held (handed_once) from the answer until its window pays it; the
  // result's record carries the hold's id under this field.
  static constexpr const char* HELD_KIND = "time away";
  static constexpr const char* HELD_RECORD = "held";
  // The night's stages and boxes, in the records from its answer on, are held too (paid from
  // the answer): a copy loaded without them gets them once (give_night_again).
  static constexpr const char* HELD_NIGHT_KIND = "time away stages";

  // What the night put in the records beside its gold: the normal dungeon's stage it reached,
  // its reward boxes and the end of the absence it paid (game time, ms). Its hold keeps it as
  // what the take saw (night_seen), and its name says it.
  struct night {
    int32_t dungeon = 0;
    int32_t stage = 0;
    int32_t boxes = 0;
    double paid_until = 0;
  };
  static std::string night_name(const night& in_night);
  static std::string night_seen(const night& in_night);
  // The night a hold kept (handed_once::seen_of); none when it does not read.
  static std::optional<night> night_of(const nlohmann::json& in_seen);
  // The night given again into a copy loaded without it: the stage reached where the copy stands
  // lower (a stage is a place, not a count: a copy that went further keeps its own), the boxes
  // as far as its slots hold them, and the end of the absence paid.
  static void give_night_again(const night& in_night);

  // The result window made when no popup system shows kind 43: nobody can press its
  // buttons, so its rules open on the record and close at once, which pays the single
  // gold. The feature's screens make it (result_window_maker).
  class result_window {
   public:
    virtual ~result_window() = default;
    virtual bool is_show() const = 0;
    virtual void dispose() = 0;
  };

  static offline_mode_manager& getInstance();

  // Asks the server for the time away when the lobby may show a reward; false otherwise.
  bool check_take_reward();
  // The reward for in_sec seconds away; false when nothing is given. Only the time after the end
  // of the last absence the records paid is paid: an absence the server still counts from
  // before then (its report lost) pays that part once.
  bool take_reward(double in_sec);

  bool check_take_reward_when_comback_from_background() const { return check_when_comeback_; }
  void set_check_take_reward_when_comback_from_background(bool in_on) { check_when_comeback_ = in_on; }
  bool need_take_reward() const { return need_take_reward_; }
  void set_need_take_reward(bool in_on) { need_take_reward_ = in_on; }

  // The toast that tells how much time-away gold was paid.
  static void show_gold_notice(double in_amount);

  // The record of the last reward shown (tests and traces).
  const nlohmann::json& last_record() const;
  void clear();

 private:
  offline_mode_manager();
  bool show_result(const nlohmann::json& in_record);
  // Pays the gold of an earlier run's time away whose window never paid it, with its notice.
  void pay_waiting_gold();
  // That notice, over the lobby once the loading screen has gone: looked for every
  // TELL_CHECK_MS, in_tries_left more times, then shown whatever covers the screen.
  static constexpr double TELL_CHECK_MS = 250;
  static constexpr int TELL_TRIES = 240;
  void tell_gold_in_lobby(double in_amount, int in_tries_left);

  bool check_when_comeback_ = true;
  bool need_take_reward_ = false;
  std::unique_ptr<nlohmann::json> last_record_;
  std::unique_ptr<result_window> result_;
  // Guards the notices still waiting for the lobby; clear() renews it.
  platform::owner_token life_;
};

// The maker of the result window, from the share the feature's screens join from the
// start-up list's wiring phase (registry::join); null_result_window_maker, while none
// joined, makes none.
class result_window_maker {
 public:
  virtual ~result_window_maker() = default;
  virtual std::unique_ptr<offline_mode_manager::result_window> make(const nlohmann::json& in_record) = 0;
};

class null_result_window_maker : public result_window_maker {
 public:
  std::unique_ptr<offline_mode_manager::result_window> make(const nlohmann::json&) override { return nullptr; }
};

}  // namespace vesk::contents::offline_mode::logic

VESK_WIRING_SLOT(vesk::contents::offline_mode::logic, result_window_maker, joined_result_window_maker,
                 "contents/offline_mode/offline_mode_installer.cpp")
