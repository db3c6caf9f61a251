#pragma once
// The Martin king (monster 24): never walks; at a quarter of its hp or less it counts
// down 6 s, then blows up the player's side and itself.
#include "obj/monster/ui/monster.h"

namespace vesk::obj::monster::ui::model {
class unit_model_martin_king;
}

namespace vesk::obj::monster::ui::type {

class monster_martin_king : public monster {
 public:
  explicit monster_martin_king(logic::data::monster_make_data in_make_data);
  static constexpr double SUICIDE_HP_RATIO = 0.25;
  static constexpr double SUICIDE_SEC = 6;

  bool set_move() override;
  bool do_after_hurt(const std::shared_ptr<::vesk::obj::unit::unit>& in_attacker) override;
  bool set_skill_state(bool in_is_force = false) override;
  bool check_start_suicide_cooltime();

 protected:
  void init_model(double in_origin_scale) override;
  bool cooltime_end(int in_type, int in_id) override;

 private:
  model::unit_model_martin_king* king_model() const;
};

}  // namespace vesk::obj::monster::ui::type
