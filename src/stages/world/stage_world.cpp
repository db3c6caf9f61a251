/*
 * Runs the lobby from loading to departure. The outgame atlas, the built scene tree and the
 * background must all be ready, in whatever order they finish, before check_complete_load shows
 * the stage. Showing connects the listeners, resets the scenes and, after a short delay or a
 * tutorial's signal, opens the curtain and decides which popups are due. From then on events drive
 * the scenes while a per-frame tick runs the state machine, whose idle state is required for
 * leaving by enter_game or into a dungeon. Hiding saves and tears everything down, so the next
 * show loads from the start.
 */
#include "stages/world/stage_world.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "common_lib/file_loader/particle/particle_loader.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/skeleton_loader/skeleton_loader_queue.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/event/api/attendance_checks.h"
#include "contents/event/api/event_offers.h"
#include "contents/pvp/api/pvp_lobby.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "loading/loading_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/expedition_service.h"
#include "logic/services/loading_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/pet_deck_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/util/timeout_obj.h"
#include "obj/effect/ui/effect_group.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/monster/ui/my_monster_list.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/event_loop.h"
#include "platform/core/trace.h"
#include "platform/core/weak_call.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_events.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "stages/ingame_abstract/bg/bg_list.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_list.h"
#include "stages/ingame_abstract/field/field_list_abstract.h"
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"
#include "stages/ingame_abstract/util/util_bg_manager_dragon.h"
#include "stages/world/brain.h"
#include "stages/world/game_ui/btn_start.h"
#include "stages/world/infinity_lobby/util_bg_manager.h"
#include "stages/world/scene/character_scene.h"
#include "stages/world/scene/deco_btm_scene.h"
#include "stages/world/scene/deco_mid_scene.h"
#include "stages/world/scene/deco_scene.h"
#include "stages/world/scene/ui_scene.h"
#include "stages/world/tuto/util_tuto.h"
#include "stages/world/world_enum.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/shake.h"

namespace vesk::stages::world {

// The stage kind: its id (no battle stage) and its maker.
VESK_STAGE_KIND(
    ID_WORLD, .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_world::create(); })

