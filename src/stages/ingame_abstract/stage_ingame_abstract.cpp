/*
 * Carries one battle stage from loading through play to teardown. Loading is a chain of answers:
 * the game atlases and an optional dungeon atlas both lead into check_complete_load_atlas, which
 * makes the asset loader, and that loader's basic completion builds brain, controller and scene
 * layers. A later show goes through reset_after_show, which attaches the listeners and starts the
 * controller; from then on on_enter_frame hands scaled time to the brain. The loaded, waits and
 * did_add_event flags gate these steps, so the atlas answers may come in either order and a
 * repeated call does no second work. Both ways through hide end in dispose, which drops the parts
 * and lowers the flags, so the next entry loads anew.
 */
#include "stages/ingame_abstract/stage_ingame_abstract.h"

#include "common_lib/event/common_event.h"
#include "common_lib/file_loader/loader_callback.h"
#include "common_lib/file_loader/particle/particle_loader.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/equipment/api/equipment_battle_stats.h"
#include "contents/event/api/event_offers.h"
#include "contents/skill/logic/skill_manager.h"
#include "loading/loading_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/util/timeout_obj.h"
#include "obj/effect/ui/effect_group.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/reward/ui/reward_list.h"
#include "obj/skill_obj/skill_obj_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/trace.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_events.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_list.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/buff_doll.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/scene/scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"
#include "stages/ingame_abstract/scene/touch_scene.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"
#include "stages/ingame_abstract/util/asset_loader.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/shake.h"

namespace vesk::stages::ingame_abstract {

namespace {

// The atlas step starts this long after a kind's init.
constexpr double INIT_INTERNAL_DELAY_MS = 10;
constexpr double SHAKE_OFFSET = 10;
// A starting value; shake_start sets another duration before it plays.
constexpr double SHAKE_DURATION = 1;
// The debug rows' message line: small, one line, in the free strip of the field just
// above the bottom character bar and right of the left button column, so that it never
// covers the stage number, the currency bar or a button.
constexpr float DEBUG_TEXT_X = 100;
// With the sizes below, the line covers x 100 to 1260 and y 522 to 542.
constexpr float DEBUG_TEXT_Y = 522;
constexpr float DEBUG_TEXT_WIDTH = 1160;
constexpr float DEBUG_TEXT_HEIGHT = 20;
constexpr int DEBUG_TEXT_SIZE = 14;

namespace scene_enum = scene::scene_enum;

}  // namespace

// Starting hidden matters: show returns at once for a visible stage, so a visible start would keep
// the first show from reaching the load.
stage_ingame_abstract::stage_ingame_abstract(std::string in_tag) : tag_(std::move(in_tag)) { set_visible(false); }

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the full types included above.
stage_ingame_abstract::~stage_ingame_abstract() = default;

// --- loading ---------------------------------------------------------------------

void stage_ingame_abstract::init() {
  loading::loading_manager::getInstance().show_circle();
  // Kept as a weak pointer, so the stage does not keep the root alive, and add_event has to lock
  // it before listening.
  gpu_main_ = logic::game::game_manager::getInstance().gpu_root();
  timeout_obj_ = std::make_unique<logic::util::timeout_obj>();
}

void stage_ingame_abstract::init_internal() { init_atlas(); }

void stage_ingame_abstract::schedule_init_internal() {
  // Does nothing before init has made the timeout object or after dispose has dropped it, so a
  // kind has to run the base init first.
  if (timeout_obj_) timeout_obj_->set_timeout([this] { init_internal(); }, INIT_INTERNAL_DELAY_MS);
}

void stage_ingame_abstract::load_dungeon_atlas(const std::string& in_name, const std::string& in_folder) {
  using atlas_loader = common_lib::file_loader::texture_atlas::texture_atlas_loader;
  // Both flags are set before load is called. An answer that arrives while load is still running
  // would otherwise be overwritten, and the stage would go on waiting.
  waits_dungeon_atlas_ = true;
  loaded_dungeon_atlas_ = false;
  // Renewed before guard binds the new callback to the token, so that an answer to an earlier
  // request no longer matches.
  dungeon_atlas_token_.renew();
  const std::string base = conf::cdnurl() + logic::enums::IMG_BASE_PATH;
  // The loader's callback holds the stage weakly: a pending load neither keeps a stage alive nor
  // reaches one that is gone.
  std::weak_ptr<platform::display_object> weak = weak_from_this();
  // The result says who owns the atlas afterwards: true means the stage took it and gives it back
  // in release_dungeon_atlas, false leaves it to the caller.
  auto take = dungeon_atlas_token_.guard([weak](const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    auto self = std::static_pointer_cast<stage_ingame_abstract>(weak.lock());
    if (!self || self->is_disposed()) return false;
    self->on_dungeon_atlas(in_atlas);
    return true;
  });
  auto callback =
      common_lib::file_loader::make_callback<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>(
          [take](const std::string&, const std::shared_ptr<platform::texture_atlas>& in_atlas) mutable {
            // A refused atlas still has to be given back to the loader, or it would stay held with
            // nobody to release it. A null answer has nothing to give back.
            if (!take(in_atlas) && in_atlas) atlas_loader::getInstance().release_atlas(in_atlas);
          });
  if (!atlas_loader::getInstance().load(in_name, base + in_folder, base + "ctex/", callback, false))
    on_dungeon_atlas(nullptr);
}

// Null counts as an answer too, so dungeon_atlas() can be null while is_loaded_dungeon_atlas() is
// true. The flag goes up before the check, which would refuse without it.
void stage_ingame_abstract::on_dungeon_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  dungeon_atlas_ = in_atlas;
  loaded_dungeon_atlas_ = true;
  check_complete_load_atlas();
}

