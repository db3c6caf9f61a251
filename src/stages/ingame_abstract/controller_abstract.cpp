/*
 * Drives a battle stage: it turns hub events into calls on the stage's brain, run data, lists and
 * helpers, starts the battle once the scenery is there, and handles pausing, speed and leaving.
 * init() makes the helpers that the later steps need, and add_event() connects the listeners.
 * start_game() asks set_all_bg() for the scenery; if a list still has to load it gives up, and the
 * load events lead through check_complete_load_bg() to a second start_game(). The battle is
 * reached through stage_, a raw pointer that clear() sets to null, so the methods test it before
 * use.
 */
#include "stages/ingame_abstract/controller_abstract.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/skill/logic/skill_manager.h"
#include "loading/loading_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "logic/util/timeout_obj.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/effect/ui/effect_group.h"
#include "obj/effect/ui/skill_bg_effect/skill_bg_effect.h"
#include "obj/monster/logic/info/monster_info_manager.h"
#include "obj/skill_obj/skill_obj_list.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/event_loop.h"
#include "platform/core/trace.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_list.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/character/character_layer.h"
#include "stages/ingame_abstract/field/field_list_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/boss_gauge.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/game_speed_buff/game_speed_buff.h"
#include "stages/ingame_abstract/game_ui/hud/btn_convert_skill_and_levelup.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/listener/effect_listener.h"
#include "stages/ingame_abstract/listener/hud_listener.h"
#include "stages/ingame_abstract/listener/outcome_listener.h"
#include "stages/ingame_abstract/listener/reward_listener.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/ingame_abstract/util/asset_loader.h"
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"
#include "stages/ingame_abstract/util/util_camera.h"
#include "stages/ingame_abstract/util/util_check_slime_exception.h"
#include "stages/ingame_abstract/util/util_revival.h"
#include "stages/ingame_abstract/util/util_revival_opponent.h"
#include "stages/ingame_abstract/util/util_reward_abstract.h"
#include "stages/ingame_abstract/util/util_tuto_abstract.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::ingame_abstract {

