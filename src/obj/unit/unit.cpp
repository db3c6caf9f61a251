#include "obj/unit/unit.h"

#include <cmath>
#include <iterator>

#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/converter/buff/converter_cooltime_buff_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/equipment_sub/ui/equipment_sub_list.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/attack/unit_attack_abstract.h"
#include "obj/unit/cooltime/cooltime.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/deco/deco_scene.h"
#include "obj/unit/info/unit_equipment_info.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/model/unit_model_db.h"
#include "obj/unit/model/unit_model_sprite.h"
#include "obj/unit/model/util_model.h"
#include "obj/unit/skill/skill_obj_parts.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_buff.h"
#include "obj/unit/stat/util/util_buff_restore.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/ui/ui_btm_scene.h"
#include "obj/unit/ui/ui_scene.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/util_ability.h"
#include "obj/unit/util/util_attack.h"
#include "obj/unit/util/util_skill.h"
#include "obj/unit/util/util_unit.h"
#include "platform/core/trace.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"
#include "platform/display/touch.h"
#include "ui/effect/effect_bright.h"
#include "ui/effect/effect_tint.h"
#include "ui/util/gpu/util.h"

namespace vesk::obj::unit {

namespace {
using cooltime::cooltime_enum;
constexpr double HP_GAUGE_NORMAL_SEC = 3;
constexpr double POS_Y_CHANGE_SEC = 10;
constexpr int SKILL_INDEX_MAKE_PET = 78;
constexpr int SKILL_INDEX_MAKE_BOSS = 79;
constexpr int ABILITY_SKILL_COOLTIME_REDUCE = 6;
constexpr double MIN_SKILL_COOLTIME = 2;
}  // namespace

unit::unit(int in_id, int in_index, int in_team, int in_make_type, int in_maker_id, double in_live_duration,
           bool in_is_for_ui)
    : id_(in_id),
      index_(in_index),
      team_(in_team),
      make_type_(in_make_type),
      maker_id_(in_maker_id),
      live_duration_(in_live_duration),
      is_for_ui_(in_is_for_ui) {
  added_to_stage_listener_ = add_event_listener(platform::display_events::ADDED_TO_STAGE,
                                                [this](const platform::common_event&) { on_added_to_stage(); });
}

unit::~unit() {
  // The brain's states call back into the unit while they close: let them do so while
  // every part of the unit still exists.
  if (brain_) brain_->clear();
  brain_.reset();
}

void unit::on_added_to_stage() {
  remove_event_listener(added_to_stage_listener_);
  added_to_stage_listener_ = 0;
  init();
}

// ---- Life cycle ----

bool unit::init() {
  if (did_init_) return false;
  ui_btm_ = ::vesk::obj::unit::ui::ui_btm_scene::create();
  add_child(ui_btm_);
  deco_scene_ = deco::deco_scene::create();
  add_child(deco_scene_);
  ui_ = ::vesk::obj::unit::ui::ui_scene::create();
  ui_->set_unit_width(width());
  ui_->set_unit_height(height());
  ui_dispose_listener_ =
      platform::listen(*ui_, ::vesk::obj::unit::ui::ui_scene::EVENT_DISPOSE, [this](const platform::common_event&) {
        // The last buff mark went away: the magic circle under the unit goes too.
        if (ui_ && ui_btm_ && ui_->buff_count() == 0) ui_btm_->magic_circle_hide();
      });
  add_child(ui_);
  util_model_ = std::make_shared<::vesk::obj::unit::model::util_model>(weak_from_this());
  // The model, when a kind made one before the base init, sits at child position 1.
  add_model();
  if (auto self = shared_unit()) {
    equipment_sub_list_ = ::vesk::obj::equipment_sub::ui::equipment_sub_list::create(self);
    add_child(equipment_sub_list_);
  }
  did_init_ = true;
  return true;
}

void unit::init_brain(const std::string& in_name, int in_name_sub_type) {
  brain_ = std::make_unique<::vesk::obj::unit::state::brain_abstract>(this, in_name, in_name_sub_type, team_);
  brain_->init();
}

void unit::init_model(double in_origin_scale) {
  if (unit_manager::get_model_type(unit_type(), index_) == unit_enum::MODEL_TYPE_SPRITE) {
    model_ = ::vesk::obj::unit::model::unit_model_sprite::create(in_origin_scale, unit_type(), 24);
  } else {
    model_ = ::vesk::obj::unit::model::unit_model_db::create(in_origin_scale);
  }
}
bool unit::add_model() {
  if (!model_) return false;
  add_child_at(model_, 1);
  return true;
}

namespace {
// The hp gauge of a side, centred above the unit; refused without its textures.
bool make_hp_gauge(::vesk::obj::unit::ui::ui_scene* in_ui, double in_unit_height, const char* in_bar) {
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

void unit::init_hp_gauge_my() {
  if (!is_for_ui_) make_hp_gauge(ui_.get(), height(), "gauge/type1");
}
void unit::init_hp_gauge_enemy() {
  if (!is_for_ui_) make_hp_gauge(ui_.get(), height(), "gauge/type2");
}
void unit::init_hp_gauge_boss() {
  logic::battle::battle_manager::getInstance().dispatch_init_boss_gauge(shared_unit());
}
void unit::hp_gauge_state_alpha() {
  if (ui_) ui_->hp_gauge_state_alpha();
}
void unit::hp_gauge_state_normal() {
  if (ui_) ui_->hp_gauge_state_normal();
}
bool unit::init_touch_gauge() {
  if (is_for_ui_ || !ui_) return false;
  auto bg = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "gauge/bg");
  if (!bg) return false;
  return ui_->init_touch_gauge(bg, -(bg->width() * 0.5), -(height() + bg->height() + 5));
}
bool unit::show_touch_gauge() { return ui_ && ui_->show_touch_gauge(); }
bool unit::hide_touch_gauge() { return ui_ && ui_->hide_touch_gauge(); }
bool unit::add_touch_event() {
  touch_listener_ =
      platform::listen(*this, platform::display_events::TOUCH, [this](const platform::common_event& in_e) {
        if (!visible() || !img_touch_) return;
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
  if (img_touch_) return false;
  // A fresh copy of the embedded white picture, owned (and freed) with the image.
  auto tex = common_lib::image::image_manager::getInstance().get_texture("bg_white", false);
  if (!tex) return false;
  const double w = width();
  const double h = height();
  // At least 100 px wide, centred on the foot point.
  const double f = (w > 0 && w < 100) ? 100 / w : 1;
  img_touch_ = platform::image::create(tex);
  img_touch_->set_width(static_cast<float>(w > 0 ? w * f : 100));
  img_touch_->set_height(static_cast<float>(h));
  img_touch_->set_position(static_cast<float>(-(img_touch_->width() * 0.5)), static_cast<float>(-h));
  img_touch_->set_alpha(0);
  img_touch_->set_touchable(true);
  add_child(img_touch_);
  return true;
}
bool unit::init_stone() { return deco_scene_ && deco_scene_->init_stone(); }
bool unit::clear_stone() { return deco_scene_ && deco_scene_->clear_stone(); }
bool unit::set_equipment_sub_list_pos(double in_x, double in_y) {
  if (!equipment_sub_list_) return false;
  equipment_sub_list_->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  return true;
}
// The companions of the worn items: the list is emptied, then each worn item adds the
// companion its equipment record names (once).
bool unit::refresh_equipment_sub(const ::vesk::obj::unit::info::unit_equipment_info* in_info) {
  if (!equipment_sub_list_ || !in_info) return false;
  (void)equipment_sub_list_->reset();
  const auto parts = in_info->index_vec();
  if (parts.empty()) return false;
  for (int part : parts) {
    const int index = in_info->get_inventory_index(part);
    if (index >= 0) (void)refresh_equipment_sub_using_equipment_inventory_index(index);
  }
  return true;
}
// The item is looked up among the player's items for the player's side and among the
// opponent's copies otherwise.
bool unit::refresh_equipment_sub_using_equipment_inventory_index(int in_inventory_index) {
  if (in_inventory_index < 0 || !equipment_sub_list_) return false;
  const auto item = ::vesk::logic::services::equipment().get_owned_item(
      in_inventory_index, team_ == unit_enum::TEAM_MY ? unit_enum::TEAM_MY : unit_enum::TEAM_ENEMY);
  return item && equipment_sub_list_->add_item(item->equipment_index);
}
bool unit::clear_equipment_sub() {
  if (!equipment_sub_list_) return false;
  equipment_sub_list_ = platform::dispose(equipment_sub_list_);
  return true;
}
bool unit::re_init_hp_gauge() {
  if (ui_) ui_->clear_hp_gauge();
  init_hp_gauge();
  return true;
}
bool unit::refresh_hp_gauge_pos() { return ui_ && ui_->refresh_hp_gauge_pos(); }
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

bool unit::set_rect(double in_width, double in_height) {
  if (!brain_ || !ui_) return false;
  brain_->set_rect(in_width, in_height);
  ui_->set_unit_width(in_width);
  ui_->set_unit_height(in_height);
  return true;
}

bool unit::check_enable_attack_sky() const {
  const int type = attack_type();
  return type == unit_enum::ATTACK_TYPE_BOTH || type == unit_enum::ATTACK_TYPE_SKY;
}

bool unit::add_event() {
  if (did_add_event_) return false;
  add_touch_event();
  add_model_event();
  if (brain_) {
    // The brain relays its cooltime set's two events with the same payload.
    brain_listeners_.push_back(platform::listen(*brain_, cooltime::cooltime::EVENT_COOLTIME_END,
                                                [this](const platform::common_event& in_event) {
                                                  if (const auto* d = in_event.get<cooltime::cooltime::event_data>()) {
                                                    cooltime_end(d->type, d->id);
                                                  }
                                                }));
    brain_listeners_.push_back(platform::listen(*brain_, cooltime::cooltime::EVENT_COOLTIME_1SEC_PASSED,
                                                [this](const platform::common_event& in_event) {
                                                  if (const auto* d = in_event.get<cooltime::cooltime::event_data>()) {
                                                    cooltime_1sec_passed(d->type, static_cast<int>(d->remain_time));
                                                  }
                                                }));
  }
  did_add_event_ = true;
  return true;
}

bool unit::remove_event() {
  if (!did_add_event_) return false;
  remove_touch_event();
  remove_model_event();
  brain_listeners_.clear();
  did_add_event_ = false;
  return true;
}

bool unit::add_model_event() {
  if (!model_) return false;
  using handler = void (unit::*)(const platform::common_event&);
  const std::pair<const char*, handler> events[] = {
      {unit_enum::EVENT_LOADED_MODEL, &unit::onLoadedArmatureSet}, {unit_enum::EVENT_ATTACK, &unit::onAttack},
      {unit_enum::EVENT_ATTACK_ANI_END, &unit::onAttackAniEnd},    {unit_enum::EVENT_SKILL, &unit::onSkill},
      {unit_enum::EVENT_SKILL_ANI_END, &unit::onSkillAniEnd},      {unit_enum::EVENT_MOVE, &unit::onMove},
      {unit_enum::EVENT_DEAD_ANI_END, &unit::onDeadAniEnd},        {unit_enum::EVENT_HURT_ANI_END, &unit::onHurtAniEnd},
      {unit_enum::EVENT_SUICIDE_ANI_END, &unit::onSuicideAniEnd}};
  for (const auto& event : events) {
    const handler fn = event.second;
    model_listeners_.push_back(
        platform::listen(*model_, event.first, [this, fn](const platform::common_event& in_e) { (this->*fn)(in_e); }));
  }
  return true;
}
bool unit::remove_model_event() {
  model_listeners_.clear();
  return model_ != nullptr;
}

void unit::dispatch_loaded() { dispatch_event(platform::common_event(unit_enum::EVENT_LOADED, shared_unit())); }

bool unit::reset() {
  if (!data()) return false;
  is_tuto_ing_ = false;
  set_alpha(static_cast<float>(show_alpha()));
  kill_tween();
  clear_effect_bright();
  if (is_berserker_mode()) {
    ::vesk::obj::unit::util::util_ability::getInstance().berserker_mode_end(this, -1);
    remove_cooltime(cooltime_enum::TYPE_BUFF_BERSERKER_MODE);
  }
  if (brain_->reset_hp()) {
    refresh_hp_gauge();
    hp_gauge_state_alpha();
  }
  reset_cooltime();
  reset_equipment_sub_cooltime();
  reset_dir();
  reset_model(true);
  reset_buff();
  set_normal_hp_gauge();
  unclocking();
  data()->reset();
  if (live_duration_ > 0) add_cooltime(cooltime_enum::TYPE_LIVE, live_duration_, false, true, false, false);
  if (data()->pos_type_origin() == unit_enum::POS_TYPE_CHANGE) {
    data()->set_pos_type(unit_enum::POS_TYPE_SKY);
    add_cooltime(cooltime_enum::TYPE_POS_Y_CHANGE, POS_Y_CHANGE_SEC, false, true, false, false);
  }
  did_reset_ = true;
  return true;
}

bool unit::battle_start() {
  clear_effect_bright();
  reset_target();
  start_move();
  show_hp_gauge();
  return true;
}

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

bool unit::reset_dir() { return set_dir(team_ == unit_enum::TEAM_MY ? unit_enum::DIR_RIGHT : unit_enum::DIR_LEFT); }
bool unit::reset_model_scale() {
  if (!model_ || !data()) return false;
  return model_->reset_scale(data()->default_dir(), data()->target_dir());
}
bool unit::reset_unit_attack() { return unit_attack() && unit_attack()->reset(); }

bool unit::show(bool in_use_tween) {
  if (in_use_tween) {
    if (!visible()) set_alpha(0);
    kill_tween();
    // Battle visuals: the duration is scaled once, then runs on the unscaled clock.
    platform::juggler::real_time()
        .tween_to(shared_from_this(), logic::battle::battle_manager::getInstance().game_speed_divide(1))
        ->fade_to(show_alpha());
  } else {
    set_alpha(static_cast<float>(show_alpha()));
  }
  set_visible(true);
  ani_after_show();
  return true;
}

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
        if (auto u = weak.lock(); u && !u->is_disposed()) {
          u->set_visible(false);
          u->stop();
        }
      });
  return true;
}

bool unit::ani_after_show() { return ani_idle(); }
bool unit::kill_tween() {
  platform::juggler::real_time().remove_tweens(weak_from_this());
  return true;
}
::vesk::ui::effect::effect_tint* unit::effect_tint() {
  if (!effect_tint_ && model_) effect_tint_ = std::make_unique<::vesk::ui::effect::effect_tint>(model_);
  return effect_tint_.get();
}
::vesk::ui::effect::effect_bright* unit::effect_bright() {
  if (!effect_bright_ && model_) effect_bright_ = std::make_unique<::vesk::ui::effect::effect_bright>(model_);
  return effect_bright_.get();
}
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
  remove_model_event();
  model_->kill_tween();
  model_->clear(in_remove_from_cache);
  model_->remove_from_parent(true);
  model_.reset();
  return true;
}

