#include "obj/pet/ui/pet.h"

#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::pet::ui {

namespace {
using ::vesk::obj::unit::unit_enum;
int current_stage() { return static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()); }
}  // namespace

pet::pet(logic::data::pet_make_data in_make_data)
    : unit(in_make_data.id(), in_make_data.index(), in_make_data.team(), in_make_data.make_type(),
           in_make_data.maker_id(), in_make_data.live_duration(), in_make_data.is_for_ui()),
      make_data_(std::make_unique<logic::data::pet_make_data>(in_make_data)) {
  set_touchable(false);
}

bool pet::init() {
  if (!make_data_) return false;
  auto row = logic::pet_manager::getInstance().get_data(index_);
  if (!row || !row->base_stat()) return false;
  if (!unit::init()) return false;
  const auto& base = *row->base_stat();
  init_model(base.origin_scale());
  add_model();
  init_brain(row->name(), row->name_sub_type());
  add_event();
  data()->set_base_info(&base);
  data()->set_lv_info(make_data_->lv(), make_data_->reinforcement_lv(), make_data_->transcedence_lv(),
                      make_data_->star());
  set_rect(base.offset_width() * base.origin_scale(), base.offset_height() * base.origin_scale());
  init_hp_gauge();
  is_enable_attack_sky_ = check_enable_attack_sky();
  armature_name_ = row->armature_name();
  if (!model_) return true;
  const std::string path =
      conf::cdnurl() + ::vesk::logic::enums::IMG_BASE_PATH + "skeleton/character/" + armature_name_ + ".skel";
  model_->init_armature_set(path, armature_name_, base.offset_x(), base.offset_y(), base.offset_width(),
                            base.offset_height());
  ::vesk::obj::unit::unit_manager::getInstance().add_db_name(armature_name_);
  return true;
}

void pet::init_hp_gauge() {
  if (is_for_ui_) return;
  if (team_ == unit_enum::TEAM_MY)
    init_hp_gauge_my();
  else
    init_hp_gauge_enemy();
}

void pet::onLoadedArmatureSet(const platform::common_event&) {
  if (!model_ || !make_data_) return;
  if (brain_ && brain_->current_state_type() == -1)
    brain_->change_state(unit_enum::STATE_IDLE);
  else
    ani_idle();
  did_init_ = true;
  std::weak_ptr<::vesk::obj::unit::unit> weak = weak_unit();
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        if (auto self = std::static_pointer_cast<pet>(weak.lock()); self && self->make_data_) self->dispatch_loaded();
      },
      1);
}

bool pet::reset() {
  if (!make_data_ || !unit::reset()) return false;
  auto* st = stat();
  if (!st) return false;
  if (!logic::pet_manager::getInstance().refresh_stat(index_, st, ability_data(), make_data_->lv(),
                                                      make_data_->reinforcement_lv(), make_data_->star(),
                                                      make_data_->transcedence_lv(), current_stage(), team_))
    return false;
  data()->reset_hp(st->hp());
  reset_unit_attack();
  add_ability_cooltime();
  return true;
}

bool pet::revival(double in_hp_ratio, bool in_is_show_notice) {
  if (!make_data_ || !is_dead() || !revival_hp(in_hp_ratio)) return false;
  show();
  ani_idle();
  reset_cooltime();
  if (stat()) stat()->reset_buff(true, true);
  reset_buff();
  set_move();
  if (in_is_show_notice) ::vesk::logic::battle::battle_manager::getInstance().show_revival_notice(shared_unit());
  return true;
}

void pet::dispose() {
  make_data_.reset();
  unit::dispose();
}

}  // namespace vesk::obj::pet::ui
