// What the unit shows: its model and animations, its hp and touch gauges, its buff marks,
// its fades, tints and brightness, and its facing.
#include <iterator>

#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_manager.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/deco/deco_scene.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/model/util_model.h"
#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/ui/ui_btm_scene.h"
#include "obj/unit/ui/ui_scene.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/trace.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"
#include "platform/display/touch.h"
#include "ui/effect/effect_bright.h"
#include "ui/effect/effect_tint.h"

namespace vesk::obj::unit {

namespace {
using cooltime::cooltime_enum;
}  // namespace

namespace {
// The hp gauge of a side, centred above the unit; refused without its textures.
bool make_hp_gauge(::vesk::obj::unit::ui::ui_scene* in_ui, double in_unit_height, const char* in_bar) {
  // Both the background and the bar are required, while the poison texture is passed on unchecked.
  // With a background 80 wide and 10 high over a unit 120 high, x is -40 and y is -(120 + 10 + 5)
  // = -135, so the gauge sits 5 px above the head.
  if (!in_ui) return false;
  auto& images = common_lib::image::image_manager::getInstance();
  const auto* atlas = common_lib::image::image_manager::TEXTURE_ATLAS_INGAME;
  auto bg = images.get_texture_from_atlas(atlas, "gauge/bg");
  auto bar = images.get_texture_from_atlas(atlas, in_bar);
  if (!bg || !bar) return false;
  return in_ui->init_hp_gauge(bg, bar, images.get_texture_from_atlas(atlas, "gauge/poison"), -(bg->width() * 0.5),
                              -(in_unit_height + bg->height() + 5));
}
}  // namespace

// A unit shown on a screen gets no field gauge. A failed build is not reported, because the result
// of make_hp_gauge is dropped here.
void unit::init_hp_gauge_my() {
  if (!is_for_ui_) make_hp_gauge(ui_.get(), height(), "gauge/type1");
}

void unit::init_hp_gauge_enemy() {
  if (!is_for_ui_) make_hp_gauge(ui_.get(), height(), "gauge/type2");
}

// The boss gauge is not part of ui_. It is asked for through the battle manager, which is why
// refresh_hp_gauge_using_hp also sends a boss's hp there and show_hp_gauge refuses a boss.
void unit::init_hp_gauge_boss() {
  logic::battle::battle_manager::getInstance().dispatch_init_boss_gauge(shared_unit());
}

void unit::hp_gauge_state_alpha() {
  if (ui_) ui_->hp_gauge_state_alpha();
}

void unit::hp_gauge_state_normal() {
  if (ui_) ui_->hp_gauge_state_normal();
}

// Uses the same offsets as the hp gauge, so both take the same place above the head. False means
// nothing was built: a unit for a screen, no ui_, or no background texture.
bool unit::init_touch_gauge() {
  if (is_for_ui_ || !ui_) return false;
  auto bg = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "gauge/bg");
  if (!bg) return false;
  return ui_->init_touch_gauge(bg, -(bg->width() * 0.5), -(height() + bg->height() + 5));
}

bool unit::show_touch_gauge() { return ui_ && ui_->show_touch_gauge(); }

bool unit::hide_touch_gauge() { return ui_ && ui_->hide_touch_gauge(); }

// The handle kept in touch_listener_ keeps the callback registered, and the callback uses this
// directly, so the handle must not outlive the unit. remove_touch_event ends the listening by
// dropping it.
bool unit::add_touch_event() {
  touch_listener_ =
      platform::listen(*this, platform::display_events::TOUCH, [this](const platform::common_event& in_e) {
        // The image is looked up at the time of the touch, so the listener may be added before
        // make_touch_img has run. Until then, and while the unit is hidden, touches are ignored.
        if (!visible() || !img_touch_) return;
        // Reacting to the began phase alone gives one EVENT_TOUCH_UNIT per press, with none for
        // moving or lifting the finger.
        if (!platform::get_touch(in_e, img_touch_.get(), platform::touch_phase::began)) return;
        logic::game::game_manager::getInstance().dispatch_event(EVENT_TOUCH_UNIT, shared_unit());
      });
  return true;
}

bool unit::remove_touch_event() {
  touch_listener_.reset();
  return true;
}