void unit::dispose() {
  if (is_disposed()) return;
  kill_tween();
  remove_event();
  ui_btm_ = ::vesk::ui::util::gpu::util::clear_sprite(ui_btm_);
  deco_scene_ = ::vesk::ui::util::gpu::util::clear_sprite(deco_scene_);
  if (img_touch_) {
    img_touch_->remove_from_parent(true);
    img_touch_.reset();
  }
  util_model_.reset();
  clear_equipment_sub();
  ui_dispose_listener_.reset();
  ui_ = ::vesk::ui::util::gpu::util::clear_sprite(ui_);
  if (brain_) brain_->clear();
  brain_.reset();
  clear_model(true);
  clear_effects();
  // What is left are children other parts put on the unit (pooled battle effects, skill
  // pieces): their owners take them back, so they leave intact instead of being disposed.
  while (num_children() > 0) remove_child_at(num_children() - 1, false);
  id_ = -1;
  index_ = -1;
  team_ = 0;
  make_type_ = 0;
  maker_id_ = -1;
  live_duration_ = -1;
  is_tuto_ing_ = false;
  is_enable_attack_sky_ = false;
  is_for_ui_ = false;
  armature_name_.clear();
  did_init_ = false;
  did_reset_ = false;
  platform::display_object_container::dispose();
}

