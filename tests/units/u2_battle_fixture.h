#pragma once
// Two sides on a headless field: the player side and the enemy side with fixture lists
// (filled directly by the tests), registered in battle_manager, with helpers that put
// units on the field and run battle frames on the fake clock.
#include <memory>

#include "logic/battle/battle_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "platform/display/display_object_container.h"
#include "support/fake_services.h"
#include "u2_fixture.h"
#include "u2_unit_fixture.h"

namespace u2_test {

class u2_battle_fixture : public u2_fixture {
 public:
  static constexpr double FRAME = 1.0 / 60;

  void SetUp() override {
    u2_fixture::SetUp();
    using namespace vesk;
    logic::battle::battle_manager::getInstance().clear();
    obj::team::util::util_my_team::getInstance().reinit();
    obj::team::util::util_enemy_team::getInstance().reinit();
    sky_ = platform::make_node<platform::display_object_container>();
    ground_ = platform::make_node<platform::display_object_container>();
    vesk::test::fake<vesk::test::fake_enemy_side>().on_make_unit_list =
        [](int, std::shared_ptr<platform::display_object_container> in_sky,
           std::shared_ptr<platform::display_object_container> in_ground, int in_team, int in_first_id) {
          return std::make_shared<fixture_list>(std::move(in_sky), std::move(in_ground), in_team, in_first_id);
        };
    my_ = std::make_shared<obj::team::my_team>(sky_, ground_);
    enemy_ = std::make_shared<obj::team::enemy_team>(sky_, ground_);
    auto& bm = logic::battle::battle_manager::getInstance();
    bm.set_my_team(my_);
    bm.set_enemy_team(enemy_);
  }

  void TearDown() override {
    using namespace vesk;
    auto& bm = logic::battle::battle_manager::getInstance();
    if (enemy_) enemy_->dispose();
    if (my_) my_->dispose();
    bm.clear();
    enemy_.reset();
    my_.reset();
    u2_fixture::TearDown();
  }

  fixture_list& enemy_monsters() { return static_cast<fixture_list&>(*enemy_->monster_list()); }

  // A unit outside any list (a searcher, a lone fighter of the player side).
  std::shared_ptr<fixture_unit> loose(int in_type, int in_id, int in_team, sheet in_sheet, double in_x,
                                      double in_y = 475) {
    auto u = vesk::platform::make_node<fixture_unit>(in_type, in_id, 1, in_team, in_sheet);
    u->start(in_x, in_y);
    return u;
  }
  // A unit of the list's side on the field, announced to its side.
  std::shared_ptr<fixture_unit> field(fixture_list& in_list, int in_type, int in_index, sheet in_sheet, double in_x,
                                      double in_y) {
    auto u = in_list.add(in_type, in_index, in_sheet, in_x, in_y);
    vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(u);
    return u;
  }
  std::shared_ptr<fixture_unit> enemy(int in_index, sheet in_sheet, double in_x, double in_y = 475) {
    return field(enemy_monsters(), 2, in_index, in_sheet, in_x, in_y);
  }

  // One battle frame: both sides update, then the timers due run.
  void frame(double in_elapsed = FRAME) {
    my_->update(in_elapsed, true);
    enemy_->update(in_elapsed, true);
    run(in_elapsed * 1000, in_elapsed * 1000);
  }

  std::shared_ptr<vesk::platform::display_object_container> sky_, ground_;
  std::shared_ptr<vesk::obj::team::my_team> my_;
  std::shared_ptr<vesk::obj::team::enemy_team> enemy_;
};

}  // namespace u2_test
