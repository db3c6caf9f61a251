/*
 * Keeps the base's pictures alive and replays them, counting finished loops across all targets in
 * one loop_count_. Items are not removed one by one; they stay in item_vec_ until dispose.
 */
#include "obj/skill_obj/item/type_each/skill_obj_pink_flare_all.h"

#include "obj/skill_obj/item/type_each/skill_obj_each_data.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/unit.h"
#include "ui/gpu/decoration.h"

namespace vesk::obj::skill_obj::item::type_each {

skill_obj_pink_flare_all::skill_obj_pink_flare_all(row_ptr in_data, skill_obj_ptr in_obj_data, int in_loop_per_target)
    : skill_obj_each(std::move(in_data), std::move(in_obj_data)), loop_per_target_(in_loop_per_target) {}

void skill_obj_pink_flare_all::onCompleteAni(const std::string& in_name, ui::gpu::decoration* in_deco) {
  auto item = get_item_using_deco(in_deco);
  if (!item) return;
  if (in_name == ANI_START) {
    in_deco->show(ANI_HIT, true);
    if (auto t = item->target()) skill_obj_manager::getInstance().do_effect_each(obj_data_, t, false);
    return;
  }
  ++loop_count_;
  // in_deco is shown again only if the object has not completed.
  if (!check_complete()) in_deco->show(ANI_START, true);
}

bool skill_obj_pink_flare_all::check_complete() {
  // The size includes expired entries: three entries at 3 loops each need 9 loops in total, even
  // if only two pictures share them.
  const auto size = obj_data_ && obj_data_->target_vec() ? obj_data_->target_vec()->size() : 0;
  if (loop_count_ < static_cast<int>(size) * loop_per_target_) return false;
  dispatch_complete();
  return true;
}

void skill_obj_pink_flare_all::dispose() {
  loop_count_ = 0;
  skill_obj_each::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_each