void stage_ingame_abstract::release_dungeon_atlas() {
  // Renewed first, so that an answer still under way is refused and cannot store an atlas after
  // this release.
  dungeon_atlas_token_.renew();
  if (dungeon_atlas_)
    common_lib::file_loader::texture_atlas::texture_atlas_loader::getInstance().release_atlas(dungeon_atlas_);
  dungeon_atlas_.reset();
  // Lowered so that a later visit that asks for no dungeon atlas is not held back by this one's
  // request.
  waits_dungeon_atlas_ = false;
  loaded_dungeon_atlas_ = false;
}

bool stage_ingame_abstract::init_atlas() {
  auto& images = common_lib::image::image_manager::getInstance();
  // True means there is nothing to wait for, and the next loading step runs inside this call.
  // Otherwise the listener below carries the load on.
  if (images.init_game()) {
    loaded_atlas_ = true;
    check_complete_load_atlas();
    return true;
  }
  // A missing atlas file arrives as a placeholder, so the image manager always reports.
  atlas_listener_ =
      platform::listen(images, common_lib::image::image_manager::EVENT_COMPLETE_LOAD, [this](const auto&) {
        // One report is enough. Dropping the handle keeps later complete-load events of the shared
        // image manager from running this step again.
        atlas_listener_.reset();
        loaded_atlas_ = true;
        check_complete_load_atlas();
      });
  return true;
}

// Called after each atlas answer; the last one needed gets through. If the game atlases come first
// while a dungeon atlas is pending, that call stops at the first test and the one from
// on_dungeon_atlas passes. In the other order, the dungeon call stops at loaded_atlas_ and the
// game atlas call passes.
bool stage_ingame_abstract::check_complete_load_atlas() {
  if (waits_dungeon_atlas_ && !loaded_dungeon_atlas_) return false;
  // An existing asset_loader_ marks the basic load as started, so any further call ends here
  // instead of loading twice.
  if (!loaded_atlas_ || asset_loader_) return false;
  asset_loader_ = std::make_shared<util::asset_loader>();
  // Attached before the load starts, so that a completion raised during load_basic_asset is heard.
  asset_loader_listener_ = platform::listen(*asset_loader_, util::asset_loader::EVENT_COMPLETE_LOAD,
                                            [this](const platform::common_event& e) {
                                              const int* type = e.get<int>();
                                              // The payload is the load type; an event that
                                              // carries no int is ignored.
                                              if (type) on_asset_loader_complete(*type);
                                            });
  // An empty queue counts as a finished load: the battle must never wait on nothing.
  if (!asset_loader_->load_basic_asset() && !loaded_normal_) on_asset_loader_complete(0);
  return true;
}

