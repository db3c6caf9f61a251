#pragma once
// Paces the periodic win-or-loss check of a battle state: due every 5 s, every 2.5 s
// once the end sequence (the last unit of a side dying) runs. The first due check after
// the end sequence starts is skipped. A plain value owned by its battle state, reset on
// each entry.
namespace vesk::stages::ingame_abstract::util {

class util_check_game_end {
 public:
  static constexpr double CHECK_GAME_END_TIME = 5;

  void reset();
  // True when the owner should check now.
  bool update(double in_elapsed_s, bool in_is_game_end_ing);

  double check_game_end_duration() const { return check_game_end_duration_; }

 private:
  double check_game_end_time_ = 0;
  double check_game_end_duration_ = CHECK_GAME_END_TIME;
  bool check_game_end_when_game_end_ing_ = false;
};

}  // namespace vesk::stages::ingame_abstract::util
