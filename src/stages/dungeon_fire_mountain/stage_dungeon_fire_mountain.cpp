#include "stages/dungeon_fire_mountain/stage_dungeon_fire_mountain.h"

#include "obj/monster/logic/data/monster_enum.h"
#include "obj/unit/unit_enum.h"
#include "stages/dungeon_fire_mountain/brain.h"
#include "stages/dungeon_fire_mountain/controller.h"
#include "stages/dungeon_fire_mountain/dungeon_fire_mountain_enum.h"
#include "stages/dungeon_fire_mountain/game_data.h"
#include "stages/dungeon_fire_mountain/scene/ui_scene.h"
#include "stages/dungeon_fire_mountain/util/act_rule.h"
#include "stages/ingame_abstract/scene/bg_deco_scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"
#include "stages/ingame_abstract/util/util_make_monster.h"

namespace vesk::stages::dungeon_fire_mountain {

const ingame_abstract::act_dungeon::act_dungeon_info& stage_dungeon_fire_mountain::run_info() {
  using en = dungeon_fire_mountain_enum;
  static const ingame_abstract::act_dungeon::act_dungeon_info info{
      en::DUNGEON_ID, en::STATE_RESET_FORMATION,  en::STATE_BOSS_READY,
      en::STATE_END,  util::act_rule::HEAL_RATIO, "[dungeon_fire_mountain state_make_monster] make monster error!"};
  return info;
}

stage_dungeon_fire_mountain::stage_dungeon_fire_mountain()
    : stage_act_dungeon_abstract("stage_dungeon_fire_mountain", DUNGEON_ATLAS, DUNGEON_ATLAS_FOLDER, run_info()) {}

stage_dungeon_fire_mountain::~stage_dungeon_fire_mountain() = default;

dungeon_fire_mountain::brain* stage_dungeon_fire_mountain::brain() const {
  return brain_as<dungeon_fire_mountain::brain>();
}

dungeon_fire_mountain::game_data* stage_dungeon_fire_mountain::game_data() const {
  return game_data_as<dungeon_fire_mountain::game_data>();
}

scene::ui_scene* stage_dungeon_fire_mountain::ui_scene() const { return static_cast<scene::ui_scene*>(act_ui_scene()); }

bool stage_dungeon_fire_mountain::reserve_act_enemies(ingame_abstract::util::util_make_monster& in_maker,
                                                      const ingame_abstract::game_data_abstract& in_data) {
  using me = obj::monster::logic::data::monster_enum;
  using ue = obj::unit::unit_enum;
  const int act = in_data.act();
  const int lv = util::act_rule::enemy_level(act);
  auto reserve = [&](int in_index, int in_ingame_type) {
    if (in_index < 0) return;
    (void)in_maker.add_reserve(ue::TEAM_ENEMY, ue::UNIT_TYPE_MONSTER, in_index, lv, 0, 0, 0, in_ingame_type, -1, -1, -1,
                               -1, -1);
  };
  in_maker.reset_enemy();
  if (in_data.is_boss_appear_act()) reserve(util::act_rule::BOSS_INDEX, me::INGAME_TYPE_BOSS);
  for (const int index : util::act_rule::monsters(act)) reserve(index, me::INGAME_TYPE_NORMAL);
  return true;
}

bool stage_dungeon_fire_mountain::init_brain() { return make_brain<dungeon_fire_mountain::brain>(this); }

bool stage_dungeon_fire_mountain::init_controller() { return make_controller<dungeon_fire_mountain::controller>(this); }

void stage_dungeon_fire_mountain::init_bg_deco_scene() {
  bg_deco_scene_ = ingame_abstract::scene::bg_deco_scene::create();
  add_to_scene(ingame_abstract::scene::scene_enum::SCENE_BG_DECO, bg_deco_scene_);
}

void stage_dungeon_fire_mountain::reset_bg_deco_scene() { bg_deco_scene_->reset(); }

void stage_dungeon_fire_mountain::dispose_bg_deco_scene() { bg_deco_scene_ = platform::dispose(bg_deco_scene_); }

std::shared_ptr<ingame_abstract::act_dungeon::scene::act_ui_scene_abstract>
stage_dungeon_fire_mountain::make_ui_scene() {
  return scene::ui_scene::create();
}

ingame_abstract::bg_deco::bg_deco_list_abstract* stage_dungeon_fire_mountain::bg_deco() const {
  return bg_deco_scene_ ? bg_deco_scene_->bg_deco() : nullptr;
}

}  // namespace vesk::stages::dungeon_fire_mountain