namespace {

using logic::game::game_enum;
using json = nlohmann::json;

constexpr double START_DELAY_MS = 200;
constexpr double ALL_LOADED_DELAY_MS = 10;
constexpr double SLOW_MOTION_NORMAL = 0.4;
constexpr double SLOW_MOTION_FAST = 0.7;

logic::game::game_manager& hub() { return logic::game::game_manager::getInstance(); }

const json* json_of(const platform::common_event& in_e) { return common_lib::event::event_data_as<json>(in_e); }

// A side number sent as a bare integer (or a JSON number).
bool side_of(const platform::common_event& in_e, int& out_side) {
  // A plain int is tried first, then a JSON number, whose fraction is cut off. When neither fits,
  // out_side keeps the caller's value and the result is false.
  if (const int* v = common_lib::event::event_data_as<int>(in_e)) {
    out_side = *v;
    return true;
  }
  if (const json* j = json_of(in_e); j && j->is_number()) {
    out_side = j->get<int>();
    return true;
  }
  return false;
}

// A missing key and a value of the wrong kind are treated alike: both give the default. find()
// also answers end() when in_j is not an object, so the default is returned there too.
double num(const json& in_j, const char* in_key, double in_default = 0) {
  auto it = in_j.find(in_key);
  return it != in_j.end() && it->is_number() ? it->get<double>() : in_default;
}

std::string str(const json& in_j, const char* in_key) {
  auto it = in_j.find(in_key);
  return it != in_j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

controller_abstract::controller_abstract(stage_ingame_abstract* in_stage) : stage_(in_stage) {}

controller_abstract::~controller_abstract() = default;

void controller_abstract::init() {
  // clear() does not reset this flag, so a cleared controller cannot be set up again by a second
  // init().
  if (did_init_) return;
  did_init_ = true;
  timeout_obj_ = std::make_unique<logic::util::timeout_obj>();
  init_util_reward();
  init_util_tuto();
  init_util_bg_manager();
  util_camera_ = std::make_shared<util::util_camera>();
  util_revival_ = std::make_shared<util::util_revival>();
  util_revival_opponent_ = std::make_shared<util::util_revival_opponent>();
  util_check_slime_exception_ = std::make_shared<util::util_check_slime_exception>();
}

// --- listeners ---------------------------------------------------------------------

void controller_abstract::keep_listener(platform::listener_handle in_handle) {
  // The handle keeps the subscription alive; remove_event() and clear() end them all by emptying
  // the list.
  listeners_.push_back(std::move(in_handle));
}

void controller_abstract::show_ui_scene(bool in_visible, bool in_during_game) {
  auto* s = stage();
  const auto& ui = s ? s->ui_scene_abstract() : nullptr;
  if (!ui) return;
  // During a game only the scene's sprite is switched; otherwise the whole UI is, through a
  // separate call.
  if (in_during_game)
    ui->set_visible_sprite(in_visible);
  else
    ui->set_visible_ui(in_visible);
}

// Gives the current state only while its number is in_type, and null otherwise, so a caller after
// one particular state cannot be handed another.
std::shared_ptr<common_lib::state::state> controller_abstract::current_state_of_type(int in_type) const {
  auto* b = stage() ? stage()->brain_abstract() : nullptr;
  if (!b || b->current_state_type() != in_type) return nullptr;
  return b->current_state();
}

bool controller_abstract::add_event() {
  // Works once until remove_event() resets the flag. Without this guard a second call would
  // subscribe everything twice and each event would be handled twice.
  if (!stage_ || did_add_event_) return false;
  did_add_event_ = true;
  auto& h = hub();
  // h is captured by reference, which is fine only because this helper is used within the call and
  // is never stored.
  auto on = [this, &h](const char* in_name, std::function<void(const platform::common_event&)> in_fn) {
    keep_listener(platform::listen(h, in_name, std::move(in_fn)));
  };
  on(game_enum::EVENT_TOUCH_BACK_BTN, [this](const auto&) { onTouchBack(); });
  on(game_enum::EVENT_PAUSE, [this](const auto&) { set_is_pause(true); });
  on(game_enum::EVENT_RESUME, [this](const auto&) { set_is_pause(false); });
  on(game_enum::EVENT_PLAY_BGM, [this](const auto&) { onPlayBgm(); });
  on(game_enum::EVENT_REFRESH_SPEED, [this](const auto&) { onRefreshSpeed(); });
  on(game_enum::EVENT_EXIT_INGAME, [this](const auto&) { enter_worldmap(); });
  on(game_enum::EVENT_BUBBLE_SHOW, [](const platform::common_event& e) {
    const json* d = json_of(e);
    if (!d) return;
    // A message without "team" goes to side 2. A missing unit type or index is passed on as -1,
    // and a missing bubble type as 0.
    auto* team = logic::battle::battle_manager::getInstance().get_util_team(static_cast<int>(num(*d, "team", 2)));
    if (team)
      team->show_bubble(static_cast<int>(num(*d, "type")), static_cast<int>(num(*d, "unit_type", -1)),
                        static_cast<int>(num(*d, "unit_index", -1)));
  });
  on(game_enum::EVENT_PUSH_DB_LOADER_DATA, [this](const platform::common_event& e) {
    const json* d = json_of(e);
    auto* loader = stage_ ? stage_->asset_loader() : nullptr;
    if (!d || !loader) return;
    const std::string armature = str(*d, "armature_name");
    // Only the armature name is required; an absent path is passed on as an empty string.
    if (!armature.empty()) loader->push_db_loaded_data(str(*d, "path"), armature);
  });
  on(obj::team::team_abstract::EVENT_ALL_RESERVED_UNIT_LOADED, [this](const platform::common_event& e) {
    int side = 0;
    if (side_of(e, side)) onAllReservedUnitLoaded(side);
  });
  on(game_enum::EVENT_BG_PARTICLE_RESET, [this](const platform::common_event& e) {
    using record = logic::game::game_etc_manager::bg_particle_record;
    const auto* r = common_lib::event::event_data_as<record>(e);
    auto* particles = stage_ ? stage_->bg_particle() : nullptr;
    if (!r || !particles) return;
    // The record holds its scene weakly, so a request whose scene is already gone is skipped.
    if (auto scene = r->scene.lock()) particles->check_make_item(scene, r->is_front);
  });
  on(game_enum::EVENT_TUTORIAL_END, [this](const auto&) {
    if (auto cs = character_scene()) {
      cs->clear_tuto_unit_list();
      cs->clear_tuto_zevi();
    }
  });
  on(game_enum::EVENT_INGAME_SET_IDLE_STATE, [this](const auto&) {
    if (auto* brain = stage_ ? stage_->brain_abstract() : nullptr) brain->set_idle_state();
  });
  // These two keep a reference to the stage itself, so remove_event() has to destroy them while
  // the stage still exists.
  effect_listener_ = std::make_unique<listener::effect_listener>(*stage_);
  hud_listener_ = std::make_unique<listener::hud_listener>(*stage_);

  // Bullets: made and landing only while the brain is in battle mode.
  keep_listener(platform::listen(obj::bullet::logic::bullet_manager::getInstance(),
                                 obj::bullet::logic::bullet_manager::EVENT_MAKE_BULLET,
                                 [this](const platform::common_event& e) {
                                   // The payload is a shared bullet object rather than JSON, hence
                                   // the typed get(). The list is fetched anew for each event,
                                   // because the stage may have dropped it since.
                                   const auto* d = e.get<obj::bullet::logic::data::bullet_obj_ptr>();
                                   auto list = stage_ ? stage_->bullet_list() : nullptr;
                                   if (d && list && is_battle_mode()) list->make_item(*d);
                                 }));
  // This listener needs the bullet list to exist already; a list made after add_event() would not
  // have its hits handled here.
  if (auto list = stage_->bullet_list()) {
    keep_listener(platform::listen(*list, obj::bullet::ui::bullet_list::EVENT_HURT_TARGET,
                                   [this](const platform::common_event& e) {
                                     const auto* d = e.get<obj::bullet::logic::data::bullet_obj_ptr>();
                                     // The mode is tested again on landing, because a bullet made
                                     // in battle mode can arrive after the brain has moved to
                                     // another state.
                                     if (d && is_battle_mode())
                                       obj::bullet::logic::bullet_manager::getInstance().attack(*d);
                                   }));
  }
  // The running tutorial's requests reach the battle through its util_tuto.
  keep_listener(platform::listen(tutorial::tutorial_manager::getInstance(),
                                 tutorial::tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE,
                                 [this](const platform::common_event& e) {
                                   if (const auto* d = common_lib::event::event_data_as<json>(e))
                                     onTutorialStateChange(*d);
                                 }));

  // The scenery lists that exist now report their loads.
  auto on_loaded = [this](platform::event_dispatcher* in_list) {
    // A kind of stage without this list is skipped here, and the is_loaded_ methods count it as
    // loaded, so it does not hold up the start.
    if (!in_list) return;
    keep_listener(platform::listen(*in_list, util::asset_loader::EVENT_COMPLETE_LOAD,
                                   [this](const auto&) { check_complete_load_bg(); }));
  };
  on_loaded(stage_->bg());
  on_loaded(stage_->field());
  on_loaded(stage_->bg_deco());

  outcome_listener_ = std::make_unique<listener::outcome_listener>(*this);
  reward_listener_ = std::make_unique<listener::reward_listener>(*this);
  return true;
}

bool controller_abstract::remove_event() {
  // Needs stage_ still set, which is why clear() calls it before letting go of the stage.
  if (!stage_ || !did_add_event_) return false;
  did_add_event_ = false;
  listeners_.clear();
  effect_listener_.reset();
  hud_listener_.reset();
  outcome_listener_.reset();
  reward_listener_.reset();
  return true;
}

// --- pause, leave question, music, speed -------------------------------------------

void controller_abstract::set_is_pause(bool in_value) {
  auto* data = stage_ ? stage_->game_data_abstract() : nullptr;
  // Without run data nothing happens at all: the doll timer and the icon keep their state, so the
  // timers and the pause flag do not drift apart.
  if (!data) return;
  data->set_is_pause(in_value);
  // The icon's timer follows the pause only while the icon is shown; a hidden icon's timer is not
  // started by a resume.
  if (auto* icon = stage_->game_speed_buff(); icon && icon->visible()) {
    if (in_value)
      icon->timer_pause();
    else
      icon->timer_start();
  }
  auto& dolls = logic::services::buff_dolls();
  if (in_value)
    dolls.stop_timer();
  else
    dolls.start_timer();
}

bool controller_abstract::set_pause() { return show_exit_popup(); }

void controller_abstract::onTouchBack() { set_pause(); }

bool controller_abstract::show_exit_popup() {
  if (!stage_) return false;
  // The battle is paused before the question appears. The "no" button only sends EVENT_RESUME,
  // which the listener from add_event() turns into set_is_pause(false), so the listeners must be
  // connected for the battle to go on.
  set_is_pause(true);
  auto& texts = logic::lang::lang_manager::getInstance();
  using logic::lang::lang_enum;
  const std::string& room = logic::game::game_etc_manager::getInstance().is_trial_lobby()
                                ? texts.get_text(lang_enum::TRIAL_ROOM)
                                : texts.get_text(lang_enum::DRAGON_ROOM);
  const std::string msg = logic::lang::lang_manager::fill(texts.get_text(lang_enum::BACK_CONFIRM), {room});
  using ui::popup::gpu::common_popup_btn_data;
  // Neither button holds the controller: the battle may be gone when one is pressed.
  return ui::popup::gpu::popup_manager::getInstance().show_common_popup(
      "", msg,
      {common_popup_btn_data{common_popup_btn_data::INDEX_YES,
                             [] { logic::game::game_etc_manager::getInstance().exit_ingame(0); }, ""},
       common_popup_btn_data{common_popup_btn_data::INDEX_NO, [] { hub().dispatch_event(game_enum::EVENT_RESUME); },
                             ""}});
}

void controller_abstract::onPlayBgm() {
  auto* data = stage_ && stage_->brain_abstract() ? stage_->game_data_abstract() : nullptr;
  if (!data) return;
  auto& sound = sound::sound_manager::getInstance();
  if (data->is_boss_stage())
    sound.play_bgm(sound::sound_enum::BGM_INGAME_BOSS, 5);
  else
    sound.play_bgm(sound::sound_enum::BGM_INGAME, sound::sound_enum::BGM_VOLUMN_INGAME);
}

void controller_abstract::onRefreshSpeed() {
  auto* data = stage_ ? stage_->game_data_abstract() : nullptr;
  if (!data) return;
  const auto& settings = logic::game::save_data::getInstance();
  auto* brain = stage_->brain_abstract();
  double speed = settings.game_speed();
  double speed_skeleton = settings.game_speed_skeleton();
  // The end sequence comes before the origin speed mode, and that before the saved speed. With a
  // saved speed of 2 and speed type 0, the ending runs at 0.4, an idle brain at 1 and a battle at
  // 2. In the fast-test build the ending still takes this branch, so the idle rule does not apply
  // to it either.
  if (data->is_game_end_ing()) {
    // The fast-test build keeps its saved speed through the end sequence.
    if (!conf::is_fast_test())
      speed = speed_skeleton = settings.game_speed_type() == 0 ? SLOW_MOTION_NORMAL : SLOW_MOTION_FAST;
  } else if (brain && brain->is_origin_speed_mode()) {
    speed = speed_skeleton = 1;
  }
  // The run data gets both speeds, while the tween clock below gets only the first.
  data->set_game_speed(speed);
  data->set_game_speed_skeleton(speed_skeleton);
  // Only undivided animation (frame clips, particles) runs on the scaled tween clock;
  // battle tweens divide their durations by the game speed and run unscaled.
  hub().set_tween_clock_speed(speed);
}

// --- small routes ------------------------------------------------------------------

bool controller_abstract::is_battle_mode() const {
  auto* brain = stage_ ? stage_->brain_abstract() : nullptr;
  return brain && brain->is_battle_mode();
}

void controller_abstract::onTutorialStateChange(const json& in_data) {
  if (!util_tuto_) return;
  // A missing type is sent as -1 and missing additional info as a null JSON value.
  util_tuto_->state_change(static_cast<int>(num(in_data, "type", -1)), in_data.value("additional_info", json()), this);
}

void controller_abstract::onAllReservedUnitLoaded(int in_side) {
  // Only side 2 counts; the other side's report is ignored, and the loaded flag stays as it was.
  if (in_side != 2 || !stage_) return;
  auto* data = stage_->game_data_abstract();
  if (!data) return;
  data->set_is_loaded_all_units(true);
  // The clean-up of unused atlases and armature data happens in act 1 only, after the units have
  // loaded, so that what they use is already known to be in use.
  if (data->act() == 1) {
    common_lib::file_loader::texture_atlas::texture_atlas_loader::getInstance().clear_unused_items();
    if (auto* loader = stage_->asset_loader()) loader->remove_unused_db();
  }
  // The timer belongs to timeout_obj_, which clear() cancels, so the captured this is not called
  // after the controller is cleared.
  if (timeout_obj_)
    timeout_obj_->set_timeout([this] { process_after_all_reserved_unit_loaded(); }, ALL_LOADED_DELAY_MS);
}

// --- public small operations -------------------------------------------------------

bool controller_abstract::set_fps(int in_fps) {
  auto cs = character_scene();
  return cs && cs->set_fps(in_fps);
}

// False means either that the stage has no gauge or that the gauge itself refused; the caller
// cannot tell the two apart. hide_boss_gauge() and reset_skill_obj() answer in the same way.
bool controller_abstract::show_boss_gauge() {
  auto* gauge = stage_ ? stage_->boss_gauge() : nullptr;
  return gauge && gauge->show();
}

bool controller_abstract::hide_boss_gauge() {
  auto* gauge = stage_ ? stage_->boss_gauge() : nullptr;
  return gauge && gauge->hide();
}

bool controller_abstract::reset_skill_obj() {
  auto* list = stage_ ? stage_->skill_obj() : nullptr;
  return list && list->reset();
}

// The three intro checks are false without a tutorial helper, so a battle kind that makes none
// simply goes on.
bool controller_abstract::check_tuto_start_intro() {
  return util_tuto_ && stage_ && util_tuto_->check_start_intro(stage_);
}

bool controller_abstract::check_tuto_start_intro_when_act2() {
  return util_tuto_ && stage_ && util_tuto_->check_start_intro_when_act2(stage_);
}

bool controller_abstract::check_tuto_start_before_battle() {
  return util_tuto_ && stage_ && util_tuto_->check_start_before_battle(stage_);
}

std::shared_ptr<scene::character_scene> controller_abstract::character_scene() const {
  return stage_ ? stage_->character_scene() : nullptr;
}

bool controller_abstract::clear() {
  // The order matters: listeners and timers end first, so nothing can call in while the helpers
  // are being released, and stage_ is dropped last because remove_event() needs it.
  remove_event();
  // Repeated because remove_event() returns early when add_event() has not run, yet
  // keep_listener() may have stored handles.
  listeners_.clear();
  if (timeout_obj_) timeout_obj_->clear_timeout();
  timeout_obj_.reset();
  clear_reward();
  util_tuto_.reset();
  util_camera_.reset();
  util_revival_.reset();
  util_revival_opponent_.reset();
  util_check_slime_exception_.reset();
  if (util_bg_manager_) util_bg_manager_->clear();
  util_bg_manager_.reset();
  if (util_reward_) util_reward_->clear();
  util_reward_.reset();
  // Renewing the token voids the callbacks guarded by it, such as the one enter_worldmap() leaves
  // with the curtain.
  life_token_.renew();
  stage_ = nullptr;
  return true;
}

// --- scenery, battle start ------------------------------------------------------------

bool controller_abstract::set_bg() {
  auto* list = stage_ ? stage_->bg() : nullptr;
  if (!util_bg_manager_ || !list) return false;
  // The list's answer is turned round: true here means that the list is not ready yet, and false
  // means that it is ready or that there is nothing to ask. set_field() follows the same rule.
  return !list->set_bg(util_bg_manager_->bg_type());
}

bool controller_abstract::set_field() {
  auto* list = stage_ ? stage_->field() : nullptr;
  if (!util_bg_manager_ || !list) return false;
  return !list->set_bg(util_bg_manager_->field_type());
}

// True means the battle can start now. False has two meanings: scenery is still loading, with the
// circle shown, or the run data, the manager or its refresh() failed, with no circle and no load
// to wait for.
bool controller_abstract::set_all_bg(int in_stage_level) {
  auto* data = stage_ ? stage_->game_data_abstract() : nullptr;
  if (!data || !util_bg_manager_) return false;
  if (!util_bg_manager_->refresh(in_stage_level, data->is_boss_stage())) return false;
  // A list waits the start only while it still has to load: one that answers "loading"
  // but holds nothing to load would never report, and the battle would wait for ever.
  bool wait = false;
  // Each list is asked in its own statement and only notes that it must wait, so they all begin
  // loading together instead of one after another.
  if (set_bg() && !is_loaded_bg()) wait = true;
  if (set_field() && !is_loaded_field()) wait = true;
  if (auto* deco = stage_->bg_deco(); deco && !deco->refresh(util_bg_manager_->bg_deco_type()) && !deco->is_loaded())
    wait = true;
  // Effects and particles are refreshed but not waited for; the battle may start before they are
  // ready.
  if (auto* effect = stage_->bg_effect()) effect->refresh(util_bg_manager_->bg_effect_type());
  // A negative type means no particles and must be caught before the cast, since -1 as a 32-bit
  // unsigned number would be 4294967295.
  if (auto* particles = stage_->bg_particle(); particles && util_bg_manager_->bg_particle_type() >= 0)
    particles->refresh(static_cast<unsigned>(util_bg_manager_->bg_particle_type()));
  if (!wait) return true;
  loading::loading_manager::getInstance().show_circle();
  return false;
}

bool controller_abstract::check_enable_start(int in_stage_level) { return set_all_bg(in_stage_level); }

bool controller_abstract::is_loaded_bg() const {
  // No stage counts as not loaded, while a stage without this list counts as loaded. The deco and
  // field versions do the same.
  if (!stage_) return false;
  auto* list = stage_->bg();
  return !list || list->is_loaded();
}

bool controller_abstract::is_loaded_bg_deco() const {
  if (!stage_) return false;
  auto* list = stage_->bg_deco();
  return !list || list->is_loaded();
}

bool controller_abstract::is_loaded_field() const {
  if (!stage_) return false;
  auto* list = stage_->field();
  return !list || list->is_loaded();
}

bool controller_abstract::check_complete_load_bg() {
  if (!timeout_obj_) return false;
  // Called for each list that reports, and only the last one gets past this line. If the
  // background finishes while the field is loading the result is false; the field's own report
  // then starts the battle.
  if (!is_loaded_bg() || !is_loaded_bg_deco() || !is_loaded_field()) return false;
  loading::loading_manager::getInstance().hide_circle();
  // start_game() goes through set_all_bg() again, which now finds the lists loaded. It gets false
  // because the first attempt has already dealt with hiding the stage.
  timeout_obj_->set_timeout([this] { start_game(false); }, START_DELAY_MS);
  return true;
}

bool controller_abstract::start_game(bool in_need_hide) {
  auto* data = stage_ ? stage_->game_data_abstract() : nullptr;
  if (!data) return false;
  // When this fails nothing has been reset or started yet, so the whole method can be run again
  // after the load.
  if (!check_enable_start(data->stage_level())) {
    if (in_need_hide) stage_->hide_internal();
    return false;
  }
  auto& loading = loading::loading_manager::getInstance();
  loading.hide_circle();
  loading.hide_curtain();
  auto* brain = stage_->brain_abstract();
  if (!brain) return false;
  const auto stage_id = common_lib::stage::stage_manager::getInstance().current_stage_id();
  // The infinity tower skips both resets and keeps its scene and stage contents as they are; the
  // character info below is reset for every stage.
  if (stage_id != common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER) {
    if (auto cs = character_scene()) cs->reset_before_start();
    stage_->reset();
  }
  if (auto* bar = stage_->character_info()) bar->reset();
  logic::services::buff_dolls().start_timer();
  // Both steps reach only process-wide managers, so plain timers may run them.
  auto& loop = platform::event_loop::getInstance();
  // Levelling up waits one frame and the stat popup below waits two, so the popup opens after the
  // level-ups.
  loop.set_timeout([] { obj::unit::unit_manager::getInstance().level_up_auto(); },
                   logic::battle::battle_manager::FRAME_MS);
  auto& tutorial = logic::services::tutorial();
  // While tutorial 1 or 31 is playing the stat popup is neither shown nor hidden. Otherwise a PvP
  // dungeon hides it at once and the other stages open it.
  if (!tutorial.is_playing(1) && !tutorial.is_playing(31)) {
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    if (common_lib::stage::stage_manager::is_dungeon_pvp(static_cast<int>(stage_id)))
      popups.hide(common_lib::popup::popup_enums::POPUP_STAT);
    else
      loop.set_timeout(
          [] { ui::popup::gpu::popup_manager::getInstance().show(common_lib::popup::popup_enums::POPUP_STAT); },
          2 * logic::battle::battle_manager::FRAME_MS);
  }
  // The state is changed before the stage is shown, so the stage appears with its start state
  // already entered. A brain refuses the change when it is already in that state, and the stage is
  // then not shown from here.
  if (!brain->set_start_game_state()) return false;
  stage_->show_internal();
  return true;
}

bool controller_abstract::reset() {
  // Goes through set_is_pause() rather than writing the flag, so the doll timer and a visible
  // speed icon start again too.
  set_is_pause(false);
  set_fps(24);
  // Recomputes the speed from the settings and the brain's mode, which removes the slow motion
  // once the run data no longer says the game is ending.
  onRefreshSpeed();
  if (util_check_slime_exception_) util_check_slime_exception_->reset();
  return true;
}

bool controller_abstract::update_land(double in_elapsed_s, bool in_force) {
  if (!util_camera_ || !stage_) return false;
  return util_camera_->update(stage_, in_elapsed_s, in_force);
}

bool controller_abstract::move_land(double in_dx) {
  auto* list = stage_ ? stage_->field() : nullptr;
  return list && list->move(in_dx);
}

bool controller_abstract::reset_camera() {
  if (!util_camera_) return false;
  util_camera_->reset();
  return true;
}

// --- saving and leaving ---------------------------------------------------------------

bool controller_abstract::save_basic_info() {
  // The elapsed time is taken off the buffs first and the user data is saved last, after the steps
  // that may change it.
  logic::services::buff_dolls().sub_remain_time();
  if (auto* icon = stage_ ? stage_->game_speed_buff() : nullptr; icon && icon->visible()) icon->save();
  auto& monsters = obj::monster::logic::info::monster_info_manager::getInstance();
  monsters.save();
  monsters.add_mission();
  logic::user::user_data::getInstance().save();
  return true;
}

bool controller_abstract::enter_worldmap() {
  if (!stage_ || !stage_->brain_abstract()) return false;
  // Going idle first takes the brain out of battle mode, so bullets stop being made and landing
  // while the curtain closes. Touch is switched off and progress saved before the curtain, because
  // the stage change happens later, in its callback.
  stage_->brain_abstract()->set_idle_state();
  stage_->set_touchable(false);
  save_basic_info();
  // The curtain outlives nothing it does not check: the battle may be torn down first.
  loading::loading_manager::getInstance().show_curtain(life_token_.guard([this] { enter_worldmap_internal(); }), 1, 0,
                                                       loading_img_path());
  return true;
}

void controller_abstract::enter_worldmap_internal() {
  // The loader is reset before the change of stage, so the battle's queue is not carried into the
  // world stage.
  common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
  common_lib::stage::stage_manager::getInstance().change_stage(common_lib::stage::stage_enum::ID_WORLD);
}

}  // namespace vesk::stages::ingame_abstract
