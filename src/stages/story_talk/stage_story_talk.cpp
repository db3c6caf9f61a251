/*
 * Builds the layers, waits until background, contents and bottom decoration are all ready, then
 * shows the scene and moves the tutorial on. show() runs twice per entry: the first pass starts
 * the load, and check_complete_load() calls it again once the three loaded flags are set. While
 * the stage is visible, hub events drive bubbles, effects, shakes and weather, each frame advances
 * the skeletons and the cast, and tutorial state changes go to util_tuto. hide() drops the
 * listeners and disposes a stage that was built.
 */
#include "stages/story_talk/stage_story_talk.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "common_lib/file_loader/particle/particle_loader.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/skeleton_loader/skeleton_loader_queue.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "loading/loading_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/effect/ui/effect_group.h"
#include "platform/core/trace.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_events.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "stages/ingame_abstract/bg/bg_list.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_list.h"
#include "stages/ingame_abstract/field/field_list_abstract.h"
#include "stages/story_talk/scene/character_scene.h"
#include "stages/story_talk/scene/deco_btm_scene.h"
#include "stages/story_talk/scene/deco_scene.h"
#include "stages/story_talk/scene/ui_scene.h"
#include "stages/story_talk/util/util_bg_manager/util_bg_manager.h"
#include "stages/story_talk/util/util_tuto.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/shake.h"

namespace vesk::stages::story_talk {

// The stage kind: its id (no battle stage) and its maker.
VESK_STAGE_KIND(
    ID_STORY_TALK,
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_story_talk::create(); })

using json = nlohmann::json;
using logic::game::game_enum;
using logic::game::game_manager;
using tutorial::tutorial_enum;

namespace {

constexpr const char* OUTGAME_ATLAS = "outgame";

// These are the same two types that pick_by_tutorial() and ui_scene::reset() answer to; a further
// talk has to be added in all of these places.
bool is_talk_running() {
  const int type = logic::services::tutorial().current_type();
  return type == tutorial_enum::TYPE_STAGE_400_END2 || type == tutorial_enum::TYPE_INTRO_REMEMBRANCE;
}

const json* json_of(const platform::common_event& in_e) { return common_lib::event::event_data_as<json>(in_e); }

// Takes any JSON number and cuts off the fraction, so 2.9 gives 2. A missing key or a value that
// is not a number gives in_default.
int int_of(const json& in_j, const char* in_key, int in_default = -1) {
  auto it = in_j.find(in_key);
  return it != in_j.end() && it->is_number() ? static_cast<int>(it->get<double>()) : in_default;
}

}  // namespace

stage_story_talk::stage_story_talk() = default;
stage_story_talk::~stage_story_talk() = default;

void stage_story_talk::show() {
  if (loading_state() == NOT_LOADED && !is_talk_running()) {
    // Nothing to play: the lobby takes over at once rather than leaving the player on
    // an empty stage that would never complete its load.
    platform::trace(tag(), "no story talk runs: to the lobby");
    common_lib::stage::stage_manager::getInstance().change_stage(common_lib::stage::stage_enum::ID_WORLD);
    return;
  }
  // During the load this ends the call here; check_complete_load() calls show() again when
  // everything is ready.
  if (check_loading()) return;
  // A repeated call on a visible stage must stop here, or it would reset the scene and push the
  // tutorial on by a further step.
  if (visible()) return;
  set_visible(true);
  // Has to come before reset_scene(): the decoration layers ask for their particles there, and the
  // listener added here is what fills their containers.
  add_event();
  ui::popup::gpu::popup_manager::getInstance().hide(common_lib::popup::popup_enums::POPUP_STAT);
  logic::game::save_data::getInstance().game_speed_refresh(true);
  play_bgm();
  reset_scene();
  logic::services::expeditions().stop_timer();
  loading::loading_manager::getInstance().hide_curtain(CURTAIN_HIDE_DURATION);
  // Comes last, because a new step may at once ask for units or for zuzur through
  // on_tutorial_state(), which needs the listeners and the cast in place.
  logic::services::tutorial().next_step_if_playing(tutorial_enum::TYPE_STAGE_400_END2,
                                                   tutorial_enum::TYPE_INTRO_REMEMBRANCE);
}

