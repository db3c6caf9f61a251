#pragma once
// Monsters with their real models (placeholder art) on a headless field: the enemy side
// with its monster list, the player side with its own, the skeletal clock advanced with
// every battle frame, and shots landing as plain hits after their delays.
#include <memory>

#include "common_lib/stage/stage_manager.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/ui/enemy_monster_list.h"
#include "obj/monster/ui/monster.h"
#include "obj/monster/ui/my_monster_list.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "platform/core/event_loop.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "support/battle_fixture.h"
#include "support/fake_services.h"

namespace monster_test {

// No bullet service in these tests: a shot lands after its delays as a normal hit,
// counted in io_hits.
inline void land_shots_as_hits(int& io_hits) {
  io_hits = 0;
  vesk::test::fake<vesk::test::fake_bullet>().on_make_bullet =
      [&io_hits](const vesk::obj::unit::attack::attack_shot& in_shot) {
        vesk::platform::event_loop::getInstance().set_timeout(
            [&io_hits, in_shot] {
              auto target = in_shot.target.lock();
              if (!target || target->is_dead()) return;
              ++io_hits;
              vesk::obj::unit::stat::util::util_hurt::getInstance().hurt_using_bullet(target.get(), 0, &in_shot);
            },
            in_shot.delay_ms + in_shot.delay * 1000);
        return true;
      };
}

class kind_fixture : public battle_units_test::unit_battle_fixture {
 public:
  using monster_ptr = std::shared_ptr<vesk::obj::monster::ui::monster>;

  void SetUp() override {
    unit_battle_fixture::SetUp();
    set_stage(20);
    vesk::obj::monster::logic::data::local_data::getInstance().clear();
    // On the stage, so that a unit's first addition runs its init and loads its model.
    battle_root_->add_child(sky_);
    battle_root_->add_child(ground_);
    // The enemy side with its real monster list (the base fixture installs a plain one).
    vesk::test::fake<vesk::test::fake_enemy_side>().on_make_unit_list = nullptr;
    enemy_->dispose();
    enemy_ = std::make_shared<vesk::obj::team::enemy_team>(sky_, ground_);
    vesk::logic::battle::battle_manager::getInstance().set_enemy_team(enemy_);
    land_shots_as_hits(hits_);
  }

  vesk::obj::monster::ui::monster_list_abstract& list(int in_team) {
    return static_cast<vesk::obj::monster::ui::monster_list_abstract&>(in_team == 1 ? *my_->monster_list()
                                                                                    : *enemy_->monster_list());
  }
  // A monster of the side on the field at (x, y), loaded and reset by its list.
  monster_ptr make(int in_team, int in_index, int in_lv, double in_x, double in_y = 475, std::any in_extra = {},
                   int in_make_type = 0, int in_maker = -1) {
    auto m = list(in_team).make_item(in_index, in_lv, 0, in_x, in_y, true, -1, in_make_type, in_maker, nullptr, false,
                                     std::move(in_extra), 0);
    run(20);
    return m;
  }

  // Both sides, then the skeletal clock of their models.
  void battle_frame(double in_elapsed) override {
    unit_battle_fixture::battle_frame(in_elapsed);
    vesk::platform::skeleton_world_clock::getInstance().advance_time(in_elapsed);
  }
  // Frames until in_done holds or in_max_sec of battle time have passed; the seconds run.
  template <class F>
  double fight_until(F in_done, double in_max_sec = 120) {
    double t = 0;
    while (t < in_max_sec && !in_done()) {
      frame();
      t += FRAME;
    }
    return t;
  }
  void start_battle() {
    vesk::obj::team::util::util_enemy_team::getInstance().refresh_pos(true);
    vesk::obj::team::util::util_my_team::getInstance().refresh_pos(true);
    my_->battle_start();
    enemy_->battle_start();
  }
  int alive(int in_team) {
    return (in_team == 1 ? static_cast<vesk::obj::team::team_abstract&>(*my_) : *enemy_)
        .get_alive_unit_count(false, true);
  }

  int hits_ = 0;
};

}  // namespace monster_test
