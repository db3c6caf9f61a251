// One battle logic frame without drawing: 6 units of the player side against 30 of the
// enemy side on the field, each side updating its units (brain, states, timers, target
// search, formation of the edge scan) and the timers due running.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/team_installer.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/display/display_object_container.h"

namespace {

using namespace vesk;

// Minimal concrete model, there so that start() has something to put in model_; it passes a fixed
// 1 to its base and overrides nothing.
class bench_model : public obj::unit::model::unit_model_abstract {
 public:
  bench_model() : unit_model_abstract(1) {}
};

// A plain fighter: a brain, a body box, a lane and a few stats.
class bench_fighter : public obj::unit::unit {
 public:
  // type_ is set only after the base constructor has run, so a unit_type() call made during base
  // construction would not reach the override below.
  bench_fighter(int in_type, int in_team, int in_range, double in_hp)
      : unit(-1, 1, in_team, 0, -1, -1, false), type_(in_type), range_(in_range), hp_(in_hp) {}
  int unit_type() const override { return type_; }
  // Must run once before the fighter joins a list: the model, the brain and the filled base_ come
  // first, because reset() at the end writes the stats on top of them.
  void start(double in_x, double in_y) {
    init();
    model_ = platform::make_node<bench_model>();
    init_brain("f", 0);
    base_.set_pos_type(0);
    base_.set_attack_type(0);
    base_.set_range(range_);
    // Range 1 gets an offset of 300, any other value 10, so one class serves both kinds of
    // fighter.
    base_.set_range_offset(range_ == 1 ? 300 : 10);
    data()->set_base_info(&base_);
    set_rect(40, 60);
    set_position(static_cast<float>(in_x), static_cast<float>(in_y));
    reset();
  }
  // The base reset goes first and its failure is passed on with nothing written. The bench's
  // figures follow it, so they have the last word, and current hp starts equal to the origin hp.
  bool reset() override {
    if (!unit::reset()) return false;
    stat()->set_origin_hp(hp_);
    stat()->set_origin_attack(10);
    stat()->set_origin_attack_speed(1);
    stat()->set_origin_move_speed(80);
    data()->reset_hp(hp_);
    return true;
  }

 private:
  int type_, range_;
  double hp_;
  obj::unit::stat::unit_base_stat base_;
};

class battle_field {
 public:
  battle_field() {
    clock_ = platform::install_fake_clock();
    // A fixed seed, set before any unit exists, makes the platform's random draws repeat from run
    // to run.
    platform::seed_random(3);
    logic::enums::WIDTH = 1360;
    logic::game::game_etc_manager::getInstance().set_sky_pos_y_min(200);
    logic::game::game_etc_manager::getInstance().set_ground_pos_y_min(400);
    obj::team::util::util_my_team::getInstance().reinit();
    obj::team::util::util_enemy_team::getInstance().reinit();
    obj::team::team_installer::install_providers();
    obj::team::team_installer::install();
    sky_ = platform::make_node<platform::display_object_container>();
    ground_ = platform::make_node<platform::display_object_container>();
    my_ = std::make_shared<obj::team::my_team>(sky_, ground_);
    enemy_ = std::make_shared<obj::team::enemy_team>(sky_, ground_);
    auto& bm = logic::battle::battle_manager::getInstance();
    bm.set_my_team(my_);
    bm.set_enemy_team(enemy_);
    // x runs from 200 to 300 and y from 400 to 525; ranges alternate 0 and 1, three units of each.
    for (int i = 0; i < 6; ++i) add(*my_->pet_list(), 1, 1, i % 2, 200 + 20 * i, 400 + 25 * i);
    // Every third monster has range 1, ten in all. x runs from 800 to 1235, and i % 6 puts five
    // monsters on each of the six y values the player side uses.
    for (int i = 0; i < 30; ++i) add(*enemy_->monster_list(), 2, 2, i % 3 == 0, 800 + 15 * i, 400 + (i % 6) * 25);
    for (const auto& u : my_->unit_items_alive()) u->battle_start();
    for (const auto& u : enemy_->unit_items_alive()) u->battle_start();
  }
  ~battle_field() {
    enemy_->dispose();
    my_->dispose();
    logic::battle::battle_manager::getInstance().clear();
    platform::event_loop::getInstance().clear();
    platform::set_clock(nullptr);
  }
  // Both sides update before the clock moves, so timers falling due in this step run after the
  // units. The clock counts milliseconds: 1/60 s becomes about 16.67.
  void frame() {
    constexpr double dt = 1.0 / 60;
    my_->update(dt, true);
    enemy_->update(dt, true);
    clock_->advance(dt * 1000);
    platform::event_loop::getInstance().run_timers();
  }

 private:
  // Huge hp so the field stays full for the whole measurement.
  void add(obj::unit::unit_list& in_list, int in_type, int in_team, int in_range, double in_x, double in_y) {
    auto u = platform::make_node<bench_fighter>(in_type, in_team, in_range, 1e12);
    u->start(in_x, in_y);
    in_list.add_made_unit(u, true);
  }
  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_object_container> sky_, ground_;
  std::shared_ptr<obj::team::my_team> my_;
  std::shared_ptr<obj::team::enemy_team> enemy_;
};

void BM_BattleLogicFrame_6_vs_30(benchmark::State& state) {
  battle_field field;
  // 120 frames are two seconds of battle time, spent outside the measured loop.
  for (int i = 0; i < 120; ++i) field.frame();  // the sides meet and settle into their cycles
  for (auto _ : state) field.frame();
}
BENCHMARK(BM_BattleLogicFrame_6_vs_30)->Unit(benchmark::kMicrosecond);

}  // namespace