// Children are added from back to front: background, bottom decoration, field, cast, front
// decoration, effects, caption. Moving an add_child() call changes what covers what.
void stage_story_talk::init() {
  gpu_root_ = game_manager::getInstance().gpu_root();
  bg_ = ingame_abstract::bg::bg_list::create();
  bg_->set_touchable(false);
  // Load listeners have a list of their own, so they can be dropped when loading completes without
  // touching the listeners of the running scene.
  load_listeners_.push_back(
      platform::listen(*bg_, ingame_abstract::bg::bg_list_abstract::EVENT_COMPLETE_LOAD, [this](const auto&) {
        loaded_bg_ = true;
        check_complete_load();
      }));
  add_child(bg_);
  deco_btm_scene_ = scene::deco_btm_scene::create();
  // Listened to before it is added: it builds and reports as it joins the tree.
  load_listeners_.push_back(
      platform::listen(*deco_btm_scene_, scene::deco_btm_scene::EVENT_LOADED, [this](const auto&) {
        loaded_deco_btm_ = true;
        check_complete_load();
      }));
  add_child(deco_btm_scene_);
  field_ = ingame_abstract::field::field_list_abstract::create();
  field_->set_touchable(false);
  add_child(field_);
  character_scene_ = scene::character_scene::create();
  add_child(character_scene_);
  deco_scene_ = scene::deco_scene::create();
  add_child(deco_scene_);
  effect_scene_ = platform::display_object_container::create();
  add_child(effect_scene_);
  ui_scene_ = scene::ui_scene::create();
  add_child(ui_scene_);
  // The shaker is given the stage itself as its target, so all layers move together.
  shake_ = ui::util::gpu::shake::create(shared_from_this(), SHAKE_OFFSET, 1);
  add_child(shake_);
  init_contents();
}

// Runs at the end of init(), since it uses the background and field layers made there. The final
// check covers the case where everything was ready during the build and no later event would
// trigger it.
void stage_story_talk::init_contents() {
  skeleton_queue_ = std::make_unique<common_lib::skeleton_loader::skeleton_loader_queue>();
  util_bg_manager_ = std::make_unique<util::util_bg_manager::util_bg_manager>();
  util_bg_manager_->init();
  effect_ = std::make_unique<obj::effect::ui::effect_group>();
  bg_particle_ = std::make_unique<ingame_abstract::bg_particle::bg_particle_list>();
  util_tuto_ = std::make_unique<util::util_tuto>();
  loaded_contents_ = true;
  // The level and the boss flag have no effect here: the three pickers ignore their arguments and
  // look only at the running tutorial. The call must precede the type getters below, which return
  // what it picked.
  util_bg_manager_->refresh(1, false);
  // A true result counts as ready at once; otherwise the flag waits for EVENT_COMPLETE_LOAD, heard
  // by the listener set in init().
  if (bg_->set_bg(util_bg_manager_->bg_type())) loaded_bg_ = true;
  field_->set_bg(util_bg_manager_->field_type());
  // A type of -1 means no weather. Without this test the cast would turn -1 into 4294967295 with a
  // 32-bit unsigned.
  if (util_bg_manager_->bg_particle_type() >= 0)
    bg_particle_->refresh(static_cast<unsigned>(util_bg_manager_->bg_particle_type()));
  check_complete_load();
}

// Called whenever one of the three parts reports, in whatever order they finish; only the call
// that finds all flags set goes on. The LOADING test keeps a late report from completing the load
// a second time.
void stage_story_talk::check_complete_load() {
  if (loading_state() != LOADING || !loaded_bg_ || !loaded_contents_ || !loaded_deco_btm_) return;
  load_listeners_.clear();
  complete_load();
  show();
}

void stage_story_talk::reset_scene() {
  // The bottom decoration starts hidden, so it has to be shown explicitly; the other layers are
  // not.
  deco_btm_scene_->show(0);
  deco_btm_scene_->reset();
  deco_scene_->reset();
  character_scene_->reset();
  ui_scene_->reset();
  // The prologue plays over a background that does not scroll, while the stage-400 talk scrolls.
  // on_frame() reads is_bg_scroll_ and updates the background only when it is set.
  if (logic::services::tutorial().current_type() == tutorial_enum::TYPE_INTRO_REMEMBRANCE) {
    is_bg_scroll_ = false;
    bg_->ani_normal();
  } else {
    bg_->reset_ani();
    is_bg_scroll_ = true;
  }
}

