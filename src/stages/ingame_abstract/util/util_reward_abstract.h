#pragma once
// The base of the per-dungeon drop utilities: the shared drop mechanics (gold coins,
// gold pack and box, boss material, any reward flying out of a dead monster, tutorial
// drops) and the rule that a utility works only on the stage it was built for. Each
// dungeon kind derives one and decides what drops when. Owned by the battle controller
// (made by the kind's init_util_reward), unbound by clear(); coins still waiting for
// their frame are dropped with it.
#include <any>
#include <memory>

#include "platform/core/owner_token.h"

namespace vesk::obj::reward::logic {
class reward_data;
}
namespace vesk::obj::reward::ui {
class reward_list;
}

namespace vesk::stages::ingame_abstract {
class stage_ingame_abstract;
class game_data_abstract;
}  // namespace vesk::stages::ingame_abstract

namespace vesk::stages::ingame_abstract::util {

class util_reward_abstract {
 public:
  static constexpr int MAX_GOLD_COUNT = 4;
  static constexpr int MIN_GOLD_COUNT = 2;
  // Reward types of the drops made here.
  static constexpr int TYPE_GOLD = 2;
  static constexpr int TYPE_GOLD_PACK = 3;
  static constexpr int TYPE_MATERIAL = 8;
  static constexpr int TYPE_SOUL_STONE = 24;
  static constexpr double BOSS_MATERIAL_PROB = 0.35;

  util_reward_abstract();
  virtual ~util_reward_abstract();
  util_reward_abstract(const util_reward_abstract&) = delete;
  util_reward_abstract& operator=(const util_reward_abstract&) = delete;

  // The kinds' drops on a kill; none in the base.
  virtual bool make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_x, double in_y,
                                              double in_offset, bool in_is_last_monster, int in_unit_type,
                                              int in_unit_index) {
    (void)in_stage, (void)in_x, (void)in_y, (void)in_offset, (void)in_is_last_monster, (void)in_unit_type,
        (void)in_unit_index;
    return false;
  }
  virtual bool make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_x, double in_y,
                                           bool in_is_last_monster, int in_unit_type, int in_unit_index) {
    (void)in_stage, (void)in_x, (void)in_y, (void)in_is_last_monster, (void)in_unit_type, (void)in_unit_index;
    return false;
  }

  // in_count one-gold coins fly from the source, one per frame. With in_is_add_real one
  // kill's gold is paid first (no coins when that is refused); the offset and delay
  // arguments have no effect.
  bool make_reward_gold(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y, int in_count,
                        double in_offset, bool in_use_delay, bool in_is_add_real);
  // One drop of value 1 at the point, not added to the gained rewards.
  bool make_reward_for_tuto(stage_ingame_abstract* in_stage, int in_reward_type, int in_reward_index, double in_x,
                            double in_y);
  // Unbinds the utility: it refuses every drop from now on.
  void clear();

  // True while the current stage is the one the utility was built for.
  bool is_enable() const;
  // 2, 3 or 4 coins (3 twice as often).
  int random_gold_count() const;
  int stage_id() const { return stage_id_; }

 protected:
  bool check_make_boss_material(stage_ingame_abstract* in_stage, int in_unit_type, int in_unit_index, double in_x,
                                double in_y, bool in_is_force);
  // Records a gained reward (paid when the stage ends).
  bool add_reward(game_data_abstract* in_data, int in_reward_type, int in_reward_index, double in_value);
  bool add_reward_using_data(game_data_abstract* in_data,
                             const std::shared_ptr<obj::reward::logic::reward_data>& in_data_record);
  // 3 (pack) or 5 (box) kills' gold, paid at once and shown as one gold-pack drop.
  bool make_reward_gold_pack(stage_ingame_abstract* in_stage, double in_x, double in_y);
  bool make_reward_gold_box(stage_ingame_abstract* in_stage, double in_x, double in_y);
  // Records the reward and drops it at the point.
  bool make_reward(stage_ingame_abstract* in_stage, int in_reward_type, int in_reward_index, double in_value,
                   double in_x, double in_y);
  // One drop; a destination of -1 is chosen here (landing in the ground band).
  bool make_reward_obj(stage_ingame_abstract* in_stage, int in_reward_type, int in_reward_index, double in_value,
                       double in_src_x, double in_src_y, double in_dest_x, double in_dest_y, bool in_is_fade_in_place,
                       double in_delay, const std::any& in_additional_info = {});

 private:
  bool make_reward_gold_value(stage_ingame_abstract* in_stage, double in_x, double in_y, double in_kills);
  static bool make_drop(obj::reward::ui::reward_list& io_list, int in_reward_type, int in_reward_index, double in_value,
                        double in_src_x, double in_src_y, double in_dest_x, double in_dest_y, bool in_is_fade_in_place,
                        double in_delay, const std::any& in_additional_info);

  int stage_id_;
  // Guards the coins waiting for their frame; clear() renews it, dropping them.
  platform::owner_token timer_token_;
};

}  // namespace vesk::stages::ingame_abstract::util
