/*
 * Walks each target's picture through a chain of animations, where the end of one starts the next
 * and applies the effect to that target.
 */
#include "obj/skill_obj/item/type_each/skill_obj_dragons_claw.h"

#include "obj/skill_obj/item/type_each/skill_obj_each_data.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/unit.h"
#include "ui/gpu/decoration.h"

namespace vesk::obj::skill_obj::item::type_each {

void skill_obj_dragons_claw::onCompleteAni(const std::string& in_name, ui::gpu::decoration* in_deco) {
  auto item = get_item_using_deco(in_deco);
  if (!item) return;
  const char* next = nullptr;
  bool reflect = false;
  if (in_name == ANI_START) {
    next = ANI_HIT1;
  } else if (in_name == ANI_HIT1) {
    next = ANI_HIT2;
  } else if (in_name == ANI_HIT2) {
    next = ANI_HIT3;
    reflect = true;
  }
  // The end of ANI_HIT3 lands here because it has no successor, and so does any name outside the
  // chain.
  if (!next) {
    remove_item(item);
    check_complete();
    return;
  }
  in_deco->show(next, true);
  // reflect is true only for the strike that starts ANI_HIT3.
  if (auto t = item->target()) skill_obj_manager::getInstance().do_effect_each(obj_data_, t, reflect);
}

}  // namespace vesk::obj::skill_obj::item::type_each
