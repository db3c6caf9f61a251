/*
 * Builds a field object that looks like another unit but fights with its maker's numbers. The
 * constructor takes the copied unit's type and index from the make data; init_model and
 * init_armature_set then use them to choose the model class and the unit record, so they must be
 * set first. Once the model has loaded, the frame rate is pinned and the opposing team drops its
 * targets. The stats come from the maker's values, not from the copied unit.
 */
#include "obj/game_obj/ui/type/game_obj_ghost.h"

#include <cmath>

#include "logic/battle/battle_manager.h"
#include "obj/game_obj/logic/data/game_obj_data.h"
#include "obj/game_obj/logic/data/game_obj_ghost_info.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/model/unit_model_db.h"
#include "obj/unit/model/unit_model_sprite.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/unit_record_parts.h"

namespace vesk::obj::game_obj::ui::type {

namespace {

using ::vesk::obj::unit::unit_enum;

// The pointer form of any_cast gives null for an empty value or another type, so such make data
// yields a default info instead of an exception.
logic::data::game_obj_ghost_info info_of(const logic::data::game_obj_make_data& in_data) {
  if (const auto* info = std::any_cast<logic::data::game_obj_ghost_info>(&in_data.additional_info())) return *info;
  return {};
}

}  // namespace

game_obj_ghost::game_obj_ghost(logic::data::game_obj_make_data in_make_data) : game_obj(std::move(in_make_data)) {
  // Read through make_data_, because the parameter has already been moved into the base class.
  const auto info = info_of(*make_data_);
  copied_unit_type_ = info.unit_type;
  copied_unit_index_ = info.unit_index;
  attack_ratio_ = info.attack_ratio;
}

void game_obj_ghost::init_model(double in_origin_scale) {
  namespace model = ::vesk::obj::unit::model;
  // The model class follows the copied unit: a sprite model also needs the unit type and the frame
  // rate, the other kind only the scale.
  if (::vesk::obj::unit::unit_manager::get_model_type(copied_unit_type_, copied_unit_index_) ==
      unit_enum::MODEL_TYPE_SPRITE)
    model_ = model::unit_model_sprite::create(in_origin_scale, copied_unit_type_, static_cast<int>(FPS));
  else
    model_ = model::unit_model_db::create(in_origin_scale);
}

bool game_obj_ghost::init() {
  if (!game_obj::init()) return false;
  set_tint(0, 1);
  return true;
}

// The object's own base stat is ignored; size, offsets and name come from the copied unit's
// record. False means no record, base stat or data, with nothing changed yet, or a model that is
// absent or did not start.
bool game_obj_ghost::init_armature_set(const ::vesk::obj::unit::stat::unit_base_stat&) {
  // The copied unit's record, from its kind's share of the unit records.
  ::vesk::obj::unit::unit_record_parts records;
  const ::vesk::obj::unit::data::unit_local_data* row = nullptr;
  int folder_type = unit_enum::UNIT_TYPE_HERO;
  // Index -1 selects the default of the kind, pet 15 or monster 0. Any other type falls through to
  // the heroine, whose lookup needs no index.
  if (copied_unit_type_ == unit_enum::UNIT_TYPE_PET) {
    row = records.get_unit_local_data(unit_enum::UNIT_TYPE_PET,
                                      copied_unit_index_ == -1 ? DEFAULT_PET : copied_unit_index_);
    folder_type = unit_enum::UNIT_TYPE_PET;
  } else if (copied_unit_type_ == unit_enum::UNIT_TYPE_MONSTER) {
    row = records.get_unit_local_data(unit_enum::UNIT_TYPE_MONSTER,
                                      copied_unit_index_ == -1 ? DEFAULT_MONSTER : copied_unit_index_);
    folder_type = unit_enum::UNIT_TYPE_MONSTER;
  } else {
    row = records.get_unit_local_data(unit_enum::UNIT_TYPE_HERO, -1);
  }
  if (!row || !row->base_stat() || !data()) return false;
  const auto& base = *row->base_stat();
  data()->set_base_info(&base);
  set_rect(base.offset_width(), base.offset_height());
  armature_name_ = row->armature_name();
  bool started = false;
  if (model_) {
    const auto path =
        ::vesk::obj::unit::unit_manager::getInstance().get_file_path(folder_type, -1, row->armature_name());
    started = model_->init_armature_set(path, row->armature_name(), base.offset_x(), base.offset_y(),
                                        base.offset_width(), base.offset_height());
  }
  // A ghost never casts.
  data()->set_skill_index(-1);
  data()->set_skill_cooltime(-1);
  data()->set_skill_duration(-1);
  data()->set_skill_probability(0);
  data()->set_skill_target_type(-1);
  return started;
}

void game_obj_ghost::onLoadedArmatureSet(const platform::common_event& in_event) {
  // The base class handles the load first; the fixed rate is then set on the loaded model.
  game_obj::onLoadedArmatureSet(in_event);
  set_fps(FPS);
  auto& bm = ::vesk::logic::battle::battle_manager::getInstance();
  // Clears the targets the opposing team already holds, so its units can choose again with the
  // ghost present.
  if (auto other = bm.get_team(team_ == unit_enum::TEAM_MY ? unit_enum::TEAM_ENEMY : unit_enum::TEAM_MY))
    other->reset_target();
}

// The requested rate is ignored, so callers cannot slow down or speed up a ghost.
bool game_obj_ghost::set_fps(double) { return model_ && model_->set_fps(FPS); }

bool game_obj_ghost::set_stat_using_stat_ratio(const logic::data::game_obj_data& in_row) {
  auto* st = stat();
  if (!st || !make_data_) return false;
  // Adding 0.5 before floor rounds halves up: attack 150 at share 0.25 is 37.5 and becomes 38.
  // Defence is rounded the same way but takes its share from the row, and hp is left unrounded.
  st->set_origin_attack(std::floor(make_data_->unit_attack() * attack_ratio_ + 0.5));
  st->set_origin_defence(std::floor(make_data_->unit_defence() * in_row.defence_ratio() + 0.5));
  st->set_origin_hp(make_data_->unit_hp() * in_row.hp_ratio());
  return true;
}

void game_obj_ghost::dispose() {
  copied_unit_type_ = -1;
  copied_unit_index_ = -1;
  attack_ratio_ = 0;
  game_obj::dispose();
}

}  // namespace vesk::obj::game_obj::ui::type
