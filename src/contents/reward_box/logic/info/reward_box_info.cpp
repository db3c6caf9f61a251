/*
 * Keeps one box's cooldown as an end time on the game clock and derives the remaining seconds and
 * the state from it on demand. Changing the end time does not touch the timer, so refresh_cooltime
 * must follow for the announcement to match.
 */
#include "contents/reward_box/logic/info/reward_box_info.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "contents/reward_box/logic/reward_box_enum.h"
#include "contents/reward_box/logic/reward_box_manager.h"
#include "logic/game/game_manager.h"
#include "logic/util/timeout_obj.h"

namespace vesk::contents::reward_box::logic::info {

namespace {
double now_sec() { return ::vesk::logic::game::game_manager::getInstance().current_date_sec(); }
}  // namespace

reward_box_info::reward_box_info(int32_t in_index, int32_t in_grade, double in_cooltime_end_sec)
    : index_(in_index), grade_(in_grade), cooltime_end_sec_(in_cooltime_end_sec) {}

reward_box_info::~reward_box_info() = default;

nlohmann::json reward_box_info::save() const {
  return nlohmann::json{{"i", index_}, {"g", grade_}, {"c", cooltime_end_sec_}};
}

// Members are set only after every check has passed, so a failed load leaves the box as it was.
bool reward_box_info::load(const nlohmann::json* in_record) {
  if (!in_record || !in_record->is_object()) return false;
  common_lib::save_data::record_reader r(in_record);
  const int32_t index = r.get_int("i", -1);
  const int32_t grade = r.get_int("g", -1);
  const double end = r.get_num("c", -1);
  // A box of an unknown grade has no cooldown, picture or contents: it does not read.
  if (!r.ok() || (grade != reward_box_enum::GRADE_D && grade != reward_box_enum::GRADE_C)) return false;
  index_ = index;
  grade_ = grade;
  cooltime_end_sec_ = end;
  return true;
}

// An end below 1 means no cooldown, so state() is complete from here on.
bool reward_box_info::reset_cooltime() {
  cooltime_end_sec_ = -1;
  return true;
}

bool reward_box_info::reset_cooltime_for_tuto() {
  cooltime_end_sec_ = reward_box_manager::make_cooltime(grade_);
  return true;
}

// Clears the timer when there is no cooldown, announces at once when it has run out, and otherwise
// arms the timer again.
bool reward_box_info::refresh_cooltime() {
  if (cooltime_end_sec_ < 1) {
    if (timer_) timer_->clear_timeout();
    return true;
  }
  if (!timer_) timer_ = std::make_unique<::vesk::logic::util::timeout_obj>();
  const int32_t remain = remain_cooltime_sec();
  if (remain < 1) {
    timer_->clear_timeout();
    reward_box_manager::getInstance().dispatch_cooltime_refresh();
    return true;
  }
  // Only whole seconds are waited for: with 90.7 left the timer runs 90000 ms, and the 0.7 still
  // left then already counts as complete.
  timer_->clear_timeout();
  return timer_->set_timeout([] { reward_box_manager::getInstance().dispatch_cooltime_refresh(); },
                             static_cast<double>(remain) * 1000.0);
}

// May move the end into the past, which reads as complete.
bool reward_box_info::reduce_cooltime(double in_seconds) {
  cooltime_end_sec_ -= in_seconds;
  return true;
}

// Less than a second left gives 0, and a cooldown that has passed gives a negative number, so
// callers must compare with below 1.
int32_t reward_box_info::remain_cooltime_sec() const {
  if (cooltime_end_sec_ < 1) return 0;
  return static_cast<int32_t>(std::trunc(cooltime_end_sec_ - now_sec()));
}

int32_t reward_box_info::state() const {
  if (cooltime_end_sec_ < 1) return reward_box_enum::STATE_COMPLETE;
  return std::trunc(cooltime_end_sec_ - now_sec()) < 1 ? reward_box_enum::STATE_COMPLETE : reward_box_enum::STATE_ING;
}

}  // namespace vesk::contents::reward_box::logic::info