// ---- Actions ----

bool unit::update(double in_elapsed, bool in_need_update_cooltime) {
  if (!brain_) return false;
  const bool updated = brain_->update(in_elapsed, in_need_update_cooltime);
  // The companions' cooldowns run with the unit's own, and stand still while it is dead.
  if (in_need_update_cooltime && equipment_sub_list_ && !is_dead()) equipment_sub_list_->update_cooltime(in_elapsed);
  return updated;
}

bool unit::attack_force() {
  if (!data() || is_dead() || !brain_ || !brain_->is_action_enable_state()) return false;
  data()->set_is_attack_force(true);
  return brain_->change_state(data()->target_id() == -1 ? unit_enum::STATE_MOVE : unit_enum::STATE_ATTACK);
}

bool unit::attack(const std::shared_ptr<unit>& in_target) {
  return unit_attack() && unit_attack()->attack_ready(in_target);
}
bool unit::attack_state_end() { return false; }
bool unit::add_attack_cooltime() { return brain_ && brain_->add_attack_cooltime(); }
bool unit::do_after_attack() {
  // The attack effect one frame after the hit.
  ::vesk::obj::unit::util::util_attack::getInstance().make_attack_effect(this, 1);
  return true;
}

bool unit::set_state(int in_state_type, const void* in_must_be_current) {
  return brain_ && brain_->change_state(in_state_type, in_must_be_current);
}

