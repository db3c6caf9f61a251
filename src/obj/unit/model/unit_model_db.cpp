/*
 * Runs a unit's skeletal model in two steps: init_armature_set starts the load and on_loaded hangs
 * the finished clip into the model, while init_body builds the body that plays animations on the
 * same armature set. The body reports finished animations to ani_complete, whose follow-up hooks
 * come back through the forwards here to the body. Showing and hiding switch that reporting on and
 * off. The body works on a plain pointer to the armature set, so it has to go first. A cleared
 * model stays cleared and refuses another load.
 */
#include "obj/unit/model/unit_model_db.h"

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "logic/game/game_etc_manager.h"
#include "obj/unit/model/body_unit.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/armature_display.h"
#include "ui/util/skeleton/armature_set.h"

namespace vesk::obj::unit::model {

using ::vesk::ui::util::skeleton::armature_loaded_info;
using armature_set_t = ::vesk::ui::util::skeleton::armature_set;

std::shared_ptr<unit_model_db> unit_model_db::create(double in_origin_scale, bool in_need_push_db_loader) {
  return platform::make_node<unit_model_db>(in_origin_scale, in_need_push_db_loader);
}

unit_model_db::unit_model_db(double in_origin_scale, bool in_need_push_db_loader)
    : unit_model_abstract(in_origin_scale), need_push_db_loader_(in_need_push_db_loader) {}

unit_model_db::~unit_model_db() = default;

bool unit_model_db::init_armature_set(const std::string& in_path, const std::string& in_armature_name,
                                      double in_offset_x, double in_offset_y, double in_offset_w, double in_offset_h) {
  if (armature_set_ || cleared_) return false;
  // The offsets and the listener are in place before the loader starts, because on_loaded reads
  // the offsets and a set that is ready at once must still be heard.
  set_offsets(in_offset_x, in_offset_y, in_offset_w, in_offset_h);
  armature_set_ = std::make_shared<armature_set_t>();
  loaded_listener_ = platform::listen(*armature_set_, armature_set_t::EVENT_LOADED,
                                      [this](const platform::common_event& in_e) { on_loaded(in_e); });
  armature_set_->init_using_loader(in_path, in_armature_name);
  if (need_push_db_loader_)
    logic::game::game_etc_manager::getInstance().dispatch_push_db_loader_data(in_path, in_armature_name);
  return true;
}

void unit_model_db::on_loaded(const platform::common_event& in_event) {
  if (cleared_) return;
  loaded_listener_.reset();
  const auto* info = in_event.get<armature_loaded_info>();
  if (info && info->clip) {
    const auto& figure = armature_set_ ? armature_set_->armature() : nullptr;
    if (figure && figure->is_placeholder() && offset_w_ > 0 && offset_h_ > 0) {
      // Missing art: the stand-in figure fills the unit's box (feet on the unit's
      // position), whatever offsets the art would have had.
      figure->set_placeholder_size(static_cast<float>(offset_w_), static_cast<float>(offset_h_));
      info->clip->set_position(0, 0);
    } else {
      place_art(*info->clip);
    }
    // Index 0 puts the art beneath children that were added while it loaded.
    add_child_at(info->clip, 0);
  }
  // Sent even when no clip came, so a unit waiting for its model is not held up by a failed load.
  load_model_complete();
}

// Null for any other unit type, which init_body_for_type turns into false. The callback may hold a
// bare this because the model owns the body. The set is passed unowned; body_ is declared after
// armature_set_, so the destructor also destroys the body first.
std::unique_ptr<body_unit> unit_model_db::make_body(int in_unit_type) {
  switch (in_unit_type) {
    case unit_enum::UNIT_TYPE_PET:
    case unit_enum::UNIT_TYPE_MONSTER:
    case unit_enum::UNIT_TYPE_GAME_OBJ:
    case unit_enum::UNIT_TYPE_MONSTER_BIG:
    case unit_enum::UNIT_TYPE_MONSTER_BIG_OBJ:
      break;
    default:
      return nullptr;
  }
  return std::make_unique<body_unit>(armature_set_.get(), &common_lib::skeleton_loader::skeleton_factory::getInstance(),
                                     [this](const std::string& in_name) { ani_complete(in_name); });
}

bool unit_model_db::init_body(unit* in_unit, const std::string& in_bone_name, const std::string& in_texture_name) {
  if (!in_unit) return false;
  return init_body_for_type(in_unit->unit_type(), in_bone_name, in_texture_name);
}

// Needs init_armature_set first, though not the finished load, and refuses a second body. After an
// unsupported type body_ is still null, so another call may follow. The texture is set only when
// both the bone and the texture are named.
bool unit_model_db::init_body_for_type(int in_unit_type, const std::string& in_bone_name,
                                       const std::string& in_texture_name) {
  if (body_ || !armature_set_) return false;
  body_ = make_body(in_unit_type);
  if (!body_) return false;
  if (!in_bone_name.empty() && !in_texture_name.empty()) body_->set_texture(in_bone_name, in_texture_name);
  // Completions are heard only while the model is shown.
  if (!visible()) body_->remove_event();
  return true;
}

// These forwards answer false until init_body has made a body, and again after clear.
bool unit_model_db::ani_idle() { return body_ && body_->ani_idle(); }
bool unit_model_db::ani_dead() { return body_ && body_->ani_dead(); }
bool unit_model_db::ani_walk() { return body_ && body_->ani_walk(); }
bool unit_model_db::ani_run() { return body_ && body_->ani_run(); }
bool unit_model_db::ani_ready() { return body_ && body_->ani_ready(); }
bool unit_model_db::ani_attack_start() { return body_ && body_->ani_attack_start(); }
bool unit_model_db::ani_attack_point() { return body_ && body_->ani_attack_point(); }
bool unit_model_db::ani_skill() { return body_ && body_->ani_skill(); }
bool unit_model_db::ani_skill_point() { return body_ && body_->ani_skill_point(); }
bool unit_model_db::start_ani(const std::string& in_name) { return body_ && body_->start_ani(in_name); }
bool unit_model_db::ani_hurt() { return body_ && body_->ani_hurt(); }
bool unit_model_db::ani_equip() { return body_ && body_->ani_equip(); }
// Frame rate and stop go to the armature set itself, so they work without a body.
bool unit_model_db::set_fps(double in_fps) { return armature_set_ && armature_set_->set_fps(in_fps); }
bool unit_model_db::stop() { return armature_set_ && armature_set_->stop(); }
bool unit_model_db::reset_texture() { return body_ && body_->reset_texture(); }
bool unit_model_db::reset_equip(int in_except_type, int in_equipment_set_index) {
  return body_ && body_->reset_equip(in_except_type, in_equipment_set_index);
}
// A null dress ends here; the body is not asked.
bool unit_model_db::set_equip(const dress_data* in_dress_data) {
  return body_ && in_dress_data && body_->set_equip(in_dress_data);
}
bool unit_model_db::refresh_equipment(int in_inventory_index) {
  return body_ && body_->refresh_equipment(in_inventory_index);
}
bool unit_model_db::refresh_equipment_using_info(
    const ::vesk::logic::services::equipment_service::owned_item& in_item) {
  return body_ && body_->refresh_equipment_using_info(in_item);
}

bool unit_model_db::show() {
  unit_model_abstract::show();
  if (armature_set_) armature_set_->show();
  if (body_) body_->add_event();
  return true;
}

// An animation that ends while the model is hidden is not passed to ani_complete: a hidden attack
// start neither goes on to the strike nor sends the attack event.
bool unit_model_db::hide() {
  unit_model_abstract::hide();
  if (armature_set_) armature_set_->hide();
  if (body_) body_->remove_event();
  return true;
}

// Empty without a body, which makes the state queries below answer false.
std::string unit_model_db::current_ani_name() const { return body_ ? body_->ani_name() : ""; }

bool unit_model_db::is_hurt_ani_ing() const { return current_ani_name() == unit_enum::ANI_NAME_HURT; }
// A skill runs as two animations, the wind-up and its point, and counts as playing through both.
// The attack query does the same; is_attack_start_ani_ing covers the first half only.
bool unit_model_db::is_skill_ani_ing() const {
  const auto n = current_ani_name();
  return n == unit_enum::ANI_NAME_SKILL || n == unit_enum::ANI_NAME_SKILL_POINT;
}
bool unit_model_db::is_attack_ani_ing() const {
  const auto n = current_ani_name();
  return n == unit_enum::ANI_NAME_ATTACK_START || n == unit_enum::ANI_NAME_ATTACK_POINT;
}
bool unit_model_db::is_attack_start_ani_ing() const { return current_ani_name() == unit_enum::ANI_NAME_ATTACK_START; }

bool unit_model_db::clear(bool in_is_remove_from_cache) {
  // Set first, so that a loaded event arriving during the teardown is ignored by on_loaded.
  cleared_ = true;
  loaded_listener_.reset();
  // The body goes before the armature set because it still points at it.
  if (body_) {
    body_->clear();
    body_.reset();
  }
  if (armature_set_) {
    armature_set_->clear(in_is_remove_from_cache);
    armature_set_.reset();
  }
  need_push_db_loader_ = false;
  return unit_model_abstract::clear(in_is_remove_from_cache);
}

}  // namespace vesk::obj::unit::model