bool unit::make_touch_img() {
  // A second call keeps the first image and returns false, so a size that changed later does not
  // reach the touch area.
  if (img_touch_) return false;
  // A fresh copy of the embedded white picture, owned (and freed) with the image.
  auto tex = common_lib::image::image_manager::getInstance().get_texture("bg_white", false);
  if (!tex) return false;
  const double w = width();
  const double h = height();
  // At least 100 px wide, centred on the foot point.
  const double f = (w > 0 && w < 100) ? 100 / w : 1;
  img_touch_ = platform::image::create(tex);
  // A unit 40 wide gets f = 2.5 and an image 100 wide, one 160 wide keeps 160, and a width of zero
  // or less falls back to 100.
  img_touch_->set_width(static_cast<float>(w > 0 ? w * f : 100));
  img_touch_->set_height(static_cast<float>(h));
  // Read after set_width, so the offset uses the widened size: 100 wide gives x = -50. With y = -h
  // the area reaches from the foot point up to the head.
  img_touch_->set_position(static_cast<float>(-(img_touch_->width() * 0.5)), static_cast<float>(-h));
  // The picture is there for get_touch to test against, not to be seen, so it is transparent yet
  // touchable.
  img_touch_->set_alpha(0);
  img_touch_->set_touchable(true);
  add_child(img_touch_);
  return true;
}

bool unit::init_stone() { return deco_scene_ && deco_scene_->init_stone(); }

bool unit::clear_stone() { return deco_scene_ && deco_scene_->clear_stone(); }

// The old gauge is cleared before the new one is built, which lets a unit that changed sides get
// the other side's bar. True is returned even when there is no ui_.
bool unit::re_init_hp_gauge() {
  if (ui_) ui_->clear_hp_gauge();
  init_hp_gauge();
  return true;
}

bool unit::refresh_hp_gauge_pos() { return ui_ && ui_->refresh_hp_gauge_pos(); }

// A boss is refused because its gauge is drawn through the battle manager. hide_hp_gauge has no
// such test.
bool unit::show_hp_gauge() { return !is_boss() && ui_ && ui_->show_hp_gauge(); }

bool unit::hide_hp_gauge() { return ui_ && ui_->hide_hp_gauge(); }

bool unit::set_normal_hp_gauge() { return ui_ && ui_->set_normal_hp_gauge(); }

bool unit::set_poison_hp_gauge() { return ui_ && ui_->set_poison_hp_gauge(); }

bool unit::show_bubble_msg(int in_type) { return !is_dead() && ui_ && ui_->show_bubble_msg(in_type); }

bool unit::print_stat() {
  if (!conf::is_debug() || !stat()) return false;
  const auto* st = stat();
  platform::trace(
      TAG, "name : " + name() + ", team : " + (team_ == unit_enum::TEAM_MY ? "my team" : "enemy team") +
               ", lv : " + std::to_string(lv()) + ", reinforcement lv : " + std::to_string(reinforcement_lv()) +
               ", transcedence lv : " + std::to_string(transcedence_lv()) + ", star : " + std::to_string(star()));
  // Per stat: the final value, the value before buffs, what the buffs add, the summed
  // buff ratios (the infinity dungeon's revise apart) and, for both attacks, the origin
  // with the infinity dungeon's addition.
  struct row {
    const char* label;
    double value;
    double origin;
  };
  // The position of a row is also the stat id handed to get_buff_ratio_total and
  // get_buff_ratio_revise below. The rows must therefore keep the order of the stat indexes; a row
  // put in the middle would pair later labels with the wrong ratios.
  const row rows[] = {{"attack", st->attack(), st->origin_attack()},
                      {"defence", st->defence(), st->origin_defence()},
                      {"skill attack", st->skill_attack(), st->origin_skill_attack()},
                      {"skill defence", st->skill_defence(), st->origin_skill_defence()},
                      {"hp", st->hp(), st->origin_hp()},
                      {"attack speed", st->attack_speed(), st->origin_attack_speed()},
                      {"critical ratio", st->critical_ratio(), st->origin_critical_ratio()},
                      {"critical prob", st->critical_prob(), st->origin_critical_prob()},
                      {"dodge prob", st->dodge_prob(), st->origin_dodge_prob()},
                      {"move speed", st->move_speed(), st->origin_move_speed()},
                      {"range", st->range(), st->origin_range()}};
  for (int32_t id = 0; id < static_cast<int32_t>(std::size(rows)); ++id) {
    const row& r = rows[id];
    // The diff is what the buffs add: a value of 120 over an origin of 100 prints 20, and a debuff
    // prints a negative number.
    std::string line = std::string(r.label) + " : " + std::to_string(r.value) +
                       ", origin : " + std::to_string(r.origin) + ", diff : " + std::to_string(r.value - r.origin) +
                       ", buff ratio : " + std::to_string(st->get_buff_ratio_total(id)) +
                       ", revise ratio : " + std::to_string(st->get_buff_ratio_revise(id));
    if (id == stat::stat_enum::INDEX_ATTACK)
      line += ", origin add infinity : " + std::to_string(st->origin_attack_add_infinity());
    if (id == stat::stat_enum::INDEX_SKILL_ATTACK)
      line += ", origin add infinity : " + std::to_string(st->origin_skill_attack_add_infinity());
    platform::trace(TAG, line);
  }
  return true;
}

