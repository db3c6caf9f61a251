#pragma once
// Two sides on a headless field: the player side and the enemy side with fixture lists
// (filled directly by the tests), registered in battle_manager, with helpers that put
// units on the field and run battle frames on the fake clock. A battle frame is one
// application frame over battle_root_, whose enter-frame listener does what the battle
// stage does on enter-frame (battle_frame: both sides update).
#include <memory>

#include "hub_fixture.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "platform/display/display_events.h"
#include "platform/display/display_object_container.h"
#include "platform/display/display_stage.h"
#include "support/fake_services.h"
#include "unit_fixture.h"

namespace battle_units_test {

class unit_battle_fixture : public unit_hub_fixture {
 public:
  static constexpr double FRAME = 1.0 / 60;

  void SetUp() override {
    unit_hub_fixture::SetUp();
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
    battle_root_ = platform::display_stage::create(1360, 768);
    battle_listener_ = platform::listen(*battle_root_, platform::display_events::ENTER_FRAME,
                                        [this](const platform::common_event& in_e) {
                                          if (const auto* seconds = in_e.get<double>()) battle_frame(*seconds);
                                        });
    // The game's frame clock made and started now, so that the first battle frame moves
    // the animation clocks by a whole frame.
    logic::game::game_manager::getInstance().update_fps();
    test::start_clocks();
  }

  void TearDown() override {
    using namespace vesk;
    battle_listener_.reset();
    auto& bm = logic::battle::battle_manager::getInstance();
    if (enemy_) enemy_->dispose();
    if (my_) my_->dispose();
    bm.clear();
    enemy_.reset();
    my_.reset();
    battle_root_.reset();
    unit_hub_fixture::TearDown();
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

  // One application frame of in_elapsed seconds: the timers due, the animation clocks,
  // then the battle work of the frame.
  void frame(double in_elapsed = FRAME) { vesk::test::frame(battle_root_.get(), in_elapsed * 1000); }

  // What the battle stage runs on enter-frame; a fixture whose field holds more (bullets,
  // skill objects, skeletal models) adds its parts in the stage's order.
  virtual void battle_frame(double in_elapsed) {
    my_->update(in_elapsed, true);
    enemy_->update(in_elapsed, true);
  }

  std::shared_ptr<vesk::platform::display_stage> battle_root_;
  vesk::platform::listener_handle battle_listener_;
  std::shared_ptr<vesk::platform::display_object_container> sky_, ground_;
  std::shared_ptr<vesk::obj::team::my_team> my_;
  std::shared_ptr<vesk::obj::team::enemy_team> enemy_;
};

}  // namespace battle_units_test