void stage_story_talk::add_event() {
  // Without this guard a second call would register each handler twice, and one request would then
  // make two effects or two popups. remove_event() clears the flag so that the handlers can be
  // added again.
  if (did_add_event_) return;
  did_add_event_ = true;
  auto& hub = game_manager::getInstance();
  // The helper keeps each handle in listeners_, which is what remove_event() clears to
  // unsubscribe. The handlers capture this, so they must be gone before the members they use.
  auto on = [this, &hub](const char* in_name, std::function<void(const platform::common_event&)> in_fn) {
    listeners_.push_back(platform::listen(hub, in_name, std::move(in_fn)));
  };
  on(game_enum::EVENT_TOUCH_BACK_BTN, [this](const auto&) { show_exit_question(); });
  on(game_enum::EVENT_PLAY_BGM, [this](const auto&) { play_bgm(); });
  on(logic::battle::battle_manager::EVENT_SHAKE, [this](const platform::common_event& e) {
    const double* d = common_lib::event::event_data_as<double>(e);
    // An event without a duration shakes for 1, the same default as shake_start().
    shake_start(d ? *d : 1);
  });
  on(logic::battle::battle_manager::EVENT_SHAKE_STOP, [this](const auto&) { shake_stop(); });
  on(logic::battle::battle_manager::EVENT_MAKE_EFFECT, [this](const platform::common_event& e) { on_make_effect(e); });
  on(game_enum::EVENT_PUSH_DB_LOADER_DATA, [this](const platform::common_event& e) {
    const json* d = json_of(e);
    if (!d || !skeleton_queue_) return;
    skeleton_queue_->push_loaded_data({d->value("path", std::string()), d->value("armature_name", std::string())});
  });
  on(game_enum::EVENT_BUBBLE_SHOW, [this](const platform::common_event& e) {
    const json* d = json_of(e);
    // Whichever side the request names: the cast stands outside any team.
    if (d && character_scene_)
      character_scene_->show_bubble(int_of(*d, "type", 0), int_of(*d, "unit_type"), int_of(*d, "unit_index"));
  });
  on(game_enum::EVENT_BG_PARTICLE_RESET, [this](const platform::common_event& e) {
    using record = logic::game::game_etc_manager::bg_particle_record;
    const auto* r = common_lib::event::event_data_as<record>(e);
    if (!r || !bg_particle_) return;
    // The record holds its container weakly: if the layer has gone since the request, lock() gives
    // null and no particles are made.
    if (auto target = r->scene.lock()) bg_particle_->check_make_item(target, r->is_front);
  });
  // The frame event of the root drives on_frame(); without a root nothing in this stage is
  // animated by it.
  if (gpu_root_)
    listeners_.push_back(
        platform::listen(*gpu_root_, platform::display_events::ENTER_FRAME, [this](const auto&) { on_frame(); }));
  listeners_.push_back(platform::listen(tutorial::tutorial_manager::getInstance(),
                                        tutorial::tutorial_manager::EVENT_CHANGE_TUTO_STATE,
                                        [this](const platform::common_event& e) { on_tutorial_state(e); }));
}

void stage_story_talk::remove_event() {
  listeners_.clear();
  did_add_event_ = false;
}

void stage_story_talk::on_make_effect(const platform::common_event& in_event) {
  const auto* d = common_lib::event::event_data_as<logic::battle::battle_manager::make_effect_data>(in_event);
  // A negative type means no effect to make, and effect_ is null once the stage is disposed.
  if (!d || d->type < 0 || !effect_) return;
  // The layer type means nothing here: without a container the effect layer takes it.
  auto target = d->obj.lock();
  effect_->make(d->type, target ? target : effect_scene_, d->x, d->y, d->scale, d->dir, d->delay, d->parent_width);
}

void stage_story_talk::on_tutorial_state(const platform::common_event& in_event) {
  const json* d = json_of(in_event);
  if (!d || !util_tuto_) return;
  // A missing type is passed on as -1, and missing additional_info as JSON null, which util_tuto
  // reads as index -1.
  util_tuto_->state_change(int_of(*d, "type"), d->value("additional_info", json()), this);
}