// The brain and the ui must agree on the size, so both are required up front; if one is missing,
// neither is changed.
bool unit::set_rect(double in_width, double in_height) {
  if (!brain_ || !ui_) return false;
  brain_->set_rect(in_width, in_height);
  ui_->set_unit_width(in_width);
  ui_->set_unit_height(in_height);
  return true;
}

// When util_model_ exists, the reset goes through it instead of straight to the model. The scale
// step may fail for want of data without changing the result.
bool unit::reset_model(bool in_need_reset_scale) {
  if (!model_) return false;
  if (util_model_) {
    util_model_->reset(model_.get());
  } else {
    model_->reset();
  }
  if (in_need_reset_scale) reset_model_scale();
  return true;
}

// My team faces right and the other side left. As set_dir refuses a direction already held, false
// here can simply mean that the unit faced the right way.
bool unit::reset_dir() { return set_dir(team_ == unit_enum::TEAM_MY ? unit_enum::DIR_RIGHT : unit_enum::DIR_LEFT); }

// The scale depends on both the direction the model was drawn in and the one the unit faces, so it
// needs data() as well as the model.
bool unit::reset_model_scale() {
  if (!model_ || !data()) return false;
  return model_->reset_scale(data()->default_dir(), data()->target_dir());
}

bool unit::show(bool in_use_tween) {
  if (in_use_tween) {
    // A hidden unit fades in from 0. A visible one, perhaps halfway through a hide, goes on from
    // its present alpha without a jump.
    if (!visible()) set_alpha(0);
    // A hide still running must go first: its completion would make the unit invisible again after
    // this show.
    kill_tween();
    // Battle visuals: the duration is scaled once, then runs on the unscaled clock.
    platform::juggler::real_time()
        .tween_to(shared_from_this(), logic::battle::battle_manager::getInstance().game_speed_divide(1))
        ->fade_to(show_alpha());
  } else {
    set_alpha(static_cast<float>(show_alpha()));
  }
  // Set after the alpha, so a unit that fades in does not appear at its old alpha first.
  set_visible(true);
  ani_after_show();
  return true;
}

// With the tween, the unit stays visible() until the fade ends, so true means the hide has begun,
// not that it is finished. An already hidden unit returns false.
bool unit::hide(bool in_use_tween) {
  if (!visible()) return false;
  if (!in_use_tween) {
    set_visible(false);
    stop();
    return true;
  }
  kill_tween();
  std::weak_ptr<unit> weak = weak_unit();
  platform::juggler::real_time()
      .tween_to(shared_from_this(), logic::battle::battle_manager::getInstance().game_speed_divide(1))
      ->fade_to(0)
      .on_complete([weak]() {
        // The unit may have been disposed or freed before the fade ends, so the callback holds a
        // weak pointer and checks both before touching it.
        if (auto u = weak.lock(); u && !u->is_disposed()) {
          u->set_visible(false);
          u->stop();
        }
      });
  return true;
}

bool unit::ani_after_show() { return ani_idle(); }

