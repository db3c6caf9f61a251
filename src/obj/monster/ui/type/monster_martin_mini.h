#pragma once
// The Martin mini (monster 16): waits in "run ready" for 1 s (at the game speed) before
// it runs, attacks the unit its build order names first, and dies after its hit.
#include "logic/util/timeout_obj.h"
#include "obj/monster/ui/monster.h"

namespace vesk::obj::monster::ui::type {

class monster_martin_mini : public monster {
 public:
  explicit monster_martin_mini(logic::data::monster_make_data in_make_data);
  static constexpr double RUN_READY_MS = 1000;

  bool start_move() override;
  bool set_attack_target(const std::shared_ptr<::vesk::obj::unit::unit>& in_target) override;
  bool do_after_attack() override;
  void dispose() override;
  int first_target_id() const { return target_id_; }

 protected:
  void init_model(double in_origin_scale) override;

 private:
  int target_id_ = -1;
  ::vesk::logic::util::timeout_obj timeout_;
};

}  // namespace vesk::obj::monster::ui::type