namespace {
using json = nlohmann::json;
using common_lib::popup::popup_enums;
using logic::game::game_enum;
using logic::game::game_manager;
using logic::services::registry;
using ui::popup::gpu::popup_manager;

// While this tutorial plays, reset leaves the characters alone.
constexpr int TUTO_OPENING = 1;
constexpr int TUTO_TRIAL_INTRO = 31;
constexpr double SKY_TOP = 260;
constexpr double GROUND_TOP = 430;
constexpr double SHAKE_OFFSET = 10;
// Fallback for a "shake" event that carries no double; an event with one overrides it.
constexpr double SHAKE_DURATION = 1;
constexpr double UI_FADE = 0.3;
// Timeouts here are in milliseconds and curtain times in seconds, as the suffixes say; mixing them
// up is off by a factor of 1000.
constexpr double AFTER_SHOW_DELAY_MS = 10;
constexpr double ENTRY_CURTAIN_DELAY_MS = 500;
constexpr double ENTRY_CURTAIN_SEC = 0.5;
constexpr double CURTAIN_OUT_SEC = 3;
// Compared with a strict greater-than: a current stage of 51 brings up the return popup, 50 does
// not.
constexpr int BOLTERON_RETURN_STAGE = 50;
// Previous stages that ask for the time-away reward: login and the expeditions.
bool is_time_away_stage(unsigned in_stage_id) {
  return in_stage_id == common_lib::stage::stage_enum::ID_LOGIN ||
         common_lib::stage::stage_manager::is_dungeon_expedition(static_cast<int>(in_stage_id));
}
using common_lib::popup::popup_enums;
constexpr int PET_CARD_SHOW_TYPE_PARTY = 3;

// Null when the event carries no JSON record, so each handler tests the pointer before reading
// from it.
const json* json_of(const platform::common_event& in_e) { return common_lib::event::event_data_as<json>(in_e); }
// A missing key and a value of the wrong type both give the default: with "type" stored as the
// text "3", the result is in_default, not 3. Callers cast to int, which cuts off any fraction.
double num(const json& in_j, const char* in_key, double in_default = 0) {
  auto it = in_j.find(in_key);
  return it != in_j.end() && it->is_number() ? it->get<double>() : in_default;
}
// Like num, treats a missing key and a non-string value alike and returns an empty string, so
// malformed records do not throw.
std::string str(const json& in_j, const char* in_key) {
  auto it = in_j.find(in_key);
  return it != in_j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

// The stage must be owned by a shared_ptr, because init_contents, show and add_event all call
// shared_from_this.
std::shared_ptr<stage_world> stage_world::create() { return platform::make_node<stage_world>(); }

stage_world::stage_world() = default;

stage_world::~stage_world() = default;

// Worked out afresh on each call, with the infinity dungeon taking precedence: a current stage of
// 3 gives the infinity lobby even when the trial flag is set, while 0 lets the flag decide. The
// chooser in bg_manager_ was picked from an earlier answer and follows a change only through
// init_bg_manager.
stage_world::lobby_kind stage_world::current_lobby_kind() {
  if (contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage(
          common_lib::stage::stage_enum::ID_DUNGEON_INFINITY) > 0)
    return lobby_kind::infinity_lobby;
  if (logic::game::game_etc_manager::getInstance().is_trial_lobby()) return lobby_kind::trial_room;
  return lobby_kind::dragon_room;
}

// False as well while no decoration scene exists, so callers need no check of their own before the
// build or after dispose.
bool stage_world::is_crystal_mode() const { return deco_scene_ && deco_scene_->is_crystal_enable(); }

// This and the two list getters return null outside the built period; show hands their results to
// the battle manager.
stage_world::unit_ptr stage_world::hero() const { return character_scene_ ? character_scene_->hero() : nullptr; }
stage_world::list_ptr stage_world::pet_list() const {
  return character_scene_ ? character_scene_->pet_list() : nullptr;
}
stage_world::list_ptr stage_world::monster_list() const {
  return character_scene_ ? character_scene_->monster_list() : nullptr;
}

// ---- build ----------------------------------------------------------------------------

void stage_world::init() {
  // Held weakly: add_event locks it to attach the frame listener, and the stage does not keep the
  // root alive.
  gpu_main_ = game_manager::getInstance().gpu_root();
  timeout_obj_ = std::make_unique<logic::util::timeout_obj>();
  loaded_bg_ = false;
  auto& images = common_lib::image::image_manager::getInstance();
  // True means the atlas is already there, so the build runs at once inside this call; otherwise
  // it waits for the image manager's event.
  if (images.init_outgame()) {
    loaded_atlas_ = true;
    init_contents();
    return;
  }
  // Serves a single load: the handler drops its own handle before building. hide and dispose drop
  // it too, which is what stops a late atlas from starting a build for a stage that has been left.
  atlas_listener_ =
      platform::listen(images, common_lib::image::image_manager::EVENT_COMPLETE_LOAD, [this](const auto&) {
        atlas_listener_.reset();
        loaded_atlas_ = true;
        init_contents();
      });
}

// Builds the scene tree once per visit; contents_built_ blocks a second run until dispose clears
// it. The order of add_child is the drawing order, back to front, so moving a block changes what
// covers what: the background lies lowest, the interface covers the characters and effects cover
// the interface.
bool stage_world::init_contents() {
  if (contents_built_) return false;
  brain_ = std::make_unique<world::brain>(this);
  // Every lobby kind shows its background on the dragon room's list (it breathes in brightness).
  bg_ = ingame_abstract::bg::bg_list::create();
  add_child(bg_);
  // Connected before apply_backgrounds asks for a background, so a load that finishes immediately
  // is still noticed.
  bg_listener_ =
      platform::listen(*bg_, ingame_abstract::bg::bg_list_abstract::EVENT_COMPLETE_LOAD, [this](const auto&) {
        loaded_bg_ = true;
        check_complete_load();
      });
  deco_btm_scene_ = scene::deco_btm_scene::create();
  add_child(deco_btm_scene_);
  field_ = ingame_abstract::field::field_list_abstract::create();
  add_child(field_);
  deco_mid_scene_ = scene::deco_mid_scene::create();
  add_child(deco_mid_scene_);
  character_scene_ = scene::character_scene::create();
  add_child(character_scene_);
  deco_scene_ = scene::deco_scene::create();
  add_child(deco_scene_);
  ui_scene_ = scene::ui_scene::create();
  add_child(ui_scene_);
  effect_scene_ = platform::display_object_container::create();
  add_child(effect_scene_);
  // The shake is given the whole stage as its target, so all layers move together.
  shake_ = ui::util::gpu::shake::create(std::static_pointer_cast<platform::display_object>(shared_from_this()),
                                        SHAKE_OFFSET, SHAKE_DURATION);
  add_child(shake_);
  skeleton_loader_queue_ = std::make_shared<common_lib::skeleton_loader::skeleton_loader_queue>();
  // The chooser has to exist before apply_backgrounds below, which returns without doing anything
  // if it is missing.
  init_bg_manager();
  effect_ = std::make_unique<obj::effect::ui::effect_group>();
  bg_particle_ = std::make_unique<ingame_abstract::bg_particle::bg_particle_list>();
  util_tuto_ = std::make_unique<tuto::util_tuto>();
  // Set before the backgrounds are applied because check_complete_load refuses to finish without
  // it, and the background's event may arrive during the next call.
  contents_built_ = true;

  apply_backgrounds();
  // Covers a background that was ready without sending an event. If the event has already
  // completed the load, the state test in check_complete_load makes this call harmless.
  check_complete_load();
  return true;
}

// Passes the chooser's picks to the background, the field and the particles. It needs all four
// objects, so it can only work once init_contents has created bg_particle_, the last of them.
void stage_world::apply_backgrounds() {
  if (!bg_manager_ || !bg_ || !field_ || !bg_particle_) return;
  bg_manager_->refresh(1, false);
  // Either answer counts as loaded. If both are false the flag stays down until the background's
  // EVENT_COMPLETE_LOAD raises it.
  loaded_bg_ = bg_->set_bg(bg_manager_->bg_type()) || bg_->is_loaded();
  field_->set_bg(bg_manager_->field_type());
  bg_particle_->refresh(static_cast<unsigned>(bg_manager_->bg_particle_type()));
}

// Switches a built lobby to the current kind by replacing only the chooser and what it picks;
// scenes, listeners and units stay. Before the build it returns false, and init_contents will read
// the kind anyway.
bool stage_world::rebuild_lobby_kind() {
  if (!contents_built_) return false;
  init_bg_manager();
  apply_backgrounds();
  return true;
}

bool stage_world::init_bg_manager() {
  // The old chooser is cleared before the assignment below destroys it; on the first build there
  // is none.
  if (bg_manager_) bg_manager_->clear();
  // The infinity lobby has its own chooser; the dragon and trial rooms use those of
  // their dungeons.
  switch (current_lobby_kind()) {
    case lobby_kind::infinity_lobby:
      bg_manager_ = std::make_unique<infinity_lobby::util_bg_manager>();
      break;
    case lobby_kind::trial_room:
      bg_manager_ = std::make_unique<ingame_abstract::util::util_bg_manager_trial>();
      break;
    default:
      bg_manager_ = std::make_unique<ingame_abstract::util::util_bg_manager_dragon>();
      break;
  }
  bg_manager_->init();
  return true;
}

// The meeting point of the three loads. It is called from both the build and the background
// listener, so it must tolerate early and repeated calls: with the atlas and scenes ready but no
// background it just returns, and the listener calls it again later.
void stage_world::check_complete_load() {
  if (!loaded_bg_ || !contents_built_ || !loaded_atlas_) return;
  // Without this test a later background change, which can send the load event again, would
  // complete and show the stage a second time.
  if (loading_state() == COMPLETE_LOAD) return;
  set_visible(false);
  complete_load();
  show();
}

// ---- show / reset / hide --------------------------------------------------------------

void stage_world::show() {
  // did_add_event_ doubles as the mark of a shown stage, so a repeated show changes nothing until
  // remove_event clears it.
  if (did_add_event_) return;
  // While loading is still going on the call ends here, before any listener is added;
  // check_complete_load calls show again when everything is ready.
  if (check_loading()) return;
  platform::trace("stage_world", "show");
  add_event();
  auto& etc = logic::game::game_etc_manager::getInstance();
  etc.set_sky_pos_y_min(SKY_TOP);
  etc.set_ground_pos_y_min(GROUND_TOP);
  ::vesk::logic::services::expeditions().start_timer();
  set_touchable(true);
  set_visible(true);
  auto& game = game_manager::getInstance();
  // Holds only for the steps up to reset, which sets the normal game type.
  game.set_game_type(-1);
  logic::game::save_data::getInstance().game_speed_refresh(true);
  ::vesk::logic::services::pet_decks().refresh_global_buff(false);
  auto& battle = logic::battle::battle_manager::getInstance();
  // The battle manager now refers to the lobby's own units; dispose sets all three back to null.
  battle.set_hero(hero());
  battle.set_my_pet_list(pet_list());
  battle.set_my_monster_list(monster_list());
  // Has to come before reset, which asks whether the opening is playing and then leaves the
  // characters untouched.
  const bool tuto_started = util_tuto_ && util_tuto_->check_tuto();
  reset();
  play_next_bgm();
  // Held only if a tutorial has started and its overlay is not loaded yet. In that case no timeout
  // is set, and a tutorial start or end event calls show_internal instead. With no tutorial, or
  // with the overlay ready, the timeout does it.
  show_held_ = tuto_started && !util_tuto_->is_overlay_loaded();
  if (!show_held_) {
    // The delayed call holds the stage weakly, so waiting for the timeout does not prolong its
    // life.
    std::weak_ptr<stage_world> weak = std::static_pointer_cast<stage_world>(shared_from_this());
    timeout_obj_->set_timeout(platform::weak_call(weak, [](stage_world& in_self) { in_self.show_internal(); }),
                              AFTER_SHOW_DELAY_MS);
  }
}

// Returns the built lobby to its resting state without reloading anything. Scenes are reset before
// the interface is shown or hidden, and the state machine goes back to idle last.
bool stage_world::reset() {
  if (!contents_built_) return false;
  game_manager::getInstance().set_game_type(game_enum::GAME_TYPE_NORMAL);
  if (ui_scene_) ui_scene_->reset();
  if (deco_mid_scene_) deco_mid_scene_->show(0);
  if (deco_btm_scene_) {
    deco_btm_scene_->show(0);
    deco_btm_scene_->reset();
  }
  if (deco_scene_) deco_scene_->reset();
  if (bg_) {
    if (current_lobby_kind() == lobby_kind::infinity_lobby)
      bg_->reset_ani();
    else
      bg_->ani_normal();
  }
  // Asked after deco_scene_ has been reset, since that scene gives the answer, and after
  // ui_scene_->reset, which makes the overlay visible and would undo an earlier hide.
  if (is_crystal_mode())
    hide_ui();
  else
    show_ui(0);
  if (character_scene_ && !::vesk::logic::services::tutorial().is_playing(TUTO_OPENING)) character_scene_->reset();
  // Idle is what on_enter_game, enter_dungeon and is_arrived test for, so without this the lobby
  // could not be left through them.
  if (brain_) brain_->change_state(world_enum::STATE_IDLE);
  return true;
}

// Overlay, character touch and stat popup change together here and in hide_ui; altering one alone
// leaves the lobby half interactive. Scenes that do not exist are passed over, and the result is
// true regardless.
bool stage_world::show_ui(double in_duration) {
  if (ui_scene_) ui_scene_->show(in_duration);
  if (character_scene_) character_scene_->set_touchable(true);
  popup_manager::getInstance().show(popup_enums::POPUP_STAT);
  return true;
}

// The exact reverse of show_ui, with no fade. Characters stop taking touches too, so a hidden
// interface cannot be bypassed by tapping a unit.
bool stage_world::hide_ui() {
  if (ui_scene_) ui_scene_->hide(0, 0);
  if (character_scene_) character_scene_->set_touchable(false);
  popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
  return true;
}

// Second half of show, run once the lobby can be revealed: from the timeout, or from the tutorial
// events. It opens the curtain, settles time-away rewards, refreshes the daily offers and shows
// popups that depend on the previous stage.
void stage_world::show_internal() {
  // Cleared first, so that a later tutorial end event does not run all of this again.
  show_held_ = false;
  auto& tuto = ::vesk::logic::services::tutorial();
  // The opening, the dragon-stone and the trial story drive the lobby themselves.
  if (util_tuto_ && util_tuto_->after_show()) return;
  loading::loading_manager::getInstance().hide_curtain(CURTAIN_OUT_SEC);
  // Crystal mode keeps the stat popup down, matching the hide_ui call in reset.
  if (!is_crystal_mode()) popup_manager::getInstance().show(popup_enums::POPUP_STAT);
  const unsigned prev = common_lib::stage::stage_manager::getInstance().prev_stage_id();
  // The reward is checked only after login or an expedition, because the first test
  // short-circuits. Coming from the PvP dungeon, the block runs without a check; coming from
  // login, it runs only if check_take_reward returns false.
  if (!is_time_away_stage(prev) || !::vesk::logic::services::offline_mode().check_take_reward()) {
    ::vesk::logic::services::offline_mode().game_end_time_update();
    ::vesk::logic::services::expeditions().play_background();
  }
  if (tuto.is_playing(TUTO_TRIAL_INTRO)) tuto.next_step(0, {});
  // Read after next_step above, so it sees the tutorial's type as that step left it. With a
  // nonzero type, attendance, season notice and shop goods are not refreshed on this pass.
  if (tuto.current_type() == 0) {
    (void)::vesk::contents::event::api::attendance().refresh();
    (void)::vesk::contents::event::api::offers().show_season_notice(false);
    ::vesk::logic::services::shop().goods_period_refresh();
  }
  auto& popups = popup_manager::getInstance();
  if (prev == common_lib::stage::stage_enum::ID_DUNGEON_PVP) popups.show(popup_enums::POPUP_PVP_SELECT);
  // The story-test check runs only with the build's story-test switch, which no build has.
  if (prev == common_lib::stage::stage_enum::ID_DUNGEON_BOLTERON &&
      contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage(
          static_cast<int32_t>(common_lib::stage::stage_enum::ID_DUNGEON_BOLTERON)) > BOLTERON_RETURN_STAGE)
    popups.show(popup_enums::POPUP_DUNGEON_BOLTERON_RETURN);
  auto& dungeons = ::vesk::logic::services::dungeons();
  // The count is copied before it is reset, so the popup still receives the figure. With 3 stones
  // taken the popup gets 3; with 0 nothing is shown or reset.
  if (const int stones = dungeons.take_soul_stone(); stones >= 1) {
    dungeons.reset_take_soul_stone();
    popups.show(popup_enums::POPUP_DUNGEON_BOLTERON_RETURN_RESULT, stones);
  }
  dungeons.dungeon_time_attack_reset();
  ::vesk::contents::pvp::api::lobby().reward_take();
}

void stage_world::hide() {
  // No brain means init_contents has not run, or dispose already has, so there are no scenes to
  // tear down.
  if (!brain_) {
    // Still waiting for the outgame atlas: the build stops here, and the next show
    // starts it again.
    if (loading_state() == LOADING) {
      atlas_listener_.reset();
      // With the handle and this flag cleared and the load state reset, nothing is left of the
      // abandoned attempt.
      loaded_atlas_ = false;
      set_visible(false);
      reset_load();
    }
    return;
  }
  // The order matters: listeners go first so that nothing raised by the save or the teardown
  // reaches the stage, and the save is synced while the scenes and units still exist.
  set_visible(false);
  remove_event();
  logic::save_data::save_data_manager::getInstance().sync(-1, true);
  dispose();
}

// Releases all that init and init_contents made. Each part is tested before use, so a partly built
// or already disposed stage can pass through here too.
void stage_world::dispose() {
  remove_event();
  atlas_listener_.reset();
  bg_listener_.reset();
  // Detaches the node before disposing of it, so the stage never keeps a disposed child in its
  // display list, then gives up the reference. An empty pointer is skipped.
  auto drop = [](auto& in_node) {
    if (!in_node) return;
    in_node->remove_from_parent(false);
    in_node->dispose();
    in_node.reset();
  };
  drop(bg_);
  drop(ui_scene_);
  drop(character_scene_);
  drop(deco_scene_);
  drop(deco_mid_scene_);
  drop(deco_btm_scene_);
  drop(field_);
  // Cancels whichever delayed step is pending, either show_internal or the dungeon entry curtain,
  // so that it cannot fire after the lobby is gone.
  if (timeout_obj_) timeout_obj_->clear_timeout();
  drop(shake_);
  drop(effect_scene_);
  // Removed only after the scenes above have been dropped. loaded_atlas_ is cleared below to
  // match, which makes the next build wait for the atlas again.
  common_lib::image::image_manager::getInstance().asset_store().remove_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME);
  // The brain was built with a plain pointer to this stage, so it must not outlive it. Its absence
  // also tells hide and on_enter_frame that nothing is built.
  if (brain_) {
    brain_->clear();
    brain_.reset();
  }
  if (effect_) {
    effect_->dispose();
    effect_.reset();
  }
  if (bg_particle_) {
    bg_particle_->dispose();
    bg_particle_.reset();
  }
  if (skeleton_loader_queue_) {
    skeleton_loader_queue_->clear(true);
    skeleton_loader_queue_.reset();
  }
  if (bg_manager_) {
    bg_manager_->clear();
    bg_manager_.reset();
  }
  util_tuto_.reset();
  gpu_main_.reset();
  // All three load flags fall together; one left standing would let check_complete_load show the
  // next visit too early.
  loaded_bg_ = false;
  contents_built_ = false;
  loaded_atlas_ = false;
  common_lib::file_loader::particle::particle_loader::getInstance().dispose();
  common_lib::file_loader::texture_atlas::texture_atlas_loader::getInstance().dispose();
  // The hero and both lists belonged to the character scene dropped above, so the battle manager
  // must let go of them.
  auto& battle = logic::battle::battle_manager::getInstance();
  battle.set_hero(nullptr);
  battle.set_my_pet_list(nullptr);
  battle.set_my_monster_list(nullptr);
  popup_manager::getInstance().hide_all_include_show_vec();
  // Tutorials skipped while idle may start again once the player has left the lobby.
  tutorial::tutorial_manager::getInstance().reset_skip_type();
  // The stage stays registered: the next show builds everything again.
  reset_load();
}

// ---- events ---------------------------------------------------------------------------

bool stage_world::add_event() {
  // Keeps a second call from doubling the listeners, which would make each event act twice.
  if (did_add_event_) return false;
  did_add_event_ = true;
  std::weak_ptr<stage_world> weak = std::static_pointer_cast<stage_world>(shared_from_this());
  auto& game = game_manager::getInstance();
  // Each handler gets the stage through a weak reference, and its handle goes into listeners_, so
  // clearing that vector disconnects them all. Subscribe through this helper, or remove_event will
  // miss the new listener.
  auto on = [&](platform::event_dispatcher& in_sender, const std::string& in_name, auto in_fn) {
    listeners_.push_back(platform::listen(in_sender, in_name, platform::weak_call(weak, in_fn)));
  };
  using ev = const platform::common_event&;
  on(game, game_enum::EVENT_ENTER_GAME, [](stage_world& s, ev) { s.on_enter_game(); });
  on(game, game_enum::EVENT_START, [](stage_world& s, ev) { s.on_start(); });
  on(game, "enter_dungeon_dragon", [](stage_world& s, ev) { s.enter_dungeon(game_enum::GAME_TYPE_DUNGEON_DRAGON); });
  on(game, "enter_dungeon_trial", [](stage_world& s, ev) { s.enter_dungeon(game_enum::GAME_TYPE_DUNGEON_TRIAL); });
  on(game, game_enum::EVENT_TOUCH_UNIT, [](stage_world& s, ev e) {
    if (const auto* u = common_lib::event::event_data_as<unit_ptr>(e)) s.on_touch_unit(*u);
  });
  on(game, game_enum::EVENT_TOUCH_BACK_BTN, [](stage_world& s, ev) { s.on_back_key(); });
  on(game, game_enum::EVENT_PLAY_BGM, [](stage_world&, ev) { play_next_bgm(); });
  on(game, "shake", [](stage_world& s, ev e) {
    double duration = SHAKE_DURATION;
    if (const double* d = common_lib::event::event_data_as<double>(e)) duration = *d;
    s.shake_start(duration);
  });
  on(game, "shake_stop", [](stage_world& s, ev) { s.shake_stop(); });
  // The trial intro is left out because show_internal itself moves that tutorial on a step. Unlike
  // the end event below, this one does not look at show_held_.
  on(game, game_enum::EVENT_TUTORIAL_START, [](stage_world& s, ev) {
    if (!::vesk::logic::services::tutorial().is_playing(TUTO_TRIAL_INTRO)) s.show_internal();
  });
  // Reveals a lobby whose show was held back for a tutorial that ended first; otherwise show_held_
  // is already false and nothing happens.
  on(game, game_enum::EVENT_TUTORIAL_END, [](stage_world& s, ev) {
    if (s.show_held_ && s.visible()) s.show_internal();
  });
  on(game, game_enum::EVENT_MAKE_EFFECT, [](stage_world& s, ev e) {
    using record = logic::battle::battle_manager::make_effect_data;
    if (const auto* d = common_lib::event::event_data_as<record>(e)) s.on_make_effect(*d);
  });
  on(game, game_enum::EVENT_PUSH_DB_LOADER_DATA, [](stage_world& s, ev e) {
    const json* d = json_of(e);
    if (d && s.skeleton_loader_queue_)
      s.skeleton_loader_queue_->push_loaded_data({str(*d, "path"), str(*d, "armature_name")});
  });
  on(game, game_enum::EVENT_BUBBLE_SHOW, [](stage_world& s, ev e) {
    const json* d = json_of(e);
    // Enemy bubbles are not shown in the lobby. Absent unit fields arrive as -1, so they cannot be
    // mistaken for index 0.
    if (!d || !s.character_scene_ || static_cast<int>(num(*d, "team")) == obj::unit::unit_enum::TEAM_ENEMY) return;
    s.character_scene_->show_bubble(static_cast<int>(num(*d, "type")), static_cast<int>(num(*d, "unit_type", -1)),
                                    static_cast<int>(num(*d, "unit_index", -1)));
  });
  on(game, game_enum::EVENT_BG_PARTICLE_RESET, [](stage_world& s, ev e) {
    const auto* r = common_lib::event::event_data_as<logic::game::game_etc_manager::bg_particle_record>(e);
    if (!r || !s.bg_particle_) return;
    // The record refers to its scene weakly, so one that has gone since the event was made is
    // ignored.
    if (auto scene = r->scene.lock()) s.bg_particle_->check_make_item(scene, r->is_front);
  });
  on(game, "refresh_stage", [](stage_world& s, ev) {
    if (s.ui_scene_) s.ui_scene_->refresh_stage();
  });
  on(obj::pet::logic::pet_manager::getInstance(), "refresh", [](stage_world& s, ev e) {
    // The pet manager sends the bare index, not a hub record.
    const int* index = e.get<int>();
    // An event without an index is passed on as -1. Positions are laid out again only if
    // refresh_pet reports a change.
    if (s.character_scene_ && s.character_scene_->refresh_pet(index ? *index : -1)) s.character_scene_->refresh_pos();
  });
  on(contents::skill::logic::skill_manager::getInstance(), "equip_skill", [](stage_world& s, ev e) {
    const json* d = e.get<json>();
    if (!d || !s.character_scene_) return;
    // An index without skill data counts as no monster, which covers the -1 used when a key is
    // missing.
    auto is_monster = [](int in_index) {
      auto data = contents::skill::logic::skill_manager::getInstance().get_data(in_index);
      return data && data->monster_data();
    };
    const int current = static_cast<int>(num(*d, "current_index", -1));
    const int prev = static_cast<int>(num(*d, "prev_index", -1));
    bool changed = false;
    // The newly equipped skill is asked first. Replacing monster skill 12 with ordinary skill 7
    // clears the monster; replacing 7 with 12, or one monster skill with another, refreshes it;
    // two ordinary skills change nothing and skip the layout.
    if (is_monster(current))
      changed = s.character_scene_->refresh_monster(current);
    else if (is_monster(prev))
      changed = s.character_scene_->clear_monster(false);
    if (changed) s.character_scene_->refresh_pos();
  });
  on(contents::skill::logic::set_info::skill_set_info_manager::getInstance(),
     contents::skill::logic::set_info::skill_set_info_manager::EVENT_SET_CHANGE, [](stage_world& s, ev) {
       // The new set's monster skill (or none) decides the monster beside the party.
       if (s.character_scene_ && s.character_scene_->refresh_monster(-1)) s.character_scene_->refresh_pos();
     });
  on(tutorial::tutorial_manager::getInstance(), tutorial::tutorial_manager::EVENT_CHANGE_TUTO_STATE,
     [](stage_world& s, ev e) {
       const json* d = json_of(e);
       if (!d || !s.util_tuto_) return;
       // Static and const so that the choice below yields a reference either way, without copying
       // the record's JSON or binding to a temporary.
       static const json none;
       auto it = d->find("additional_info");
       s.util_tuto_->state_change(static_cast<int>(num(*d, "type", -1)), it != d->end() ? *it : none, &s);
     });
  // If the root has already gone no frame listener is made, and neither the state machine nor the
  // play time advances.
  if (auto root = gpu_main_.lock())
    frame_listener_ = platform::listen(*root, platform::display_events::ENTER_FRAME,
                                       platform::weak_call(weak, [](stage_world& s, ev) { s.on_enter_frame(); }));
  return true;
}

// Also clears the shown mark, which is what allows the next show to get past its first line.
void stage_world::remove_event() {
  did_add_event_ = false;
  listeners_.clear();
  frame_listener_.reset();
}

void stage_world::on_enter_frame() {
  const double elapsed = game_manager::getInstance().elapsed_time();
  // A frame with no elapsed time is skipped whole, so state machine, skeletons, play time and the
  // time attack timer stay in step.
  if (!brain_ || elapsed <= 0) return;
  brain_->update_state_machine(elapsed);
  platform::skeleton_world_clock::getInstance().advance_time(elapsed);
  ::vesk::logic::services::missions().add_play_time(elapsed);
  ::vesk::logic::services::dungeons().time_attack_update_reset_req_time(elapsed);
}

void stage_world::on_enter_game() {
  // Accepted only in idle. The change to the move state below therefore makes a second enter event
  // during departure do nothing.
  if (!brain_ || brain_->current_state_type() != static_cast<int>(world_enum::STATE_IDLE)) return;
  if (ui_scene_) ui_scene_->hide(0, UI_FADE);
  brain_->change_state(world_enum::STATE_MOVE);
}

void stage_world::on_start() {
  set_touchable(false);
  logic::game::game_etc_manager::getInstance().show_curtain_before_next_stage();
}

// Starts leaving for a dungeon and returns before the stage changes: the interface fades, the
// background plays its entry, and a timeout brings the curtain. Returns false, with nothing
// altered, unless the lobby is built and idle.
bool stage_world::enter_dungeon(int in_game_type) {
  if (!timeout_obj_ || !brain_ || brain_->current_state_type() != static_cast<int>(world_enum::STATE_IDLE))
    return false;
  if (ui_scene_) ui_scene_->hide(0, UI_FADE);
  if (deco_btm_scene_) deco_btm_scene_->hide(0, UI_FADE);
  if (deco_mid_scene_) deco_mid_scene_->hide(0, UI_FADE);
  popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
  // Stored now because next_stage, called later from the curtain's callback, takes no argument to
  // tell it which dungeon was chosen.
  game_manager::getInstance().set_game_type(in_game_type);
  if (bg_) {
    if (current_lobby_kind() == lobby_kind::infinity_lobby)
      bg_->reset_ani();
    else
      bg_->ani_enter_stage();
  }
  // Waits 500 ms, then asks for a 0.5 second curtain with next_stage as its callback. The function
  // captures nothing, so it does not depend on the stage, and clearing timeout_obj_ cancels it
  // during the wait.
  timeout_obj_->set_timeout(
      [] {
        ::vesk::logic::services::loading().show_curtain(
            [] { logic::game::game_etc_manager::getInstance().next_stage(); }, ENTRY_CURTAIN_SEC, 0, "");
      },
      ENTRY_CURTAIN_DELAY_MS);
  return true;
}

void stage_world::on_touch_unit(const unit_ptr& in_unit) {
  // Any open popup blocks unit touches, so a tap cannot stack a second card on top of it.
  if (!in_unit || popup_manager::getInstance().is_show_anyting()) return;
  switch (in_unit->unit_type()) {
    case obj::unit::unit_enum::UNIT_TYPE_HERO:
      if (util_tuto_) util_tuto_->on_hero_touch();
      popup_manager::getInstance().show(popup_enums::POPUP_HERO_CARD);
      break;
    case obj::unit::unit_enum::UNIT_TYPE_PET:
      obj::pet::logic::pet_manager::getInstance().show_card(
          in_unit->index(), static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id()),
          -1, PET_CARD_SHOW_TYPE_PARTY);
      break;
    case obj::unit::unit_enum::UNIT_TYPE_MONSTER:
      // Index 0 is a valid skill; only a negative one means there is no card to show.
      if (const int skill = obj::hero::logic::hero_manager::getInstance().monster_skill_index(); skill >= 0)
        popup_manager::getInstance().show(popup_enums::POPUP_MONSTER_SKILL_CARD, skill);
      break;
    default:
      break;
  }
}