// Takes every tween of this unit off the real-time juggler, not just the fades of show and hide.
// Tweens on the model are separate, and clear_model stops those through the model.
bool unit::kill_tween() {
  platform::juggler::real_time().remove_tweens(weak_from_this());
  return true;
}

::vesk::ui::effect::effect_tint* unit::effect_tint() {
  // Made on first use and bound to the model of that moment. Null comes back when there is no
  // effect yet and no model to make one for, which the callers below turn into false.
  if (!effect_tint_ && model_) effect_tint_ = std::make_unique<::vesk::ui::effect::effect_tint>(model_);
  return effect_tint_.get();
}

::vesk::ui::effect::effect_bright* unit::effect_bright() {
  if (!effect_bright_ && model_) effect_bright_ = std::make_unique<::vesk::ui::effect::effect_bright>(model_);
  return effect_bright_.get();
}

// Each effect is disposed before its pointer is dropped. clear_model calls this while the model
// still exists.
void unit::clear_effects() {
  if (effect_tint_) effect_tint_->dispose();
  effect_tint_.reset();
  clear_effect_bright();
}

bool unit::set_tint(unsigned in_color, double in_value) {
  auto* tint = effect_tint();
  return tint && tint->reset(in_color, in_value);
}

bool unit::ani_tint(unsigned in_color, double in_duration, double in_value, bool in_is_force, bool in_is_restore,
                    bool in_is_reset_after) {
  auto* tint = effect_tint();
  return tint && tint->play(in_color, in_duration, in_value, in_is_force, in_is_restore, in_is_reset_after);
}

bool unit::set_bright(double in_value) {
  auto* bright = effect_bright();
  return bright && bright->reset(in_value);
}

bool unit::ani_bright(double in_duration, double in_value, bool in_is_force, bool in_is_restore) {
  auto* bright = effect_bright();
  return bright && bright->play(in_duration, in_value, in_is_force, in_is_restore);
}

// Tests the member rather than calling effect_bright(), which would build an effect just to throw
// it away.
bool unit::clear_effect_bright() {
  if (!effect_bright_) return false;
  effect_bright_->dispose();
  effect_bright_.reset();
  return true;
}

bool unit::clear_model(bool in_remove_from_cache) {
  if (!model_) return false;
  // The colour effects belong to this model; a later model gets its own.
  clear_effects();
  // The listeners and tweens go before the model is cleared and detached, so neither acts on a
  // model being taken apart. The pointer is released last because each step above needs it, and a
  // second call then returns false.
  remove_model_event();
  model_->kill_tween();
  model_->clear(in_remove_from_cache);
  model_->remove_from_parent(true);
  model_.reset();
  return true;
}

bool unit::refresh_hp_gauge() {
  if (!data()) return false;
  return refresh_hp_gauge_using_hp(data()->hp(), data()->max_hp());
}

// The hp may reach two places. In the enemy_stand camera mode a monster's hp is also sent to the
// battle manager; after that a boss updates the boss gauge and any other unit its own. Without ui_
// nothing is sent, even for a boss.
bool unit::refresh_hp_gauge_using_hp(double in_hp, double in_max_hp) {
  if (!ui_) return false;
  auto& battle = logic::battle::battle_manager::getInstance();
  if (unit_type() == unit_enum::UNIT_TYPE_MONSTER &&
      common_lib::stage::stage_manager::getInstance().current_camera_mode() ==
          common_lib::stage::stage_camera_mode::enemy_stand) {
    battle.dispatch_refresh_hp_gauge(id_, in_hp, in_max_hp);
  }
  if (is_boss()) return battle.dispatch_refresh_boss_gauge(id_, in_hp, in_max_hp);
  return ui_->refresh_hp_gauge(in_hp, in_max_hp);
}

// The facing is kept in data() and the model follows it. True means the stored direction changed,
// even with no model to turn; reset_model_scale can apply the stored value later.
bool unit::set_dir(int in_dir) {
  if (!data() || data()->target_dir() == in_dir) return false;
  data()->set_target_dir(in_dir);
  set_model_dir(data()->default_dir(), in_dir);
  return true;
}

