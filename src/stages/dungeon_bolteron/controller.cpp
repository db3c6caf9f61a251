/*
 * Moves the climb from one level to the next: two game manager events lead to on_next_stage() or
 * on_restart(), and both finish in count_play(), so they share one counter for the save sync. The
 * init overrides give the base controller the climb's own reward and scenery helpers. Stage, brain
 * and scene are looked up on each call and may be missing, in which case the step is skipped.
 */
#include "stages/dungeon_bolteron/controller.h"

#include <memory>
#include <vector>

#include "contents/offline_mode/logic/offline_mode_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "obj/team/my_team.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/unit.h"
#include "obj/unit/util/unit_pos.h"
#include "platform/core/event_dispatcher.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "stages/dungeon_bolteron/brain.h"
#include "stages/dungeon_bolteron/dungeon_bolteron_enum.h"
#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"
#include "stages/dungeon_bolteron/util/util_bg_manager/util_bg_manager.h"
#include "stages/dungeon_bolteron/util/util_reward.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::dungeon_bolteron {

namespace {
// Sound items take levels from 0 to 10, and the platform output plays a level above 1 at full
// volume.
constexpr double BGM_VOLUME = 5;
}  // namespace

// Null when there is no stage or when it is of another type.
stage_dungeon_bolteron* controller::stage_concrete() const { return dynamic_cast<stage_dungeon_bolteron*>(stage()); }

bool controller::add_event() {
  // The normal dungeons' start and stage-pass handlers are not this climb's.
  if (!controller_abstract::add_event()) return false;
  // Reached only when the base has added its own listeners; if that fails, these two are left out
  // as well.
  auto& hub = logic::game::game_manager::getInstance();
  keep_listener(
      platform::listen(hub, logic::game::game_enum::EVENT_NEXT_STAGE, [this](const auto&) { on_next_stage(); }));
  keep_listener(platform::listen(hub, logic::game::game_enum::EVENT_START, [this](const auto&) { on_restart(); }));
  return true;
}

void controller::set_visible_ui(bool in_visible, bool in_during_game) {
  show_ui_scene_stopping_fades(in_visible, in_during_game);
}

bool controller::set_stage_text() {
  auto* s = stage();
  auto* data = s ? s->game_data_abstract() : nullptr;
  auto* hud = s ? s->hud_btm() : nullptr;
  if (!data || !hud) return false;
  const auto& stats = obj::unit::stat::stat_manager::getInstance();
  return hud->set_profile_text_btm(stats.str_level(data->stage_level()) + "/" +
                                   stats.str_level(dungeon_bolteron_enum::MAX_LV));
}

void controller::on_next_stage() {
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  auto cs = character_scene();
  if (!b || !cs) return;
  // Places are noted before the two resets and written back after them. They are matched by unit
  // type and index, not by pointer, so this still works if a reset puts new unit objects in the
  // team.
  std::vector<obj::unit::util::unit_pos> places;
  if (const auto& side = cs->my_team()) {
    for (const auto& u : side->unit_items_all())
      if (u) places.emplace_back(u->unit_type(), u->index(), u->x(), u->y());
  }
  (void)cs->reset_before_start();
  (void)s->reset();
  if (const auto& side = cs->my_team()) {
    for (const auto& u : side->unit_items_all()) {
      if (!u) continue;
      for (const auto& p : places) {
        // A unit without a noted place matches nothing here and keeps the position it has after
        // the reset.
        if (p.unit_type() != u->unit_type() || p.unit_index() != u->index()) continue;
        u->set_x(static_cast<float>(p.pos_x()));
        u->set_y(static_cast<float>(p.pos_y()));
        break;
      }
    }
  }
  (void)b->change_state(dungeon_bolteron_enum::STATE_RESET_FORMATION);
  // An early return above, without a brain or scene, does not count as a start.
  count_play();
}

void controller::on_restart() {
  (void)start_game(true);
  // The result of start_game() is dropped, so the restart counts whatever it returned.
  count_play();
}

void controller::count_play() {
  // With the limit at 15, starts 1 to 14 return here. The 15th sets the counter back to 0 and
  // syncs, so the next sync comes with the 30th start.
  if (++play_count_ < dungeon_bolteron_enum::PLAY_COUNT_FOR_SYNC) return;
  play_count_ = 0;
  logic::save_data::save_data_manager::getInstance().sync(-1, false);
  contents::offline_mode::logic::offline_mode_connect_manager::getInstance().game_end_time_update();
}

bool controller::is_review_due() const { return false; }

void controller::init_util_reward() { set_util_reward(std::make_shared<util::util_reward>()); }

void controller::onPlayBgm() {
  sound::sound_manager::getInstance().play_bgm(sound::sound_enum::BGM_INGAME_BOSS, BGM_VOLUME);
}

void controller::init_util_bg_manager() {
  auto chooser = std::make_shared<util::util_bg_manager::util_bg_manager>();
  // The chooser is set up before the base receives it, so the base is not handed one that is still
  // uninitialised.
  chooser->init();
  set_util_bg_manager(chooser);
}

}  // namespace vesk::stages::dungeon_bolteron
