/*
 * Renews the skill cap after a successful base reset; a failed one skips it.
 */
#include "obj/pet/ui/type/pet_kiana.h"

#include "obj/pet/ui/type/skill_count_limit.h"

namespace vesk::obj::pet::ui::type {

bool pet_kiana::reset() {
  if (!pet::reset()) return false;
  set_skill_count_limit(*this, 409);
  return true;
}

}  // namespace vesk::obj::pet::ui::type