bool unit::set_move() {
  if (!brain_ || is_dead() || is_hurt_ani_ing()) return false;
  if (is_stun_ing()) return set_stun();
  if (is_dazzle_ing()) return set_dazzle();
  if (!brain_->change_state(unit_enum::STATE_MOVE)) ani_idle();
  return true;
}
bool unit::start_move() { return set_move(); }
bool unit::set_idle() { return set_state(unit_enum::STATE_IDLE); }
bool unit::set_idle_cooltime() { return set_state(unit_enum::STATE_IDLE_COOLTIME); }
bool unit::set_stun() { return set_state(unit_enum::STATE_STUN); }
bool unit::set_dazzle() { return set_state(unit_enum::STATE_DAZZLE); }
bool unit::set_flat() {
  if (common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_expedition()) return false;
  return set_state(unit_enum::STATE_FLAT);
}
bool unit::set_flat_move() { return set_state(unit_enum::STATE_FLAT_MOVE); }
bool unit::set_tornado_attack() {
  did_use_skill_ = true;
  return set_state(unit_enum::STATE_TORNADO_ATTACK);
}
bool unit::set_hurt(bool in_is_force) {
  if (!brain_ || !is_hurt_enable() || is_stun_ing()) return false;
  if (!in_is_force) {
    const int s = brain_->current_state_type();
    if (s == unit_enum::STATE_USE_SKILL || s == unit_enum::STATE_FLAT_MOVE || s == unit_enum::STATE_TORNADO_ATTACK)
      return false;
  }
  return set_state(unit_enum::STATE_HURT);
}
bool unit::set_dead() {
  if (!brain_ || !is_dead()) return false;
  return set_state(unit_enum::STATE_DEAD);
}
bool unit::set_dead_ani() {
  if (!brain_ || !is_dead()) return false;
  return set_state(unit_enum::STATE_DEAD_ANI);
}

bool unit::do_after_hurt(const std::shared_ptr<unit>& in_attacker) {
  ::vesk::obj::unit::util::util_unit::getInstance().check_change_target(this, in_attacker);
  hp_gauge_state_normal();
  add_cooltime(cooltime_enum::TYPE_HP_GAUGE_NORMAL, HP_GAUGE_NORMAL_SEC, false, true, false, true);
  return true;
}

bool unit::dead(bool in_is_direct) {
  if (!brain_ || !brain_->dead()) return false;
  hide_hp_gauge();
  do_before_dead();
  if (is_dead()) {
    if (in_is_direct) {
      set_dead();
    } else {
      set_dead_ani();
    }
  }
  return true;
}

// The last step before death: a once-only revival (ability 28) brings the unit back.
bool unit::do_before_dead() { return ::vesk::obj::unit::util::util_ability::getInstance().use_revival(this); }
bool unit::revival(double, bool) { return false; }

bool unit::revival_hp(double in_hp_ratio) {
  if (in_hp_ratio <= 0 || !data()) return false;
  data()->set_hp(std::min(data()->max_hp() * in_hp_ratio, data()->max_hp()));
  show_hp_gauge();
  refresh_hp_gauge();
  return true;
}

bool unit::reset_after_revival() { return ability_data() != nullptr; }

bool unit::add_hp(double in_value) {
  if (in_value < 1 || !brain_ || is_dead() || is_max_hp()) return false;
  brain_->add_hp(in_value);
  return refresh_hp_gauge();
}

bool unit::sub_hp(double in_value) {
  if (in_value < 1 || !brain_) return false;
  return brain_->sub_hp(in_value);
}

bool unit::refresh_hp_gauge() {
  if (!data()) return false;
  return refresh_hp_gauge_using_hp(data()->hp(), data()->max_hp());
}

