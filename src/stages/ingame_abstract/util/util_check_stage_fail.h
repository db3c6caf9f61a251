#pragma once
// The time limit of one battle in the main and infinity dungeons: 1200 s of real time
// from the battle state's entry. Answers true once, when the limit is reached. A plain
// value owned by its battle state, reset on each entry.
namespace vesk::stages::ingame_abstract::util {

class util_check_stage_fail {
 public:
  static constexpr double DURATION = 1200;

  void reset() { total_time_ = 0; }
  bool update(double in_elapsed_s);

  double total_time() const { return total_time_; }

 private:
  double total_time_ = 0;
};

}  // namespace vesk::stages::ingame_abstract::util
