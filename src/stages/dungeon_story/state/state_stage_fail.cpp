#include "stages/dungeon_story/state/state_stage_fail.h"

#include <algorithm>

#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/game_data.h"
#include "stages/dungeon_story/game_ui/word/result_fail.h"
#include "stages/dungeon_story/scene/ui_scene.h"
#include "stages/dungeon_story/state/story_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::dungeon_story::state {

namespace {
constexpr double WALK_BRIDGE_S = 0.5;
constexpr double FAIL_WORD_FADE_S = 0.7;
}  // namespace

void state_stage_fail::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!b || !c) return;
  stage->set_touchable(false);
  if (auto cs = stage->character_scene()) {
    if (cs->bullet_list()) cs->bullet_list()->reset();
    if (cs->enemy_team()) cs->enemy_team()->hide_all();
    if (cs->my_team()) cs->my_team()->set_dir(obj::unit::unit_enum::DIR_LEFT);
  }
  c->set_visible_ui(false, false);
  // One stage back, at least 1; the bests stay.
  const int d = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  const int s = game_data::stage();
  const int back = std::max(1, s - 1);
  if (back != s) contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(d, back, true);
  c->save_basic_info();
  if (auto* ui = stage->ui_scene(); ui && ui->result_fail()) ui->result_fail()->show(FAIL_WORD_FADE_S);
  logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(true, true);
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED);
  ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_STAT);
  // The balancing build levels the party up once after every failure (those level-ups
  // skip their cost checks there).
  if (conf::is_balancing_test_auto_level_up()) {
    obj::hero::logic::hero_manager::getInstance().level_up(false, false);
    auto& pets = obj::pet::logic::pet_manager::getInstance();
    if (const auto* party = pets.get_party_data_vec(-1))
      for (int index : *party)
        if (index >= 0) pets.level_up(index, false, false);
  }
  b->set_bridge_state(dungeon_story_enum::STATE_STAGE_FAIL_MOVE, WALK_BRIDGE_S);
}

void state_stage_fail::execute(common_lib::state::state_owner*, double) {}

void state_stage_fail::exit(common_lib::state::state_owner*) {}

}  // namespace vesk::stages::dungeon_story::state