// Gives false while either flag is down, so a kind can call it after each of its loading steps.
// init_contents leaves the stage hidden, which lets the show call here get past its visible test.
bool stage_ingame_abstract::complete_load_once_loaded() {
  if (!loaded_normal_ || !loaded_atlas_) return false;
  complete_load();
  show();
  return true;
}

// The minima live in the shared game_etc_manager, not in the stage, and dispose does not restore
// them. reset_after_show calls reset_rect_pos so that each start can replace the values of an
// earlier stage.
bool stage_ingame_abstract::set_rect_pos(double in_sky_pos_y_min, double in_ground_pos_y_min) {
  auto& etc = logic::game::game_etc_manager::getInstance();
  etc.set_sky_pos_y_min(in_sky_pos_y_min);
  etc.set_ground_pos_y_min(in_ground_pos_y_min);
  return true;
}

void stage_ingame_abstract::on_asset_loader_complete(int in_load_type) {
  if (in_load_type == 0) {
    // A repeated basic completion is dropped. Building again would replace the brain and scenes
    // while the old scene was still attached to the stage.
    if (!loaded_normal_) init_contents();
  } else if (in_load_type == 1) {
    // The reserved enemies are made only now that their assets have arrived. If the character
    // scene or the enemy side is gone by then, the completion has no effect.
    if (character_scene_ && character_scene_->enemy_team()) character_scene_->enemy_team()->make_reserved_item();
  }
}

bool stage_ingame_abstract::init_contents() {
  // Brain and controller come before the scene, so code run from set_brain or set_controller here
  // finds scene_ still null and add_to_scene returning false.
  init_brain();
  init_controller();

  scene_ = scene::scene::create();
  // The scene takes index 0 and the shake index 1; the debug field is appended after both.
  add_child_at(scene_, 0);

  effect_scene_ = platform::make_node<platform::display_object_container>();
  scene_->add_child(scene_enum::SCENE_EFFECT, effect_scene_);
  character_scene_ = scene::character_scene::create();
  scene_->add_child(scene_enum::SCENE_CHARACTER, character_scene_);
  monster_big_body_scene_ = platform::make_node<platform::display_object_container>();
  // Without this, the pictures on this layer could take taps meant for the touch scene.
  monster_big_body_scene_->set_touchable(false);
  scene_->add_child(scene_enum::SCENE_MONSTER_BIG_BODY, monster_big_body_scene_);
  touch_scene_ = scene::touch_scene::create();
  scene_->add_child(scene_enum::SCENE_TOUCH, touch_scene_);
  reward_list_ = platform::make_node<obj::reward::ui::reward_list>();
  scene_->add_child(scene_enum::SCENE_REWARD, reward_list_);

  shake_ = ui::util::gpu::shake::create(scene_, SHAKE_OFFSET, SHAKE_DURATION);
  add_child_at(shake_, 1);
  effect_ = std::make_unique<obj::effect::ui::effect_group>();
  skill_obj_ = std::make_unique<obj::skill_obj::skill_obj_list>();
  bg_particle_ = std::make_shared<bg_particle::bg_particle_list>();

  if (conf::is_debug()) {
    txt_debug_ = platform::text_field::create(DEBUG_TEXT_WIDTH, DEBUG_TEXT_HEIGHT, "", {}, DEBUG_TEXT_SIZE, 0xFFFFFF);
    txt_debug_->set_position(DEBUG_TEXT_X, DEBUG_TEXT_Y);
    txt_debug_->set_halign(platform::h_align::left);
    txt_debug_->set_visible(false);
    txt_debug_->set_touchable(false);
    add_child(txt_debug_);
  }

  // Raised once the base's parts exist, because from here on complete_load_once_loaded may pass. A
  // kind that adds its own scenes after the base call finds the flag already up.
  loaded_normal_ = true;
  hide_internal();
  return true;
}

