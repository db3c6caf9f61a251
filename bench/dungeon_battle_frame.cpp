// One battle logic frame of a full field in the real infinity dungeon stage, without
// drawing: the game's frame step (timers, frame clocks, the stage's frame handler with
// its brain in the battle state: HUD, both sides, shots, scenery, land) with the
// heroine, 5 pets and 30 monsters fighting (none can fall), 200 shots in flight and
// 100 effects playing. Placeholder art, fake clock, seeded random, offline.
// The figure to hold: under 120 us. Two size series on the same field follow it, a
// series' time must grow linearly with its size: 0, 100, 300 and 1,000 effects with 30 monsters, then 30, 100 and 300
// monsters with shots scaled alike (200 per 30) and 100 effects (also fitted to a line).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "gpu_main.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/effect/ui/effect_group.h"
#include "obj/effect/ui/sprite_effect/sprite_effect_group.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/storage.h"
#include "platform/display/application.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "service_installer.h"
#include "stages/dungeon_infinity/brain.h"
#include "stages/dungeon_infinity/dungeon_infinity_enum.h"
#include "stages/dungeon_infinity/stage_dungeon_infinity.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/util/util_make_monster.h"
#include "support/shot_field.h"
#include "tutorial/tutorial_data_manager.h"

namespace {

using namespace vesk;
using stages::dungeon_infinity::dungeon_infinity_enum;
using stages::dungeon_infinity::stage_dungeon_infinity;

constexpr double FRAME_S = 1.0 / 60;
constexpr int INFINITY_ID = 21;
constexpr int REVIEW_ASKED = 1000;
constexpr int PETS = 5;
constexpr int MONSTERS = 30;
constexpr int SHOTS = 200;
constexpr int EFFECTS = 100;
constexpr int SETTLE_FRAMES = 120;
constexpr double UNBREAKABLE_HP = bench::bench_unit::UNBREAKABLE_HP;

// The real stage 21 entered from the game-type map and run to its first battle, then
// filled up to the full field. Built once for the process (the benchmark runner calls
// the measured function several times).
class full_field {
 public:
  full_field() {
    clock_ = platform::install_fake_clock();
    platform::seed_random(7);
    logic::enums::set_screen_metrics(1360, 768, 768, 60);
    service_installer::install();
    logic::lang::lang_manager::getInstance().set_lang(0);
    const auto db = std::filesystem::temp_directory_path() / "vesk-bench-dungeon-battle.db";
    std::filesystem::remove(db);
    platform::local_storage::getInstance().open(db.string());

    display_ = platform::display_stage::create(1360, 768);
    auto& layers = common_lib::layer::gpu::layer_manager::getInstance();
    layers.init_layer();
    display_->add_child(common_lib::layer::gpu::layer_manager::instance_ptr());
    auto& boot = logic::game::boot_loader::getInstance();
    boot.set_state_data_load_complete();
    boot.load_saved_data();
    logic::game::game_manager::getInstance().set_gpu_root(common_lib::layer::gpu::layer_manager::instance_ptr());
    common_lib::image::image_manager::getInstance().asset_store().add_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, platform::placeholder::make_atlas("common"));
    auto& stages = common_lib::stage::stage_manager::getInstance();
    stages.set_stage_factory([](unsigned in_id) -> std::shared_ptr<common_lib::stage::stage_abstract> {
      return in_id == INFINITY_ID ? stage_dungeon_infinity::create() : nullptr;
    });
    layers.add_obj(common_lib::layer::layer_enum::LAYER_STAGE, common_lib::stage::stage_manager::instance_ptr());
    stages.build_stages();
    logic::game::game_manager::getInstance().reset_time();

    contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(INFINITY_ID, 1, false);
    // The review question (finished-tutorial id 1000) is due in the infinity dungeon and holds
    // the battle until a player answers it: this player has answered it.
    tutorial::tutorial_data_manager::getInstance().push_data(REVIEW_ASKED, false);
    obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(100);
    logic::game::game_manager::getInstance().set_game_type(2);
    logic::game::game_etc_manager::getInstance().next_stage();
    for (int i = 0; i < 60 * 60 && state() != dungeon_infinity_enum::STATE_BATTLE; ++i) frame();
    ok_ = state() == dungeon_infinity_enum::STATE_BATTLE;
    if (ok_) fill();
  }

