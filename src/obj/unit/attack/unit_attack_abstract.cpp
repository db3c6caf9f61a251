/*
 * Keeps the unit pointer and the weak target list that the derived attacks work on. init() builds
 * the list, reset() empties it for reuse, and dispose() drops both, after which the methods here
 * still run but find no targets.
 */
#include "obj/unit/attack/unit_attack_abstract.h"

#include "obj/unit/unit.h"

namespace vesk::obj::unit::attack {

unit_attack_abstract::unit_attack_abstract(unit* in_unit) : unit_(in_unit) {
  // The constructor of this base runs its own init; derived kinds finish theirs after.
  unit_attack_abstract::init();
}

void unit_attack_abstract::init() { attack_target_vec_ = std::make_unique<std::vector<std::weak_ptr<unit>>>(); }

bool unit_attack_abstract::reset() {
  if (attack_target_vec_) attack_target_vec_->clear();
  return true;
}

bool unit_attack_abstract::attack_target_reset() {
  if (!attack_target_vec_ || attack_target_vec_->empty()) return false;
  attack_target_vec_->clear();
  return true;
}

void unit_attack_abstract::dispose() {
  attack_target_vec_.reset();
  unit_ = nullptr;
}

std::vector<unit_attack_abstract::unit_ptr> unit_attack_abstract::targets() const {
  std::vector<unit_ptr> out;
  if (!attack_target_vec_) return out;
  // An expired handle becomes null instead of being skipped, so the indexes match the stored list.
  for (const auto& w : *attack_target_vec_) out.push_back(w.lock());
  return out;
}

}  // namespace vesk::obj::unit::attack
