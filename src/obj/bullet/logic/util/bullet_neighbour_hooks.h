#pragma once
// What the impact of a shot asks of skill objects, which are not built yet.
// TODO: skill_obj_manager.do_effect_each (with a one-target skill_obj_data of the
// shot's on-hit skill) replaces this hook; unset, no on-hit skill runs.
#include <functional>
#include <memory>

#include "obj/bullet/logic/data/bullet_obj_data.h"

namespace vesk::obj::bullet::logic::util {

struct bullet_neighbour_hooks {
  using unit_ptr = std::shared_ptr<unit::unit>;

  // The on-hit skill of a shot on its target (reflection allowed).
  std::function<bool(const data::bullet_obj_data& in_data, const unit_ptr& in_target)> do_effect_each;

  static bullet_neighbour_hooks& getInstance();
  void clear() { do_effect_each = nullptr; }

 private:
  bullet_neighbour_hooks() = default;
};

}  // namespace vesk::obj::bullet::logic::util