  // Grows the field to in_monsters monsters and in_shots shots, and brings the effects on
  // screen to in_effects (fewer by letting the extra ones finish), then lets it settle.
  // The field never sheds monsters or shots: false when asked for fewer than it has.
  bool resize(int in_monsters, int in_shots, int in_effects) {
    if (!ok_ || static_cast<int>(enemies()) > in_monsters || fired_ > in_shots) return false;
    add_monsters(in_monsters);
    bench::fire_shots(stage()->character_scene()->my_team()->hero(), target_, in_shots - fired_);
    fired_ = in_shots;
    effects_wanted_ = in_effects;
    for (int i = 0; i < 60 * 10 && static_cast<int>(effects()) > in_effects; ++i) frame();
    for (int i = 0; i < SETTLE_FRAMES; ++i) frame();
    return true;
  }

  bool ok() const { return ok_; }
  int state() const {
    auto s = stage();
    return s && s->brain() ? s->brain()->current_state_type() : -1;
  }
  std::shared_ptr<stage_dungeon_infinity> stage() const {
    return std::dynamic_pointer_cast<stage_dungeon_infinity>(
        common_lib::stage::stage_manager::getInstance().get_stage(INFINITY_ID));
  }
  // One frame as the application runs it, drawing left out; the effects the hits of a
  // busy field keep on screen are asked for again as they finish.
  void frame() {
    clock_->advance(FRAME_S * 1000);
    platform::application::frame_step(display_.get(), FRAME_S, false, [](double) { gpu_main::frame_clock(); });
    if (!ok_) return;
    heal();
    top_up_effects();
  }
  size_t my_units() const { return stage()->character_scene()->my_team()->unit_items_alive().size(); }
  size_t enemies() const { return stage()->character_scene()->enemy_team()->unit_items_alive().size(); }
  size_t shots() const { return stage()->bullet_list() ? stage()->bullet_list()->vec().size() : 0; }
  size_t effects() const { return stage()->effect() ? stage()->effect()->sprite()->active_count() : 0; }

 private:
  void fill() {
    auto s = stage();
    auto cs = s->character_scene();
    auto pets = std::dynamic_pointer_cast<obj::pet::ui::my_pet_list>(cs->my_team()->pet_list());
    for (int i = 0; pets && pets->unit_count() < PETS && i < 40; ++i) pets->make_item(i, true, true, 50);
    scene_ = platform::make_node<platform::display_object_container>();
    // Twenty more monsters of the stage's hundred beside the ten of the wave.
    add_monsters(MONSTERS);
    // The far target of the shots in flight: no shot lands during the measurement.
    target_ = platform::make_node<bench::bench_unit>(obj::unit::unit_enum::TEAM_ENEMY);
    target_->start(bench::FAR_X, 400, "far");
    bench::fire_shots(cs->my_team()->hero(), target_, SHOTS);
    fired_ = SHOTS;
    // Let the sides meet and settle into their cycles.
    for (int i = 0; i < SETTLE_FRAMES; ++i) frame();
  }
  // The side makes a reserve at once but puts its monsters on the field one a frame, and
  // a monster still waiting for its turn falls to the first hit that reaches it (it
  // leaves the side's living units for good): so a reserve of 1,000 left 311 to 411
  // standing. The monsters come in waves of MONSTERS instead, each on the field before
  // the next is made, and the few a wave still loses are made again.
  void add_monsters(int in_total) {
    auto cs = stage()->character_scene();
    stages::ingame_abstract::util::util_make_monster maker;
    const int kinds[] = {0, 9, 60, 53, 62};
    for (int waves = 0; static_cast<int>(enemies()) < in_total && waves < 2 * in_total / MONSTERS + 4; ++waves) {
      cs->enemy_team()->reset_reserve_data();
      const int wave = std::min(MONSTERS, in_total - static_cast<int>(enemies()));
      for (int i = 0; i < wave; ++i)
        maker.add_reserve(obj::unit::unit_enum::TEAM_ENEMY, 2, kinds[(made_ + i) % 5], 1, 0, 0, 0, 0, -1, -1, -1, -1,
                          -1);
      made_ += wave;
      cs->enemy_team()->make_reserved_item();
      heal();
      for (int i = 0; i < 2 * MONSTERS && !cs->enemy_team()->monster_list()->not_add_child_units().empty(); ++i)
        frame();
    }
  }
  // Every fighter back to a life no hit of a frame can take (part of the measured
  // frame: 36 assignments).
  void heal() {
    auto cs = stage()->character_scene();
    for (const auto* side : {&cs->my_team()->unit_items_alive(), &cs->enemy_team()->unit_items_alive()})
      for (const auto& u : *side) {
        if (!u || !u->stat() || !u->data()) continue;
        if (u->stat()->origin_hp() < UNBREAKABLE_HP) u->stat()->set_origin_hp(UNBREAKABLE_HP);
        u->data()->reset_hp(UNBREAKABLE_HP);
      }
  }
  void top_up_effects() {
    auto* effects = stage() ? stage()->effect() : nullptr;
    if (!effects) return;
    while (static_cast<int>(effects->sprite()->active_count()) < effects_wanted_)
      if (!effects->make(next_effect_++ % 2 ? 0 : 4, scene_, 13.0 * (next_effect_ % 100), 300, 0, 0, 0, 0)) return;
  }

  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_stage> display_;
  std::shared_ptr<bench::bench_unit> target_;
  std::shared_ptr<platform::display_object_container> scene_;
  int next_effect_ = 0;
  int effects_wanted_ = EFFECTS;
  int fired_ = 0;
  int made_ = 0;
  bool ok_ = false;
};

