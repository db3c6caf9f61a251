/*
 * Renews the skill cap after a successful base reset; a failed one skips it.
 */
#include "obj/pet/ui/type/pet_mumu.h"

#include "obj/pet/ui/type/skill_count_limit.h"

namespace vesk::obj::pet::ui::type {

bool pet_mumu::reset() {
  if (!pet::reset()) return false;
  set_skill_count_limit(*this, 81);
  return true;
}

}  // namespace vesk::obj::pet::ui::type
