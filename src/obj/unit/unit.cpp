/*
 * Runs a unit's life from construction to disposal. The constructor only stores identity and waits
 * for the stage; init then builds the displays around a model that may already exist. The brain
 * and model come from init_brain and init_model, and add_event connects their events to the unit's
 * handlers. After that, reset restores the starting state, battle_start sets the unit moving and
 * update hands each time step to the brain. Disposal first cuts the event links and then releases
 * the parts.
 */
#include "obj/unit/unit.h"

#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "obj/unit/cooltime/cooltime.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/deco/deco_parts.h"
#include "obj/unit/deco/deco_scene.h"
#include "obj/unit/info/unit_equipment_info.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/model/unit_model_db.h"
#include "obj/unit/model/unit_model_sprite.h"
#include "obj/unit/model/util_model.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/ui/ui_btm_scene.h"
#include "obj/unit/ui/ui_scene.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/util_ability.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "ui/effect/effect_bright.h"
#include "ui/effect/effect_tint.h"
#include "ui/util/gpu/util.h"

namespace vesk::obj::unit {

namespace {
using cooltime::cooltime_enum;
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
  // The virtual init cannot run from here: it would reach only this class's version, and no
  // shared_ptr owns the unit yet, so shared_unit would be empty. Waiting for the stage event
  // avoids both.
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
  // Dropped on the first arrival, so leaving the stage and coming back does not start init again.
  remove_event_listener(added_to_stage_listener_);
  added_to_stage_listener_ = 0;
  init();
}

bool unit::init() {
  if (did_init_) return false;
  ui_btm_ = ::vesk::obj::unit::ui::ui_btm_scene::create();
  add_child(ui_btm_);
  deco_scene_ = deco::deco_scene::create();
  add_child(deco_scene_);
  // Empty when no shared_ptr owns the unit; the companion list is then skipped and the rest of
  // init goes on.
  if (auto self = shared_unit()) {
    // The weapon companions' kind makes the list; without it the unit has none. They
    // stand below the overhead display: the hp gauge and buff marks draw over them.
    equipment_sub_list_ = deco::deco_parts::make_equipment_subs(self);
    if (equipment_sub_list_) add_child(equipment_sub_list_);
  }
  ui_ = ::vesk::obj::unit::ui::ui_scene::create();
  // The size comes from the runtime data and is 0 without it, so the data must exist before init
  // for the scene to get the real body size.
  ui_->set_unit_width(width());
  ui_->set_unit_height(height());
  ui_dispose_listener_ =
      platform::listen(*ui_, ::vesk::obj::unit::ui::ui_scene::EVENT_DISPOSE, [this](const platform::common_event&) {
        // The last buff mark went away: the magic circle under the unit goes too.
        if (ui_ && ui_btm_ && ui_->buff_count() == 0) ui_btm_->magic_circle_hide();
      });
  add_child(ui_);
  // A weak pointer, so this helper, which the unit itself owns, does not keep the unit alive in a
  // cycle.
  util_model_ = std::make_shared<::vesk::obj::unit::model::util_model>(weak_from_this());
  // The model, when a kind made one before the base init, sits at child position 1.
  add_model();
  did_init_ = true;
  return true;
}

void unit::init_brain(const std::string& in_name, int in_name_sub_type) {
  // The brain gets a plain pointer to the unit and so must not outlive it. It is stored in brain_
  // before its own init runs, so a call back into the unit during that init already finds it.
  brain_ = std::make_unique<::vesk::obj::unit::state::brain_abstract>(this, in_name, in_name_sub_type, team_);
  brain_->init();
}

void unit::init_model(double in_origin_scale) {
  // Sprite is the one special case; any other model type gets the db model. The model is only
  // created here and becomes a child in add_model, which init calls, so one made after init needs
  // its own add_model call.
  if (unit_manager::get_model_type(unit_type(), index_) == unit_enum::MODEL_TYPE_SPRITE) {
    model_ = ::vesk::obj::unit::model::unit_model_sprite::create(in_origin_scale, unit_type(), 24);
  } else {
    model_ = ::vesk::obj::unit::model::unit_model_db::create(in_origin_scale);
  }
}

bool unit::add_model() {
  if (!model_) return false;
  // With the children init has made, ui_btm_ stays at 0, the model takes 1 and deco_scene_ moves
  // from 1 to 2. The model is thus drawn over the display under the unit and below everything
  // else.
  add_child_at(model_, 1);
  return true;
}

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
  // The list was emptied above, so false for an info without parts still means that the old
  // companions are gone. True means there were parts to go through, not that a companion was
  // added; a part with a negative inventory index is skipped.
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
  // The inventory index finds one owned item, while the list is keyed by that item's
  // equipment_index. An index with no item behind it gives false.
  return item && equipment_sub_list_->add_item(item->equipment_index);
}

