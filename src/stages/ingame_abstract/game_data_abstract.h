#pragma once
// The run data of one battle stage: pause flag, the two game-speed factors, the acts
// of the current stage level and the enemy count they come from, the clear and
// end-sequence flags, the gold one kill is worth, and the rewards gathered during the
// battle that are paid once at its end. Made by the stage brain, cleared with it.
// Dungeon kinds derive their own to fix the enemy count, the act count and boss rules.
#include <memory>
#include <vector>

namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::stages::ingame_abstract {

class game_data_abstract {
 public:
  using reward_ptr = std::shared_ptr<obj::reward::logic::reward_data>;

  game_data_abstract();
  virtual ~game_data_abstract();
  game_data_abstract(const game_data_abstract&) = delete;
  game_data_abstract& operator=(const game_data_abstract&) = delete;

  // Prepares the next stage level (act 1 of 1, flags down, rewards emptied); pause,
  // speeds, enemy count and gold per kill stay. False only after clear().
  virtual bool reset();
  // Hook: ceil(enemy count / 10) acts; refused below 1.
  virtual bool set_max_act(int in_enemy_count);
  // Drops every value and flag; the getters then answer their neutral values.
  virtual bool clear();

  virtual bool is_boss_stage() const { return false; }
  virtual bool is_boss_appear_act() const { return false; }
  // Enemies the current act brings: N (N <= 10) or floor(N / M) before the last act,
  // 10 (N a multiple of 10) or ceil(N / M) from the last act on.
  virtual int current_act_appear_enemy_count() const;

  bool set_enemy_count(int in_count);
  // max(1, default + round(default x gold add ratio)).
  bool set_gold_per_unit(double in_default_gold);
  bool take_a_gold();
  // Straight into the wallet (not saved here); false below 1 or when the wallet refuses.
  bool add_gain_gold(double in_gold);
  bool add_gain_star_stone(double in_value);
  // Merges into the gathered rewards: same type and index without extra data adds up.
  bool add_reawrd_during_game(const reward_ptr& in_reward);
  reward_ptr get_same_reward(const reward_ptr& in_reward) const;
  // Pays the gathered rewards once until the next reset.
  bool take_reward();

  bool is_last_act() const { return act_ == max_act_; }
  bool is_last_act_for_reward() const { return (is_battle_clear_ ? act_ - 1 : act_) == max_act_; }
  bool is_stage_clear() const { return act_ > max_act_; }
  // The current stage recorded for the dungeon of the current stage id (0 without).
  int stage_level() const;

  bool is_pause() const { return is_pause_; }
  void set_is_pause(bool in_v) { is_pause_ = in_v; }
  double game_speed() const { return game_speed_; }
  void set_game_speed(double in_v) { game_speed_ = in_v; }
  double game_speed_skeleton() const { return game_speed_skeleton_; }
  void set_game_speed_skeleton(double in_v) { game_speed_skeleton_ = in_v; }
  int act() const { return act_; }
  void set_act(int in_v) { act_ = in_v; }
  int max_act() const { return max_act_; }
  int appear_enemy_count() const { return appear_enemy_count_; }
  bool is_battle_clear() const { return is_battle_clear_; }
  void set_is_battle_clear(bool in_v) { is_battle_clear_ = in_v; }
  double gold_per_unit() const { return gold_per_unit_; }
  const std::vector<reward_ptr>& gain_reward_vec() const { return gain_reward_vec_; }
  bool did_gain_ad_reward() const { return did_gain_ad_reward_; }
  void set_did_gain_ad_reward(bool in_v) { did_gain_ad_reward_ = in_v; }
  bool did_take_reward() const { return did_take_reward_; }
  bool is_game_end_ing() const { return is_game_end_ing_; }
  void set_is_game_end_ing(bool in_v) { is_game_end_ing_ = in_v; }
  bool is_loaded_all_units() const { return is_loaded_all_units_; }
  void set_is_loaded_all_units(bool in_v) { is_loaded_all_units_ = in_v; }

 protected:
  // Sets the initial values; kinds that keep more extend it.
  virtual void init();
  void set_max_act_value(int in_v) { max_act_ = in_v; }
  bool is_cleared() const { return is_cleared_; }

 private:
  bool is_cleared_ = false;
  bool is_pause_ = false;
  double game_speed_ = 1;
  double game_speed_skeleton_ = 1;
  int act_ = 1;
  int max_act_ = 1;
  int appear_enemy_count_ = 1;
  bool is_battle_clear_ = false;
  double gold_per_unit_ = 0;
  std::vector<reward_ptr> gain_reward_vec_;
  bool did_gain_ad_reward_ = false;
  bool did_take_reward_ = false;
  bool is_game_end_ing_ = false;
  bool is_loaded_all_units_ = false;
};

}  // namespace vesk::stages::ingame_abstract
