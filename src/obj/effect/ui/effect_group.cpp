/*
 * Routes each request for an effect to the part group that can show it. A catalogue effect is
 * looked up in two steps, its own record and then the base record that record names, and the base
 * record's display kind picks the group. Damage and gain texts skip the catalogue and go straight
 * to their groups. All five groups are created together and released together, after which every
 * request returns false.
 */
#include "obj/effect/ui/effect_group.h"

#include "obj/effect/logic/effect_enum.h"
#include "obj/effect/logic/effect_info_manager.h"
#include "obj/effect/logic/info/db/effect_base_info_db.h"
#include "obj/effect/logic/info/db/effect_info_db.h"
#include "obj/effect/logic/info/particle/effect_base_info_particle.h"
#include "obj/effect/logic/info/particle/effect_info_particle.h"
#include "obj/effect/logic/info/sprite/effect_base_info_sprite.h"
#include "obj/effect/logic/info/sprite/effect_info_sprite.h"
#include "obj/effect/ui/buff_effect/buff_effect_group.h"
#include "obj/effect/ui/damage_effect/damage_effect_group.h"
#include "obj/effect/ui/particle_effect/particle_effect_group.h"
#include "obj/effect/ui/skeleton_effect/skeleton_effect_group.h"
#include "obj/effect/ui/sprite_effect/sprite_effect_group.h"

namespace vesk::obj::effect::ui {

// Constructor and destructor stand here because the header only forward-declares the part groups,
// and unique_ptr needs the full types to delete them.
effect_group::effect_group()
    : damage_(std::make_unique<damage_effect::damage_effect_group>()),
      buff_(std::make_unique<buff_effect::buff_effect_group>()),
      sprite_(std::make_unique<sprite_effect::sprite_effect_group>()),
      skeleton_(std::make_unique<skeleton_effect::skeleton_effect_group>()),
      particle_(std::make_unique<particle_effect::particle_effect_group>()) {}

effect_group::~effect_group() { dispose(); }

// The check of sprite_ stands for all the groups, as dispose resets them together. Each kind uses
// only some of the arguments: in_dir reaches only the skeletal group, in_parent_width only the
// sprite group, and in_scale_offset all but the skeletal one.
bool effect_group::make(int32_t in_type, const container_ptr& in_parent, double in_pos_x, double in_pos_y,
                        double in_scale_offset, int32_t in_dir, double in_delay, double in_parent_width) {
  if (!in_parent || !sprite_) return false;
  auto& catalogue = logic::effect_info_manager::getInstance();
  auto info = catalogue.get_item(in_type);
  if (!info) return false;
  auto base = catalogue.get_base_item(info->base_type());
  if (!base) return false;
  namespace li = logic::info;
  switch (base->obj_type()) {
    case logic::effect_enum::OBJ_TYPE_PARTICLE:
      // The casts give null when a record's class does not match the display kind. Mind the
      // argument order: the delay comes before the scale here, but after it in the sprite call.
      return particle_->make(in_parent, dynamic_cast<const li::particle::effect_base_info_particle*>(base.get()),
                             dynamic_cast<const li::particle::effect_info_particle*>(info.get()), in_pos_x, in_pos_y,
                             in_delay, in_scale_offset);
    case logic::effect_enum::OBJ_TYPE_DB:
      return skeleton_->make(in_parent, dynamic_cast<const li::db::effect_base_info_db*>(base.get()),
                             dynamic_cast<const li::db::effect_info_db*>(info.get()), in_pos_x, in_pos_y, in_dir,
                             in_delay);
    case logic::effect_enum::OBJ_TYPE_SPRITE:
      return sprite_->make(in_parent, dynamic_cast<const li::sprite::effect_base_info_sprite*>(base.get()),
                           dynamic_cast<const li::sprite::effect_info_sprite*>(info.get()), in_pos_x, in_pos_y,
                           in_scale_offset, in_delay, in_parent_width);
    default:
      return false;
  }
}

bool effect_group::make_damage_string(const container_ptr& in_parent, double in_pos_x, double in_pos_y,
                                      double in_damage, int32_t in_damage_type, int32_t in_dps_buff_type,
                                      int32_t in_team) {
  if (!in_parent || !damage_) return false;
  return damage_->make(in_parent, in_pos_x, in_pos_y, in_damage, in_damage_type, in_dps_buff_type, in_team);
}

bool effect_group::make_buff_string(const container_ptr& in_parent, double in_pos_x, double in_pos_y, double in_value,
                                    uint32_t in_color, uint32_t in_size) {
  if (!in_parent || !buff_) return false;
  return buff_->make(in_parent, in_pos_x, in_pos_y, in_value, in_color, in_size);
}

void effect_group::dispose() {
  // Disposing through the virtual call while the groups are still whole lets a subclass's own
  // dispose run; from the base destructor only the base version would. The null check makes a
  // second call, such as the destructor's after an explicit dispose, do nothing.
  for (auto* g : std::initializer_list<effect_part_group_abstract*>{particle_.get(), sprite_.get(), skeleton_.get(),
                                                                    buff_.get(), damage_.get()})
    if (g) g->dispose();
  particle_.reset();
  sprite_.reset();
  skeleton_.reset();
  buff_.reset();
  damage_.reset();
}

}  // namespace vesk::obj::effect::ui