void stage_story_talk::on_frame() {
  const double elapsed = game_manager::getInstance().elapsed_time();
  // With no time passed there is nothing to advance, and a negative step must not run the
  // animations backwards.
  if (elapsed <= 0) return;
  // The clock is global and moves all skeletons registered with it; the stage has to advance it
  // itself for the cast to be animated.
  platform::skeleton_world_clock::getInstance().advance_time(elapsed);
  if (is_bg_scroll_ && bg_) bg_->update(elapsed);
  if (character_scene_) character_scene_->update(elapsed);
}

void stage_story_talk::play_bgm() {
  sound::sound_manager::getInstance().play_bgm(sound::sound_enum::BGM_INGAME_BOSS,
                                               sound::sound_enum::BGM_VOLUMN_INGAME);
}

void stage_story_talk::show_exit_question() {
  auto& texts = logic::lang::lang_manager::getInstance();
  // The question stands alone: no toast covers its top.
  logic::notice::notice_manager::getInstance().hide_notices();
  // Only the button with id 0 carries an action, leaving the game; the one with id 1 has none.
  ui::popup::gpu::popup_manager::getInstance().show_common_popup(
      "", texts.get_text(logic::lang::lang_enum::EXIT),
      {{0, [] { logic::game::game_etc_manager::getInstance().exit_game(); },
        texts.get_text(logic::lang::lang_enum::YES)},
       {1, nullptr, texts.get_text(logic::lang::lang_enum::NO)}});
}

bool stage_story_talk::shake_start(double in_duration) {
  if (!shake_) return false;
  // Dividing by the game speed keeps the shake in step with the rest: a duration of 1 at double
  // speed becomes 0.5.
  shake_->set_duration(logic::battle::battle_manager::getInstance().game_speed_divide(in_duration));
  return shake_->play();
}

bool stage_story_talk::shake_stop() {
  if (!shake_) return false;
  return shake_->stop();
}

// Also reached after show() handed over to the lobby. In that case init() never ran, so the call
// ends before dispose().
void stage_story_talk::hide() {
  set_visible(false);
  remove_event();
  // A stage that handed over without building has nothing to release.
  if (loading_state() == NOT_LOADED) return;
  dispose();
}

// Listeners go first, so that no event or frame reaches a member already released. Each member is
// tested and then reset, which lets a second call pass over the parts already gone.
void stage_story_talk::dispose() {
  remove_event();
  load_listeners_.clear();
  if (bg_) bg_->dispose();
  bg_.reset();
  if (character_scene_) character_scene_->dispose();
  character_scene_.reset();
  if (deco_btm_scene_) deco_btm_scene_->dispose();
  deco_btm_scene_.reset();
  if (deco_scene_) deco_scene_->dispose();
  deco_scene_.reset();
  if (ui_scene_) ui_scene_->dispose();
  ui_scene_.reset();
  if (shake_) shake_->dispose();
  shake_.reset();
  if (effect_scene_) effect_scene_->dispose();
  effect_scene_.reset();
  if (field_) field_->dispose();
  field_.reset();
  if (effect_) effect_->dispose();
  effect_.reset();
  if (bg_particle_) bg_particle_->dispose();
  bg_particle_.reset();
  if (skeleton_queue_) skeleton_queue_->clear(true);
  skeleton_queue_.reset();
  if (util_bg_manager_) util_bg_manager_->clear();
  util_bg_manager_.reset();
  util_tuto_.reset();
  // Only the reference is dropped, not the root itself: it belongs to the game manager, and this
  // stage merely listened to it.
  gpu_root_.reset();
  // With the flags cleared, the next build waits for all three parts again instead of completing
  // on old results.
  loaded_bg_ = loaded_contents_ = loaded_deco_btm_ = false;
  is_bg_scroll_ = false;
  // Nothing of the stage stays once it has gone.
  common_lib::file_loader::particle::particle_loader::getInstance().dispose();
  common_lib::file_loader::texture_atlas::texture_atlas_loader::getInstance().dispose();
  if (auto store = game_manager::getInstance().asset_manager()) store->remove_atlas(OUTGAME_ATLAS);
  stage_abstract::dispose();
}

}  // namespace vesk::stages::story_talk