// --- show and hide -------------------------------------------------------------------

void stage_ingame_abstract::show() {
  if (visible()) return;
  // While the load is still to be done, the battle does not start here; the show made by
  // complete_load_once_loaded comes back through this method and goes on.
  if (check_loading()) return;
  reset_after_show();
}

bool stage_ingame_abstract::reset_after_show() {
  // Tested before anything is attached, so a stage without a controller gets neither listeners nor
  // refreshed buffs.
  if (!controller_) return false;
  add_event();
  // The battle's global buffs follow the current stage: abilities gated by a pet's level
  // or reinforcement take effect here, not at the next party change.
  const auto stage_id = static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  contents::skill::logic::skill_manager::getInstance().refresh_global_buff(false);
  (void)::vesk::contents::equipment::api::battle_stats().refresh_global_buff(false, stage_id, true);
  (void)logic::services::ring_pets().refresh_global_buff(false, stage_id, true);
  (void)obj::pet::logic::pet_manager::getInstance().refresh_global_buff(false, stage_id, true);
  // Without the reset, the first frame's elapsed time could take in the time spent loading.
  logic::game::game_manager::getInstance().reset_time();
  reset_rect_pos();
  logic::game::save_data::getInstance().game_speed_refresh(false);
  // Comes after the clock, bands and speed are set, so whatever the controller starts already
  // reads this battle's values.
  controller_->start_game(true);
  (void)::vesk::contents::event::api::offers().show_season_notice(true);
  return true;
}

bool stage_ingame_abstract::add_event() {
  // Every show that reaches reset_after_show comes through here. The flag keeps a restart from
  // telling the controller to add its events a second time.
  if (did_add_event_) return false;
  did_add_event_ = true;
  // If the root is already gone there is no frame listener, but the flag stays up and the
  // controller's events are still added, so remove_event has the matching work to do.
  if (auto root = gpu_main()) {
    frame_listener_ =
        platform::listen(*root, platform::display_events::ENTER_FRAME, [this](const auto&) { on_enter_frame(); });
  }
  if (controller_) controller_->add_event();
  if (conf::is_debug()) {
    debug_listener_ =
        platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_DEBUG_TEXT,
                         [this](const platform::common_event& e) {
                           const auto* r = e.get<common_lib::event::debug_record>();
                           if (!r || !txt_debug_) return;
                           txt_debug_->set_text(r->msg);
                           txt_debug_->set_visible(!r->msg.empty());
                         });
  }
  return true;
}

// Mirrors add_event through the same flag. hide calls it and then dispose calls it again; the
// second call finds the flag down and returns false.
bool stage_ingame_abstract::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  frame_listener_.reset();
  debug_listener_.reset();
  if (controller_) controller_->remove_event();
  return true;
}

void stage_ingame_abstract::hide() {
  if (!brain_) {
    // Left while still loading: stop the load, so that nothing of this battle (its
    // contents, its sides) is built after the stage has gone.
    dispose();
    return;
  }
  // Frames stop first, so no battle step runs between the save and the teardown. The sync has to
  // come before dispose, which drops the brain and its run data.
  remove_event();
  set_visible(false);
  logic::save_data::save_data_manager::getInstance().sync(-1, true);
  dispose();
}

// Changes only what is on display. Unlike show, it attaches no listeners and does not start the
// battle.
bool stage_ingame_abstract::show_internal() {
  if (!scene_) return false;
  scene_->show();
  set_visible(true);
  set_touchable(true);
  return true;
}

// The light counterpart of hide: brain, controller and listeners stay as they are, and
// show_internal can bring the picture back.
bool stage_ingame_abstract::hide_internal() {
  if (!scene_) return false;
  scene_->hide();
  set_visible(false);
  return true;
}