bool unit::refresh_hp_gauge_using_hp(double in_hp, double in_max_hp) {
  if (!ui_) return false;
  auto& battle = logic::battle::battle_manager::getInstance();
  constexpr unsigned STAGE_TIME_ATTACK = 33;
  if (unit_type() == unit_enum::UNIT_TYPE_MONSTER &&
      common_lib::stage::stage_manager::getInstance().current_stage_id() == STAGE_TIME_ATTACK) {
    battle.dispatch_refresh_hp_gauge(id_, in_hp, in_max_hp);
  }
  if (is_boss()) return battle.dispatch_refresh_boss_gauge(id_, in_hp, in_max_hp);
  return ui_->refresh_hp_gauge(in_hp, in_max_hp);
}

bool unit::add_deal(double in_value) { return in_value >= 1 && brain_ && brain_->add_deal(in_value); }

bool unit::set_dir(int in_dir) {
  if (!data() || data()->target_dir() == in_dir) return false;
  data()->set_target_dir(in_dir);
  set_model_dir(data()->default_dir(), in_dir);
  return true;
}
bool unit::set_model_dir(int in_default_dir, int in_dir) { return model_ && model_->set_dir(in_default_dir, in_dir); }
bool unit::model_move(double in_x, double in_y, double in_duration, int in_after_move_kind, bool in_is_force) {
  if (!util_model_ || is_flat_ing()) return false;
  return util_model_->move(model_, in_x, in_y, in_duration, in_after_move_kind, in_is_force);
}
bool unit::model_scale_y_ani(double in_value, double in_duration) {
  return model_ && model_->scale_y_ani(in_value, in_duration);
}
bool unit::set_loop_skill_point(bool in_is_loop) { return model_ && model_->set_loop_skill_point(in_is_loop); }

bool unit::move_home(double in_elapsed, bool in_is_move_x, bool in_is_move_y, bool in_is_change_dir) {
  if (in_elapsed == 0 || is_dead() || !data()) return false;
  if (in_is_move_x) {
    const double vx = data()->return_home_velocity_x();
    set_x(static_cast<float>(x() + vx * in_elapsed));
    if (in_is_change_dir) set_dir(vx > 0 ? unit_enum::DIR_RIGHT : unit_enum::DIR_LEFT);
  }
  if (in_is_move_y) set_y(static_cast<float>(y() + data()->return_home_velocity_y() * in_elapsed));
  return true;
}

bool unit::set_home_pos(double in_x, double in_y, bool in_is_force) {
  return data() && data()->set_home_pos(in_x, in_y, in_is_force);
}
bool unit::check_has_teleport() { return brain_ && brain_->check_has_teleport(); }

bool unit::clocking() {
  if (!model_ || is_never_faded_by_clocking()) return false;
  model_->set_alpha(0.3f);
  return true;
}
bool unit::unclocking() {
  if (model_) model_->set_alpha(1);
  remove_cooltime(cooltime_enum::TYPE_BUFF_CLOCKING);
  return true;
}
bool unit::is_clocking_and_no_motion() const { return is_never_faded_by_clocking() && is_clocking(); }

bool unit::reset_target() { return brain_ && brain_->reset_target(); }

bool unit::set_attack_target(const std::shared_ptr<unit>& in_target) {
  if (!in_target || !in_target->is_hurt_enable()) {
    reset_target();
    return false;
  }
  return brain_ && brain_->set_target_id(in_target->id());
}

bool unit::reset_opponent_target() {
  auto team = logic::battle::battle_manager::getInstance().get_opponent_team(team_);
  return team && team->reset_target();
}

int unit::team_for_find_target() const {
  // Dazzled in battle (buff mark 19): the unit attacks its own side.
  constexpr int BUFF_TYPE_SONATA_BATTLE = 19;
  if (!buff_get(BUFF_TYPE_SONATA_BATTLE)) return team_;
  if (team_ == unit_enum::TEAM_MY) return unit_enum::TEAM_ENEMY;
  if (team_ == unit_enum::TEAM_ENEMY) return unit_enum::TEAM_MY;
  return -1;
}

bool unit::ani_idle() { return model_ && !is_clocking_and_no_motion() && model_->ani_idle(); }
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
bool unit::ani_attack_start_tuto() {
  is_tuto_ing_ = true;
  return ani_attack_start();
}
bool unit::ani_skill_tuto() {
  is_tuto_ing_ = true;
  return model_ && model_->ani_skill();
}
bool unit::ani_hurt() { return !is_dead() && model_ && model_->ani_hurt(); }
bool unit::ani_dead() { return model_ && model_->ani_dead(); }
bool unit::ani_defence_ready() { return model_ && model_->ani_defence_ready(); }
bool unit::ani_equip() { return model_ && model_->ani_equip(); }
bool unit::ani_using_name(const std::string& in_name) { return model_ && model_->start_ani(in_name); }
bool unit::set_fps(double in_fps) { return model_ && model_->set_fps(in_fps); }
bool unit::stop() { return model_ && model_->stop(); }

void unit::onAttack(const platform::common_event& in_event) {
  if (is_for_ui_) return;
  if (is_tuto_ing_) {
    // A cast for a tutorial uses no skill: its hit moment moves the tutorial on.
    logic::services::tutorial().next_step(0, {});
    return;
  }
  if (!unit_attack()) return;
  const bool* drop = in_event.get<bool>();
  unit_attack()->attack_start(drop ? *drop : true, -1);
  do_after_attack();
}
void unit::onAttackAniEnd(const platform::common_event&) {
  if (is_tuto_ing_) {
    ani_idle();
    is_tuto_ing_ = false;
    return;
  }
  add_attack_cooltime();
  set_move();
}
void unit::onSkill(const platform::common_event&) {
  if (is_tuto_ing_) {
    // A cast for a tutorial uses no skill: its skill moment moves the tutorial on.
    logic::services::tutorial().next_step(0, {});
    return;
  }
  constexpr int SKILL_INDEX_TORNADO = 94;
  if (skill_index() == SKILL_INDEX_TORNADO) {
    set_tornado_attack();
  } else if (!use_skill()) {
    set_move();
  }
}
void unit::onSkillAniEnd(const platform::common_event&) {
  if (is_tuto_ing_) {
    ani_idle();
    is_tuto_ing_ = false;
    return;
  }
  set_move();
}
void unit::onMove(const platform::common_event&) { set_move(); }
void unit::onDeadAniEnd(const platform::common_event&) { set_dead(); }
void unit::onHurtAniEnd(const platform::common_event&) { set_move(); }
void unit::onSuicideAniEnd(const platform::common_event&) { dead(true); }

