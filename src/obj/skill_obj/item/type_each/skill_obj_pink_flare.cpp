/*
 * Runs the flares as a chain instead of a timed batch. init_item makes the first; each flare's end
 * of ANI_START lands the skill on its target and calls make_flare for the next. index_ and count_
 * carry the chain's place in the target list and its length.
 */
#include "obj/skill_obj/item/type_each/skill_obj_pink_flare.h"

#include "obj/skill_obj/item/type_each/skill_obj_each_data.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/unit.h"
#include "ui/gpu/decoration.h"

namespace vesk::obj::skill_obj::item::type_each {

skill_obj_pink_flare::skill_obj_pink_flare(row_ptr in_data, skill_obj_ptr in_obj_data, int in_max_count)
    : skill_obj_each(std::move(in_data), std::move(in_obj_data)), max_count_(in_max_count) {}

void skill_obj_pink_flare::init_item() {
  if (!obj_data_ || !obj_data_->target_vec() || obj_data_->target_vec()->empty()) return;
  has_items_ = true;
  index_ = 0;
  count_ = 0;
  make_flare();
}

bool skill_obj_pink_flare::make_flare() {
  if (count_ >= max_count_) return false;
  const auto& list = *obj_data_->target_vec();
  std::shared_ptr<unit::unit> target;
  // Past the end the last target is taken again; an empty entry passes to the next.
  while (!target && index_ < list.size()) {
    // For live A, expired, live C and a maximum of 3, the flares go to A, C and C: index_ moves 0,
    // 1, 2 and then stays on the last entry.
    target = list[index_].lock();
    if (index_ + 1 < list.size() || !target) ++index_;
  }
  if (!target) return false;
  if (!init_item_internal(target)) return false;
  ++count_;
  return true;
}

void skill_obj_pink_flare::onCompleteAni(const std::string& in_name, ui::gpu::decoration* in_deco) {
  auto item = get_item_using_deco(in_deco);
  if (!item) return;
  if (in_name == ANI_START) {
    in_deco->show(ANI_HIT, true);
    if (auto t = item->target()) skill_obj_manager::getInstance().do_effect_each(obj_data_, t, false);
    // The next flare is made while this one is still in item_vec_, so the list cannot run empty
    // between two flares.
    make_flare();
    return;
  }
  remove_item(item);
  check_complete();
}

bool skill_obj_pink_flare::check_complete() {
  if (!item_vec_.empty()) return false;
  dispatch_complete();
  return true;
}

void skill_obj_pink_flare::dispose() {
  index_ = 0;
  count_ = 0;
  skill_obj_each::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_each
