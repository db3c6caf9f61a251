#pragma once
// The reward boxes' constants: capacities, grades, cooldowns, states, events and pay types.
namespace vesk::contents::reward_box::logic {

struct reward_box_enum {
  static constexpr int MAX_COUNT = 120;
  static constexpr int DEFAULT_MAX_COUNT = 12;
  static constexpr int ADD_MAX_COUNT = 6;
  static constexpr int GRADE_D = 0;
  static constexpr int GRADE_C = 1;
  static constexpr int COOLTIME_MINUTE_GRADE_D = 10;
  static constexpr int COOLTIME_MINUTE_GRADE_C = 60;
  static constexpr int STATE_ING = 0;
  static constexpr int STATE_COMPLETE = 1;
  static constexpr const char* EVENT_COOLTIME_REFRESH = "cooltime_refresh";
  static constexpr const char* EVENT_REFRESH = "event_refresh";
  static constexpr int APPEAR_PER_STAGE = 20;
  static constexpr int COOLTIME_REDUCE_MIN_AFTER_AD = 30;
  static constexpr int COOLTIME_REDUCE_SEC_AFTER_AD = 1800;
  static constexpr int COST_TYPE_ADD_MAX_COUNT = 1;
  static constexpr int COST_TYPE_DIRECT_OPEN = 1;
  // The reward box tutorial.
  static constexpr int TUTORIAL_REWARD_BOX = 6;
  // Daily mission of taking boxes.
  static constexpr int DAILY_MISSION_REWARD_BOX_TAKE = 0;
};

}  // namespace vesk::contents::reward_box::logic