full_field& field() {
  // Kept for the whole process: the stage and the managers it reaches leave with it.
  static auto* instance = new full_field;
  return *instance;
}

void run_frames(benchmark::State& state, full_field& f) {
  for (auto _ : state) f.frame();
  state.counters["my_units"] = static_cast<double>(f.my_units());
  state.counters["monsters"] = static_cast<double>(f.enemies());
  state.counters["shots"] = static_cast<double>(f.shots());
  state.counters["effects"] = static_cast<double>(f.effects());
  state.counters["in_battle"] = f.state() == dungeon_infinity_enum::STATE_BATTLE ? 1 : 0;
}

bool ready(benchmark::State& state, full_field& f, int in_monsters, int in_shots, int in_effects) {
  if (!f.ok()) {
    state.SkipWithError("the stage did not reach its battle");
    return false;
  }
  if (!f.resize(in_monsters, in_shots, in_effects)) {
    state.SkipWithError("the field has more monsters or shots than asked for (run the series in order)");
    return false;
  }
  return true;
}

void BM_DungeonBattleLogicFrame_full_field(benchmark::State& state) {
  auto& f = field();
  if (ready(state, f, MONSTERS, SHOTS, EFFECTS)) run_frames(state, f);
}
BENCHMARK(BM_DungeonBattleLogicFrame_full_field)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// 30 monsters and 200 shots; the argument is the effects kept on screen.
void BM_DungeonBattleLogicFrame_effects(benchmark::State& state) {
  auto& f = field();
  const int n = static_cast<int>(state.range(0));
  if (!ready(state, f, MONSTERS, SHOTS, n)) return;
  run_frames(state, f);
}
BENCHMARK(BM_DungeonBattleLogicFrame_effects)
    ->Arg(0)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

// 100 effects; the argument is the monsters, with shots scaled alike.
void BM_DungeonBattleLogicFrame_monsters(benchmark::State& state) {
  auto& f = field();
  const int n = static_cast<int>(state.range(0));
  if (!ready(state, f, n, SHOTS * n / MONSTERS, EFFECTS)) return;
  run_frames(state, f);
  state.SetComplexityN(n);
}
BENCHMARK(BM_DungeonBattleLogicFrame_monsters)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000)
    ->Complexity(benchmark::oN);

}  // namespace