int unit::calc_atk(const std::shared_ptr<unit>& in_target) const {
  if (!in_target || !stat()) return 0;
  return static_cast<int>(stat()->attack());
}

// ---- Cooltimes, buffs and skills ----

int unit::add_cooltime(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique,
                       bool in_use_dispatch_1sec_passed, bool in_is_reset_force) {
  if (!brain_) return -1;
  return brain_->add_cooltime(in_type, in_duration, in_is_buff_type, in_is_unique, in_use_dispatch_1sec_passed,
                              in_is_reset_force);
}
bool unit::is_exist_cooltime(int in_type) const { return brain_ && brain_->is_exist_cooltime(in_type); }
double unit::get_remain_cooltime(int in_type) const { return brain_ ? brain_->get_remain_cooltime(in_type) : -1; }
bool unit::remove_cooltime(int in_type) { return brain_ && brain_->remove_cooltime(in_type); }
bool unit::update_cooltime(double in_elapsed, int in_type) {
  if (brain_) brain_->update_cooltime(in_elapsed, in_type);
  return true;
}
bool unit::update_cooltime_buff(double in_elapsed) { return brain_ && brain_->update_cooltime_buff(in_elapsed); }
bool unit::reset_cooltime() { return brain_ && brain_->reset_cooltime(); }
bool unit::reset_equipment_sub_cooltime() { return equipment_sub_list_ && equipment_sub_list_->reset_cooltime(); }

bool unit::cooltime_end(int in_type, int in_id) {
  switch (in_type) {
    case cooltime_enum::TYPE_POS_Y_CHANGE:
      // The lane changes whatever the move answers, and the next change is armed.
      ::vesk::obj::unit::util::util_unit::getInstance().pos_y_change_auto(this);
      add_cooltime(cooltime_enum::TYPE_POS_Y_CHANGE, POS_Y_CHANGE_SEC, false, true, false, false);
      return true;
    case cooltime_enum::TYPE_BUFF_BERSERKER_MODE:
      ::vesk::obj::unit::util::util_ability::getInstance().berserker_mode_end(this, in_id);
      return true;
    case cooltime_enum::TYPE_LIVE:
      dead(true);
      return true;
    case cooltime_enum::TYPE_HP_GAUGE_NORMAL:
      hp_gauge_state_alpha();
      return true;
    default:
      break;
  }
  // A periodic ability acts (and is armed again) before any buff of the type ends.
  if (::vesk::obj::unit::util::util_ability::getInstance().use_ability_when_cooltime_end(this, in_type)) return true;
  const int buff_type = logic::converter::buff::converter_cooltime_buff_manager::getInstance().get_buff_type(in_type);
  if (::vesk::obj::unit::stat::util::util_buff::is_dps_attack(buff_type)) hurt_using_buff_skill();
  if (buff_type != -1) buff_hide(buff_type);
  return restore_buff(buff_type, in_id);
}

bool unit::restore_buff(int in_buff_type, int in_id) {
  if (in_buff_type < 0) return false;
  return ::vesk::obj::unit::stat::util::util_buff_restore::getInstance().status_restore(this, in_buff_type, in_id);
}

bool unit::cooltime_1sec_passed(int in_type, int) {
  const int buff_type = logic::converter::buff::converter_cooltime_buff_manager::getInstance().get_buff_type(in_type);
  if (!::vesk::obj::unit::stat::util::util_buff::is_dps_attack(buff_type)) return false;
  hurt_using_buff_skill();
  return true;
}

bool unit::hurt_using_buff_skill() {
  if (is_dead() || !data() || data()->hurt_skill_dps_ratio() <= 0) return false;
  if (conf::is_debug()) {
    platform::trace(TAG, "hurt_using_buff_skill! name : " + name() +
                             ", buff type : " + std::to_string(data()->hurt_skill_dps_buff_type()) +
                             ", skill attack : " + std::to_string(data()->hurt_skill_dps_skill_attack()) +
                             ", skill attack origin : " + std::to_string(data()->hurt_skill_dps_skill_attack_origin()) +
                             ", ratio : " + std::to_string(data()->hurt_skill_dps_ratio()));
  }
  const auto* d = data();
  return ::vesk::obj::unit::stat::util::util_hurt::getInstance().hurt(
      this, nullptr, d->hurt_skill_dps_skill_attack(), d->hurt_skill_dps_skill_attack_origin(),
      unit_enum::DAMAGE_TYPE_SKILL_DPS, d->hurt_skill_dps_ratio() - 1, -1, d->hurt_skill_dps_buff_type(), false, 0, 0,
      false, 0, false, true, d->hurt_skill_dps_unit_type(), d->hurt_skill_dps_unit_index());
}