bool unit::clear_equipment_sub() {
  if (!equipment_sub_list_) return false;
  // Storing the result leaves the member null, so later refresh and position calls answer false.
  equipment_sub_list_ = platform::dispose(equipment_sub_list_);
  return true;
}

bool unit::add_event() {
  // Without this guard a second call would register the listeners again and each event would be
  // handled twice. The links go to the brain and model present now; one that is made later is not
  // heard until it is connected itself.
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
                                                    // The cast drops the fraction: 4.9 seconds left is
                                                    // reported as 4.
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
  // The handlers are member pointers called through this, so for the virtual ones, such as
  // onAttackAniEnd, a derived kind's override runs.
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
  // Tells whether there is a model, not whether any listener was removed.
  return model_ != nullptr;
}

void unit::dispatch_loaded() { dispatch_event(platform::common_event(unit_enum::EVENT_LOADED, shared_unit())); }

bool unit::reset() {
  if (!data()) return false;
  is_tuto_ing_ = false;
  set_alpha(static_cast<float>(show_alpha()));
  kill_tween();
  clear_effect_bright();
  // Ended before the general cooltime reset below, while the mode's own cooltime can still be
  // removed by type.
  if (is_berserker_mode()) {
    ::vesk::obj::unit::util::util_ability::getInstance().berserker_mode_end(this, -1);
    remove_cooltime(cooltime_enum::TYPE_BUFF_BERSERKER_MODE);
  }
  if (brain_->reset_hp()) {
    refresh_hp_gauge();
    hp_gauge_state_alpha();
  }
  // The cooltimes added at the end of this method must come after this call, or it would clear
  // them again.
  reset_cooltime();
  reset_equipment_sub_cooltime();
  reset_dir();
  reset_model(true);
  reset_buff();
  set_normal_hp_gauge();
  unclocking();
  data()->reset();
  // A duration of 0 or less, like the default -1, means no time limit. A unit made with 30 gets
  // the full 30 seconds again at each reset.
  if (live_duration_ > 0) add_cooltime(cooltime_enum::TYPE_LIVE, live_duration_, false, true, false, false);
  // The origin type keeps saying that the lane changes, while the current type holds the actual
  // lane. Such a unit starts in the sky with its first change timed from here. This follows the
  // data reset so that the reset cannot overwrite the lane.
  if (data()->pos_type_origin() == unit_enum::POS_TYPE_CHANGE) {
    data()->set_pos_type(unit_enum::POS_TYPE_SKY);
    add_cooltime(cooltime_enum::TYPE_POS_Y_CHANGE, POS_Y_CHANGE_SEC, false, true, false, false);
  }
  did_reset_ = true;
  return true;
}

bool unit::battle_start() {
  clear_effect_bright();
  // The old target is dropped before movement starts, so the unit does not set off toward it.
  reset_target();
  start_move();
  show_hp_gauge();
  return true;
}

void unit::dispose() {
  if (is_disposed()) return;
  kill_tween();
  // Comes before any part is released, so no model or brain event reaches a half-dismantled unit.
  remove_event();
  ui_btm_ = ::vesk::ui::util::gpu::util::clear_sprite(ui_btm_);
  deco_scene_ = ::vesk::ui::util::gpu::util::clear_sprite(deco_scene_);
  if (img_touch_) {
    img_touch_->remove_from_parent(true);
    img_touch_.reset();
  }
  util_model_.reset();
  clear_equipment_sub();
  // Dropped before the scene is cleared, because the scene can pass on a dispose event from its
  // buff marks while it closes.
  ui_dispose_listener_.reset();
  ui_ = ::vesk::ui::util::gpu::util::clear_sprite(ui_);
  // The closing states may still call into the unit. The model is there until the next step, and
  // calls for displays already gone find null members. The destructor later finds no brain and
  // skips this work.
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
  // Runs last, when the loop above has detached the remaining children, so the base class has none
  // of them left to dispose.
  platform::display_object_container::dispose();
}

bool unit::update(double in_elapsed, bool in_need_update_cooltime) {
  // No brain exists before init_brain or after dispose; a step then does nothing and answers
  // false.
  if (!brain_) return false;
  return brain_->update(in_elapsed, in_need_update_cooltime);
}

bool unit::reset_equipment_sub_cooltime() { return equipment_sub_list_ && equipment_sub_list_->reset_cooltime(); }

}  // namespace vesk::obj::unit