// Both the run data and the controller are checked before anything changes, so a false result
// leaves the battle untouched. The data is reset first, so the controller resets against fresh
// values; the optional parts are skipped when absent.
bool stage_ingame_abstract::reset() {
  auto* data = game_data_abstract();
  if (!controller_ || !data) return false;
  data->reset();
  controller_->reset();
  if (reward_list_) reward_list_->reset();
  if (buff_doll_) buff_doll_->reset();
  if (auto* hud = hud_btm()) hud->reset();
  if (touch_scene_) touch_scene_->reset();
  return true;
}

// --- frame --------------------------------------------------------------------------

void stage_ingame_abstract::on_enter_frame() {
  if (!brain_) return;
  auto* data = game_data_abstract();
  if (!data) return;
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  const bool loading = loading::loading_manager::getInstance().is_loading();
  // A paused frame only looks for a reason to lift the pause. With a popup open, each frame
  // returns; once it has closed and nothing is loading, the next frame lifts the pause, and the
  // battle moves on from the frame after that.
  if (data->is_pause()) {
    // The frame that lifts the pause does no battle work.
    if (popups.is_sleeping()) {
      // With the popup manager asleep, popups are closed here rather than waited for, but not
      // while a load is running.
      if (loading) return;
      popups.hide_all_include_show_vec();
      if (controller_) controller_->set_is_pause(false);
      return;
    }
    if (loading || popups.is_show_anyting()) return;
    platform::trace(tag_, "onEnterFrame. popup is nothing. set pause false");
    if (controller_) controller_->set_is_pause(false);
    return;
  }
  const double elapsed = logic::game::game_manager::getInstance().elapsed_time();
  // A frame without elapsed time has nothing to advance, so brain, skeletons and play time are all
  // skipped.
  if (elapsed <= 0) return;
  // A state may leave the stage (and so dispose the brain) while it runs: the brain
  // is held for the call.
  auto brain = brain_;
  // With 0.02 elapsed and a game speed of 2, the brain gets 0.04. The skeletal clock uses its own
  // factor, and the missions below get the plain 0.02.
  brain->update_state_machine(elapsed * data->game_speed());
  // Fetched again instead of reusing data: if the brain's step disposed the stage, brain_ is null,
  // this gives null and the clock is left alone.
  if (auto* still = game_data_abstract())
    platform::skeleton_world_clock::getInstance().advance_time(elapsed * still->game_speed_skeleton());
  // Real play time, whatever the game speed. Paused frames have returned earlier and add nothing.
  logic::services::missions().add_play_time(elapsed);
}

// --- per-frame parts ------------------------------------------------------------------

bool stage_ingame_abstract::update_my_team(double in_elapsed, bool in_need_update_cooltime) {
  // False also stands for a missing character scene, so a call made before the contents are built
  // or after dispose has no effect.
  return character_scene_ && character_scene_->update_my_team(in_elapsed, in_need_update_cooltime);
}

bool stage_ingame_abstract::update_enemy_team(double in_elapsed, bool in_need_update_cooltime) {
  return character_scene_ && character_scene_->update_enemy_team(in_elapsed, in_need_update_cooltime);
}

bool stage_ingame_abstract::update_bullet(double in_elapsed) {
  return character_scene_ && character_scene_->update_bullet(in_elapsed);
}

// --- other operations ------------------------------------------------------------------

bool stage_ingame_abstract::load_monster_asset(
    const std::vector<std::shared_ptr<obj::unit::data::unit_reserve_data>>* in_list) {
  // False here also covers a missing loader or list; no load starts and no completion will follow
  // from this call.
  if (!asset_loader_ || !in_list) return false;
  return asset_loader_->load_monster_data(in_list);
}

// At a game speed of 2, a duration of 1 becomes 0.5 on the frame clock, which is still one battle
// second. Zero or less is refused before the shake is touched, so one in progress keeps its
// duration.
bool stage_ingame_abstract::shake_start(double in_duration) {
  if (in_duration <= 0 || !shake_) return false;
  // The shake runs on the unscaled frame clock, so its time is scaled here, once.
  shake_->set_duration(logic::battle::battle_manager::getInstance().game_speed_divide(in_duration));
  return shake_->play();
}

bool stage_ingame_abstract::shake_stop() {
  if (!shake_) return false;
  return shake_->stop();
}