// Asks before leaving: only the yes button calls exit_game, while no has an empty action.
void stage_world::on_back_key() {
  auto& lang = logic::lang::lang_manager::getInstance();
  using ui::popup::gpu::common_popup_btn_data;
  std::vector<common_popup_btn_data> buttons;
  buttons.push_back({common_popup_btn_data::INDEX_YES, [] { logic::game::game_etc_manager::getInstance().exit_game(); },
                     lang.get_text(logic::lang::lang_enum::YES)});
  buttons.push_back({common_popup_btn_data::INDEX_NO, [] {}, lang.get_text(logic::lang::lang_enum::NO)});
  // The question stands alone: no toast covers its top.
  logic::notice::notice_manager::getInstance().hide_notices();
  popup_manager::getInstance().show_common_popup("", lang.get_text(logic::lang::lang_enum::EXIT), std::move(buttons));
}

void stage_world::on_make_effect(const logic::battle::battle_manager::make_effect_data& in_data) {
  // A negative type means no effect, and effect_ is null outside the built period.
  if (in_data.type < 0 || !effect_) return;
  // The effect goes on the container it names, else on the lobby's effect layer.
  container_ptr parent = in_data.obj.lock();
  // Reached when no container was named and also when the named one no longer exists, since lock
  // gives null for both.
  if (!parent) parent = effect_scene_;
  effect_->make(in_data.type, parent, in_data.x, in_data.y, in_data.scale, in_data.dir, in_data.delay,
                in_data.parent_width);
}