std::shared_ptr<platform::display_object> unit::buff_get(int in_buff_type) const {
  return ui_ ? ui_->buff_get(in_buff_type) : nullptr;
}
bool unit::buff_show(int in_buff_type) {
  if (!ui_ || !ui_btm_ || !ui_->buff_show(in_buff_type)) return false;
  ui_btm_->magic_circle_show(width());
  return true;
}
bool unit::buff_hide(int in_buff_type) { return ui_ && ui_->buff_hide(in_buff_type); }
bool unit::buff_shield_hurt() { return ui_ && ui_->buff_shield_hurt(); }

bool unit::recover_status(int in_buff_type) {
  if (in_buff_type < 0) return false;
  const int type =
      logic::converter::buff::converter_cooltime_buff_manager::getInstance().get_cooltime_type(in_buff_type);
  if (type < 0 || !brain_ || !brain_->cooltime()) return false;
  // Each timer's stat entries carry that timer's id: undo them one timer at a time.
  const std::vector<int> ids = brain_->cooltime()->item_ids(type);
  if (ids.empty() || !remove_cooltime(type)) return false;
  buff_hide(in_buff_type);
  for (int id : ids) restore_buff(in_buff_type, id);
  return true;
}

bool unit::reset_buff() {
  if (!brain_ || !ui_ || !stat()) return false;
  stat()->reset_buff(true, true);
  ui_->buff_reset();
  if (ui_btm_) ui_btm_->magic_circle_hide();
  return true;
}

bool unit::reset_buff_all() {
  unclocking();
  reset_buff();
  if (brain_) brain_->reset_buff_cooltime();
  // The berserker timer went with the buff timers without its end: restore its look here.
  ::vesk::obj::unit::util::util_ability::getInstance().berserker_mode_end(this, -1);
  return true;
}

double unit::get_cooltime_reduce_ratio() const {
  auto* abilities = ability_data();
  return abilities ? abilities->get_ratio(ABILITY_SKILL_COOLTIME_REDUCE) : 0;
}

int unit::skill_cooltime() const {
  if (!data()) return -1;
  const double base = data()->skill_cooltime();
  if (base <= 0) return -1;
  double result = base * (1 - get_cooltime_reduce_ratio()) - get_cooltime_reduce_sec();
  const int skill = skill_index();
  if (skill != SKILL_INDEX_MAKE_PET && skill != SKILL_INDEX_MAKE_BOSS && result < MIN_SKILL_COOLTIME) {
    result = MIN_SKILL_COOLTIME;
  }
  return static_cast<int>(std::trunc(result));
}

bool unit::add_skill_cooltime(double in_sec) {
  const double sec = in_sec == -1 ? skill_cooltime() : in_sec;
  if (sec <= 0) return false;
  const bool ticks = team_ == unit_enum::TEAM_MY && unit_type() == unit_enum::UNIT_TYPE_PET;
  return add_cooltime(cooltime_enum::TYPE_SKILL, sec, false, true, ticks, true) >= 0;
}

bool unit::add_ability_cooltime() {
  auto* abilities = ability_data();
  if (!abilities || abilities->index_vec().empty()) return false;
  for (int index : abilities->index_vec()) {
    if (index >= 0) check_add_ability_cooltime(abilities->get_ability_stat_data(index));
  }
  return true;
}

bool unit::check_add_ability_cooltime(const util::ability_stat_data* in_ability) {
  return brain_ && brain_->check_add_ability_cooltime(in_ability);
}

bool unit::set_skill_state(bool in_is_force) {
  if (!brain_) return false;
  if (!in_is_force && is_hurt_ani_ing()) return false;
  return brain_->set_skill_state(this, skill_index());
}

bool unit::ani_skill() {
  if (!model_) return false;
  // An automatic skill with nobody to hit waits 2 s instead of casting into the void.
  if (is_skill_auto() && !util::util_skill::getInstance().has_target(skill_index(), this, skill_target_type())) {
    if (conf::is_debug()) platform::trace("unit", "use skill target null. try again after 2 sec");
    add_skill_cooltime(unit_enum::SKILL_WAITING_COOLTIME);
    return false;
  }
  return model_->ani_skill();
}
bool unit::use_skill() {
  if (is_dead()) return false;
  const auto record = ::vesk::obj::unit::skill_record::local_data::getInstance().get_data_using_index(skill_index());
  if (!record) return false;
  auto& skills = util::util_skill::getInstance();
  if (skill_index() == static_cast<int>(::vesk::obj::unit::skill_record::skill_enum::INDEX_PET_CARIB))
    return skills.stage_pass();
  std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data> values =
      skill::skill_obj_parts::joined().make_skill_effect_data_normal(this, record.get(), true);
  if (!values) return false;
  return skills.use_skill(this, skill_index(), std::move(values), skill_target_type(), 0, false);
}

// ---- Identity and status ----