// Call it after the base init_contents. Without scene_ the doll is kept but put on no layer, and a
// later call stops at the first test.
bool stage_ingame_abstract::init_buff_doll() {
  if (buff_doll_) return false;
  buff_doll_ = game_ui::buff_doll::create();
  return add_to_scene(scene_enum::SCENE_BUFF_DOLL, buff_doll_);
}

bool stage_ingame_abstract::add_to_scene(unsigned in_index, const std::shared_ptr<platform::display_object>& in_obj) {
  if (!scene_ || !in_obj) return false;
  return scene_->add_child(in_index, in_obj);
}

// Stored before construct runs, so code called from there already finds the brain through the
// stage. A brain held before is let go without clear, which only dispose calls.
void stage_ingame_abstract::set_brain(std::shared_ptr<ingame_abstract::brain_abstract> in_brain) {
  brain_ = std::move(in_brain);
  if (brain_) brain_->construct();
}

// Like set_brain, the controller is stored before init, so that init can reach it through
// controller().
void stage_ingame_abstract::set_controller(std::shared_ptr<controller_abstract> in_controller) {
  controller_ = std::move(in_controller);
  if (controller_) controller_->init();
}

// --- getters -----------------------------------------------------------------------------

ingame_abstract::game_data_abstract* stage_ingame_abstract::game_data_abstract() const {
  // The pointer belongs to the brain and is null before init_brain and after dispose. Fetch it
  // again after any call that may leave the stage, as on_enter_frame does.
  return brain_ ? brain_->game_data() : nullptr;
}

// --- HUD parts through the battle UI scene --------------------------------------------

std::shared_ptr<game_ui::boss_gauge> stage_ingame_abstract::init_boss_gauge() {
  // The base makes no UI scene of its own. Until a kind passes one to set_ui_scene, this and the
  // HUD getters below give null.
  return ui_scene_ ? ui_scene_->init_boss_gauge() : nullptr;
}
game_ui::revival_time::revival_time* stage_ingame_abstract::revival_time() const {
  return ui_scene_ ? ui_scene_->revival_time() : nullptr;
}
game_ui::game_speed_buff::game_speed_buff* stage_ingame_abstract::game_speed_buff() const {
  return ui_scene_ ? ui_scene_->game_speed_buff() : nullptr;
}
game_ui::skill* stage_ingame_abstract::skill() const { return ui_scene_ ? ui_scene_->skill() : nullptr; }
game_ui::character_info_abstract* stage_ingame_abstract::character_info() const {
  return ui_scene_ ? ui_scene_->character_info() : nullptr;
}
game_ui::boss_gauge* stage_ingame_abstract::boss_gauge() const { return ui_scene_ ? ui_scene_->boss_gauge() : nullptr; }
game_ui::boss_stage* stage_ingame_abstract::boss_stage() const { return ui_scene_ ? ui_scene_->boss_stage() : nullptr; }
game_ui::hud::hud_btm_abstract* stage_ingame_abstract::hud_btm() const {
  return ui_scene_ ? ui_scene_->hud_btm() : nullptr;
}

// The result shares ownership, so a caller that stores it can keep the unit alive after dispose
// has dropped the team.
stage_ingame_abstract::unit_ptr stage_ingame_abstract::hero() const {
  if (!character_scene_ || !character_scene_->my_team()) return nullptr;
  return character_scene_->my_team()->hero();
}

stage_ingame_abstract::list_ptr stage_ingame_abstract::pet_list() const {
  if (!character_scene_ || !character_scene_->my_team()) return nullptr;
  return character_scene_->my_team()->pet_list();
}

stage_ingame_abstract::list_ptr stage_ingame_abstract::my_monster_list() const {
  if (!character_scene_ || !character_scene_->my_team()) return nullptr;
  return character_scene_->my_team()->monster_list();
}

stage_ingame_abstract::list_ptr stage_ingame_abstract::my_game_obj_list() const {
  if (!character_scene_ || !character_scene_->my_team()) return nullptr;
  return character_scene_->my_team()->game_obj_list();
}