// The requested duration is adjusted to the game speed before playing. The result is what play
// returns, or false when there is no shake object.
bool stage_world::shake_start(double in_duration) {
  if (!shake_) return false;
  shake_->set_duration(logic::battle::battle_manager::getInstance().game_speed_divide(in_duration));
  return shake_->play();
}

bool stage_world::shake_stop() {
  if (!shake_) return false;
  shake_->stop();
  return true;
}

// True once the lobby is shown, idle and has a start button. That last test is what lets
// press_start use the button without checking it.
bool stage_world::is_arrived() const {
  return did_add_event_ && visible() && brain_ &&
         brain_->current_state_type() == static_cast<int>(world_enum::STATE_IDLE) && ui_scene_ &&
         ui_scene_->btn_start();
}

// Stricter than is_arrived: it also waits for tutorials, including a check that is still pending
// and could start one.
bool stage_world::is_settled() const {
  return is_arrived() && !::vesk::logic::services::tutorial().is_playing(0) &&
         !(util_tuto_ && util_tuto_->is_check_pending());
}

// Reports whether the button registered the click, not merely that a tap was sent.
bool stage_world::press_start() {
  if (!is_arrived()) return false;
  ui_scene_->btn_start()->on_tap();
  return ui_scene_->btn_start()->did_click();
}