std::string unit::name() const { return brain_ ? brain_->name() : std::string(); }
int unit::name_sub_type() const { return brain_ ? brain_->name_sub_type() : -1; }
int unit::unit_sub_type() const { return data() ? data()->unit_sub_type() : -1; }
int unit::lv() const { return data() ? data()->lv() : -1; }
int unit::reinforcement_lv() const { return data() ? data()->reinforcement_lv() : -1; }
int unit::transcedence_lv() const { return data() ? data()->transcedence_lv() : -1; }
int unit::star() const { return data() ? data()->star() : -1; }
int unit::range() const { return data() ? data()->range() : -1; }
double unit::range_offset() const { return data() ? data()->range_offset() : 0; }
int unit::pos_type() const { return data() ? data()->pos_type() : -1; }
int unit::pos_type_origin() const { return data() ? data()->pos_type_origin() : -1; }
int unit::attack_type() const { return data() ? data()->attack_type() : -1; }
int unit::target_id() const { return data() ? data()->target_id() : -1; }
int unit::target_dir() const { return data() ? data()->target_dir() : -1; }
int unit::default_dir() const { return data() ? data()->default_dir() : -1; }
::vesk::obj::unit::data::unit_data* unit::data() const { return brain_ ? brain_->data() : nullptr; }
::vesk::obj::unit::stat::unit_stat* unit::stat() const { return brain_ ? brain_->stat() : nullptr; }
attack::unit_attack_abstract* unit::unit_attack() const { return brain_ ? brain_->unit_attack() : nullptr; }
util::ability_container* unit::ability_data() const { return brain_ ? brain_->ability_data() : nullptr; }
double unit::total_deal() const { return brain_ ? brain_->total_deal() : 0; }
int unit::model_type() const {
  if (std::dynamic_pointer_cast<::vesk::obj::unit::model::unit_model_sprite>(model_))
    return unit_enum::MODEL_TYPE_SPRITE;
  if (std::dynamic_pointer_cast<::vesk::obj::unit::model::unit_model_db>(model_)) return unit_enum::MODEL_TYPE_DB;
  return -1;
}
double unit::model_scale() const { return model_ ? model_->scale() : 0; }
void unit::set_model_scale(double in_scale) {
  if (model_ && data()) model_->scale_ani(in_scale, data()->default_dir(), data()->target_dir());
}
double unit::width() const { return data() ? data()->offset_width() : 0; }
double unit::height() const { return data() ? data()->offset_height() : 0; }
double unit::origin_x() const { return model_ ? x() + model_->origin_x() : x(); }
double unit::origin_y() const { return model_ ? y() + model_->origin_y() : y(); }
double unit::home_x() const { return brain_ ? brain_->home_x() : 0; }
double unit::home_y() const { return brain_ ? brain_->home_y() : 0; }
double unit::move_vel() const { return brain_ ? brain_->move_vel() : 0; }

bool unit::is_critical() const { return brain_ && brain_->is_critical(); }
bool unit::is_attack_cooltime_ok() const { return !is_exist_cooltime(cooltime_enum::TYPE_ATTACK); }
bool unit::is_stun_ing() const {
  return is_exist_cooltime(cooltime_enum::TYPE_BUFF_STUN) || is_exist_cooltime(cooltime_enum::TYPE_BUFF_SHOCK);
}
bool unit::is_dazzle_ing() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_SONATA); }
bool unit::is_flat_ing() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_FLAT); }
bool unit::is_berserker_mode() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_BERSERKER_MODE); }
bool unit::is_clocking() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_CLOCKING); }
bool unit::is_shield_ing() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_SHIELD); }
bool unit::is_shield_pet_pochi_ing() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_SHIELD_PET_POCHI); }
bool unit::is_shield_pet_lala_ing() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_SHIELD_PET_LALA); }
bool unit::is_ani_ing() const { return is_hurt_ani_ing() || is_skill_ani_ing() || is_attack_ani_ing(); }
bool unit::is_hurt_ani_ing() const { return model_ && model_->is_hurt_ani_ing(); }
bool unit::is_skill_ani_ing() const { return model_ && model_->is_skill_ani_ing(); }
bool unit::is_attack_ani_ing() const { return model_ && model_->is_attack_ani_ing(); }
bool unit::is_attack_start_ani_ing() const { return model_ && model_->is_attack_start_ani_ing(); }
bool unit::is_model_moving() const { return model_ && model_->is_moving(); }
bool unit::is_teleport_ing() const {
  return util_model_ &&
         util_model_->state_after_move() == ::vesk::obj::unit::model::util_model::STATE_AFTER_MOVE_TELEPORT;
}
bool unit::is_action_enable_state() const { return brain_ && brain_->is_action_enable_state(); }
bool unit::is_skill_use_state() const { return brain_ && brain_->is_skill_use_state(); }
bool unit::is_moving() const { return brain_ && brain_->is_moving_state(); }
bool unit::is_skill_cooltime_ok() const { return !is_exist_cooltime(cooltime_enum::TYPE_SKILL); }
bool unit::is_dead() const { return !brain_ || brain_->is_dead(); }
bool unit::is_dead_ani_state() const { return brain_ && brain_->is_dead_ani_state(); }
double unit::hp() const { return brain_ ? brain_->hp() : 0; }
double unit::max_hp() const { return brain_ ? brain_->max_hp() : 0; }
bool unit::is_max_hp() const { return !brain_ || brain_->is_max_hp(); }
bool unit::is_hurt_enable() const { return visible() && did_reset_ && !is_dead() && !is_clocking() && !is_flat_ing(); }
int unit::skill_index() const { return brain_ ? brain_->skill_index() : -1; }
double unit::skill_prob() const { return brain_ ? brain_->skill_prob() : -1; }
double unit::skill_ratio() const { return brain_ ? brain_->skill_ratio() : -1; }
double unit::skill_duration() const { return brain_ ? brain_->skill_duration() : -1; }
int unit::skill_target_type() const { return brain_ ? brain_->skill_target_type() : -1; }
double unit::skill_remain_cooltime() const { return brain_ ? brain_->skill_remain_cooltime() : 0; }

}  // namespace vesk::obj::unit