bool unit::set_model_dir(int in_default_dir, int in_dir) { return model_ && model_->set_dir(in_default_dir, in_dir); }

// Moves the model inside the unit through util_model_, and is refused while is_flat_ing() holds.
bool unit::model_move(double in_x, double in_y, double in_duration, int in_after_move_kind, bool in_is_force) {
  if (!util_model_ || is_flat_ing()) return false;
  return util_model_->move(model_, in_x, in_y, in_duration, in_after_move_kind, in_is_force);
}

bool unit::model_scale_y_ani(double in_value, double in_duration) {
  return model_ && model_->scale_y_ani(in_value, in_duration);
}

bool unit::set_loop_skill_point(bool in_is_loop) { return model_ && model_->set_loop_skill_point(in_is_loop); }

// The alpha is set on the model, not on the unit, so the gauges keep theirs and the fades of show
// and hide work on a separate value. Units that are never faded return false and hold their motion
// instead, see is_clocking_and_no_motion.
bool unit::clocking() {
  if (!model_ || is_never_faded_by_clocking()) return false;
  model_->set_alpha(0.3f);
  return true;
}

// The cooltime is removed even without a model, so the clocking does not stay on record once it
// has been ended.
bool unit::unclocking() {
  if (model_) model_->set_alpha(1);
  remove_cooltime(cooltime_enum::TYPE_BUFF_CLOCKING);
  return true;
}

// True for a unit that clocking cannot fade while it is clocked. Idle, walk, run, ready and attack
// start are refused meanwhile; hurt, dead, skill and the motions below do not ask.
bool unit::is_clocking_and_no_motion() const { return is_never_faded_by_clocking() && is_clocking(); }

bool unit::ani_idle() { return model_ && !is_clocking_and_no_motion() && model_->ani_idle(); }

// When the model refuses the walk, idle is played instead, so true can mean either motion. ani_run
// falls back the same way.
bool unit::ani_walk() {
  if (!model_ || is_clocking_and_no_motion()) return false;
  return model_->ani_walk() || ani_idle();
}

bool unit::ani_run() {
  if (!model_ || is_clocking_and_no_motion()) return false;
  return model_->ani_run() || ani_idle();
}

bool unit::ani_ready() { return model_ && !is_clocking_and_no_motion() && model_->ani_ready(); }

bool unit::ani_attack_start() { return model_ && !is_clocking_and_no_motion() && model_->ani_attack_start(); }

// The tutorial flag is set first and stays set even if the motion is refused.
bool unit::ani_attack_start_tuto() {
  is_tuto_ing_ = true;
  return ani_attack_start();
}

// Unlike ani_attack_start_tuto, this goes straight to the model and so is not held back by
// clocking.
bool unit::ani_skill_tuto() {
  is_tuto_ing_ = true;
  return model_ && model_->ani_skill();
}

// A dead unit is refused, so a late hit does not replace its death motion.
bool unit::ani_hurt() { return !is_dead() && model_ && model_->ani_hurt(); }

bool unit::ani_dead() { return model_ && model_->ani_dead(); }

bool unit::ani_defence_ready() { return model_ && model_->ani_defence_ready(); }

bool unit::ani_equip() { return model_ && model_->ani_equip(); }

bool unit::ani_using_name(const std::string& in_name) { return model_ && model_->start_ani(in_name); }

bool unit::set_fps(double in_fps) { return model_ && model_->set_fps(in_fps); }

bool unit::stop() { return model_ && model_->stop(); }

std::shared_ptr<platform::display_object> unit::buff_get(int in_buff_type) const {
  return ui_ ? ui_->buff_get(in_buff_type) : nullptr;
}

// Both scenes are checked before anything is shown, and the circle under the unit appears only
// once the mark itself was accepted.
bool unit::buff_show(int in_buff_type) {
  if (!ui_ || !ui_btm_ || !ui_->buff_show(in_buff_type)) return false;
  ui_btm_->magic_circle_show(width());
  return true;
}

bool unit::buff_hide(int in_buff_type) { return ui_ && ui_->buff_hide(in_buff_type); }

bool unit::buff_shield_hurt() { return ui_ && ui_->buff_shield_hurt(); }

}  // namespace vesk::obj::unit
