// One battle logic frame of a full field in the real infinity dungeon stage, without
// drawing: the game's frame step (timers, frame clocks, the stage's frame handler with
// its brain in the battle state: HUD, both sides, shots, scenery, land) with the
// heroine, 5 pets and 30 monsters fighting (none can fall), 200 shots in flight and
// 100 effects playing. Placeholder art, fake clock, seeded random, offline.
// The figure to hold: under 1 ms, that is under 6 % of the 16.7 ms frame.
#include <benchmark/benchmark.h>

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

namespace {

using namespace vesk;
using stages::dungeon_infinity::dungeon_infinity_enum;
using stages::dungeon_infinity::stage_dungeon_infinity;

constexpr double FRAME_S = 1.0 / 60;
constexpr int INFINITY_ID = 21;
constexpr int PETS = 5;
constexpr int MONSTERS = 30;
constexpr int SHOTS = 200;
constexpr int EFFECTS = 100;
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
    obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(100);
    logic::game::game_manager::getInstance().set_game_type(2);
    logic::game::game_etc_manager::getInstance().next_stage();
    for (int i = 0; i < 60 * 60 && state() != dungeon_infinity_enum::STATE_BATTLE; ++i) frame();
    ok_ = state() == dungeon_infinity_enum::STATE_BATTLE;
    if (ok_) fill();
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
    // Twenty more monsters of the stage's hundred beside the ten of the wave.
    stages::ingame_abstract::util::util_make_monster maker;
    cs->enemy_team()->reset_reserve_data();
    const int kinds[] = {0, 9, 60, 53, 62};
    for (int i = 0; static_cast<int>(enemies()) + i < MONSTERS; ++i)
      maker.add_reserve(obj::unit::unit_enum::TEAM_ENEMY, 2, kinds[i % 5], 1, 0, 0, 0, 0, -1, -1, -1, -1, -1);
    cs->enemy_team()->make_reserved_item();
    heal();
    // The far target of the shots in flight: no shot lands during the measurement.
    target_ = platform::make_node<bench::bench_unit>(obj::unit::unit_enum::TEAM_ENEMY);
    target_->start(bench::FAR_X, 400, "far");
    bench::fire_shots(cs->my_team()->hero(), target_, SHOTS);
    scene_ = platform::make_node<platform::display_object_container>();
    // Let the sides meet and settle into their cycles.
    for (int i = 0; i < 120; ++i) frame();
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
    while (effects->sprite()->active_count() < EFFECTS)
      effects->make(next_effect_++ % 2 ? 0 : 4, scene_, 13.0 * (next_effect_ % 100), 300, 0, 0, 0, 0);
  }

  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_stage> display_;
  std::shared_ptr<bench::bench_unit> target_;
  std::shared_ptr<platform::display_object_container> scene_;
  int next_effect_ = 0;
  bool ok_ = false;
};

full_field& field() {
  // Kept for the whole process: the stage and the managers it reaches leave with it.
  static auto* instance = new full_field;
  return *instance;
}

void BM_DungeonBattleLogicFrame_full_field(benchmark::State& state) {
  auto& f = field();
  if (!f.ok()) {
    state.SkipWithError("the stage did not reach its battle");
    return;
  }
  for (auto _ : state) f.frame();
  state.counters["my_units"] = static_cast<double>(f.my_units());
  state.counters["monsters"] = static_cast<double>(f.enemies());
  state.counters["shots"] = static_cast<double>(f.shots());
  state.counters["effects"] = static_cast<double>(f.effects());
  state.counters["in_battle"] = f.state() == dungeon_infinity_enum::STATE_BATTLE ? 1 : 0;
}
BENCHMARK(BM_DungeonBattleLogicFrame_full_field)->Unit(benchmark::kMicrosecond);

}  // namespace