stage_ingame_abstract::list_ptr stage_ingame_abstract::monster_list() const {
  if (!character_scene_ || !character_scene_->enemy_team()) return nullptr;
  return character_scene_->enemy_team()->monster_list();
}

stage_ingame_abstract::list_ptr stage_ingame_abstract::enemy_game_obj_list() const {
  if (!character_scene_ || !character_scene_->enemy_team()) return nullptr;
  return character_scene_->enemy_team()->game_obj_list();
}

std::shared_ptr<obj::bullet::ui::bullet_list> stage_ingame_abstract::bullet_list() const {
  return character_scene_ ? character_scene_->bullet_list() : nullptr;
}

// --- dispose -------------------------------------------------------------------------------

void stage_ingame_abstract::dispose() {
  // Each part is tested before use, so this can run at any point of the load and more than once.
  // Listeners and the pending dungeon answer go first, so that no callback reaches a stage that is
  // half taken down.
  remove_event();
  release_dungeon_atlas();
  atlas_listener_.reset();
  asset_loader_listener_.reset();
  // The shake works on scene_, and the layers below hang in it, so all of them are disposed before
  // the container itself.
  if (shake_) shake_->dispose();
  shake_.reset();
  if (reward_list_) reward_list_->dispose();
  reward_list_.reset();
  if (buff_doll_) buff_doll_->dispose();
  buff_doll_.reset();
  if (touch_scene_) touch_scene_->dispose();
  touch_scene_.reset();
  if (monster_big_body_scene_) monster_big_body_scene_->dispose();
  monster_big_body_scene_.reset();
  if (effect_scene_) effect_scene_->dispose();
  effect_scene_.reset();
  if (character_scene_) character_scene_->dispose();
  character_scene_.reset();
  if (ui_scene_) ui_scene_->dispose();
  ui_scene_.reset();
  if (scene_) scene_->dispose();
  scene_.reset();
  // Brain then controller: the current state's exit may still ask the controller.
  if (brain_) brain_->clear();
  if (controller_) controller_->clear();
  // Both pointers are dropped only after both clears, so brain and controller can still reach each
  // other through the stage while clearing. on_enter_frame may still hold its own copy of the
  // brain at this point.
  brain_.reset();
  controller_.reset();
  auto& images = common_lib::image::image_manager::getInstance();
  // The two battle atlases leave the shared store after the scenes that were built while they were
  // loaded.
  images.asset_store().remove_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_EFFECT);
  images.asset_store().remove_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_INGAME);
  if (asset_loader_) asset_loader_->dispose();
  // The null pointer is also what lets the next entry through check_complete_load_atlas to make a
  // new loader.
  asset_loader_.reset();
  // After the scenes: effects and skill pictures still on a layer went with it; the
  // groups now release their pools and the objects their timers and listeners.
  if (effect_) effect_->dispose();
  effect_.reset();
  if (skill_obj_) skill_obj_->dispose();
  skill_obj_.reset();
  if (bg_particle_) bg_particle_->dispose();
  bg_particle_.reset();
  if (txt_debug_) txt_debug_->dispose();
  txt_debug_.reset();
  timeout_obj_.reset();
  // With both flags down, complete_load_once_loaded refuses until a new load has finished.
  loaded_normal_ = false;
  loaded_atlas_ = false;
  gpu_main_.reset();
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  popups.remove_item(common_lib::popup::popup_enums::POPUP_PAUSE);
  common_lib::file_loader::particle::particle_loader::getInstance().dispose();
  // The dungeon atlas was already given back by release_dungeon_atlas above, while its loader was
  // still in use.
  common_lib::file_loader::texture_atlas::texture_atlas_loader::getInstance().dispose();
  logic::services::buff_dolls().stop_timer();
  popups.hide_all_include_show_vec();
  // Tutorials skipped while idle may start again once the player has left the battle.
  tutorial::tutorial_manager::getInstance().reset_skip_type();
  obj::unit::unit_manager::getInstance().reset_db_names();
  // The base class comes last, once the parts this class built on it are gone.
  stage_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract
