#pragma once
// The knife bear (monster 23): strikes twice per attack; at half its hp or less it turns
// angry: its attack interval halves and it moves half again as fast.
#include "obj/monster/ui/monster.h"

namespace vesk::obj::monster::ui::type {

class monster_knife_bear : public monster {
 public:
  explicit monster_knife_bear(logic::data::monster_make_data in_make_data);
  static constexpr double START_ANGRY_MODE_RATIO = 0.5;
  static constexpr double FAST_RATIO = 0.5;

  bool do_after_hurt(const std::shared_ptr<::vesk::obj::unit::unit>& in_attacker) override;

 protected:
  void init_model(double in_origin_scale) override;

 private:
  bool check_angry_mode();
};

}  // namespace vesk::obj::monster::ui::type