// Polls each frame until the lobby is settled, then presses start a single time. Other stages and
// a lobby still loading just leave the callback waiting, so this may be called before the lobby
// exists.
void stage_world::press_start_once_arrived() {
  auto& loop = platform::event_loop::getInstance();
  // Shared because the id is known only after the callback has been registered: the callback holds
  // the same object and finds the value there when it removes itself.
  auto id = std::make_shared<platform::event_loop::frame_id>();
  *id = loop.add_frame_callback([id] {
    const auto& stages = common_lib::stage::stage_manager::getInstance();
    if (stages.current_stage_id() != common_lib::stage::stage_enum::ID_WORLD) return;
    auto world = std::dynamic_pointer_cast<stage_world>(stages.current_stage());
    // A running scene holds the lobby under its mask, and the opening's end starts the
    // next due tutorial a moment later: the press waits until both are over.
    if (!world || !world->is_settled()) return;
    // Removed before the press, so there is one attempt only, whatever press_start returns.
    platform::event_loop::getInstance().remove_frame_callback(*id);
    world->press_start();
  });
}

// Alternates the two lobby tracks through a global index. At 0 it sets 1 and plays BGM_OUTGAME2;
// the next call finds 1, sets 0 and plays BGM_OUTGAME. The index outlives the stage, so the
// alternation carries on across visits, and it flips even if play_bgm returns false.
bool stage_world::play_next_bgm() {
  auto& sound = sound::sound_manager::getInstance();
  if (sound::sound_enum::BGM_OUTGAME_INDEX == 0) {
    sound::sound_enum::BGM_OUTGAME_INDEX = 1;
    return sound.play_bgm(sound::sound_enum::BGM_OUTGAME2, sound::sound_enum::BGM_VOLUMN_OUTGAME2);
  }
  sound::sound_enum::BGM_OUTGAME_INDEX = 0;
  return sound.play_bgm(sound::sound_enum::BGM_OUTGAME, 1);
}

}  // namespace vesk::stages::world
