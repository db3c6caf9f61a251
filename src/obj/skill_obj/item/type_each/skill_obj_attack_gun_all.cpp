/*
 * Fires on the targets one at a time in field order. init_item() sorts the shared list and calls
 * make_next(), which creates one picture and schedules itself for the next entry. Meanwhile
 * onCompleteAni() takes each picture from its start animation to its hit, applies the effect and
 * later removes it. The object completes when a removal leaves no pictures.
 */
#include "obj/skill_obj/item/type_each/skill_obj_attack_gun_all.h"

#include <algorithm>

#include "obj/skill_obj/item/type_each/skill_obj_each_data.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/unit.h"
#include "ui/gpu/decoration.h"

namespace vesk::obj::skill_obj::item::type_each {

void skill_obj_attack_gun_all::init() {
  // Has to exist before init_item(), which reaches make_next() and may schedule on it at once.
  timeout_obj_ = std::make_unique<::vesk::logic::util::timeout_obj>();
  init_item();
}

void skill_obj_attack_gun_all::init_item() {
  auto from = obj_data_ ? obj_data_->from() : nullptr;
  if (!from || !obj_data_->target_vec()) return;
  has_items_ = true;
  // Targets at 300, 100 and 200 are taken as 100, 200, 300 for team 1 and as 300, 200, 100
  // otherwise.
  const bool ascending = from->team() == 1;
  auto& list = *obj_data_->target_vec();
  // The shared list is ordered in place; entries already gone sort last.
  std::stable_sort(list.begin(), list.end(), [ascending](const auto& in_a, const auto& in_b) {
    auto a = in_a.lock();
    auto b = in_b.lock();
    // A live entry goes before an expired one and two expired ones tie, which keeps the ordering
    // strict, as the sort requires.
    if (!a || !b) return a != nullptr;
    return ascending ? a->center_x() < b->center_x() : a->center_x() > b->center_x();
  });
  index_ = 0;
  make_next();
}

void skill_obj_attack_gun_all::make_next() {
  const auto& list = *obj_data_->target_vec();
  if (index_ >= list.size()) return;
  auto target = list[index_++].lock();
  if (!target) return;
  auto from = obj_data_->from();
  auto item = init_item_internal(target);
  if (item && from) {
    const bool from_left = from->center_x() < target->center_x();
    // For a target 200 wide, x is 20 when the caster is on the left and 200 when it is not.
    item->deco()->set_rect_info(from_left ? target->width() / 2 - 80 : target->width() / 2 + 100, item->deco()->y(),
                                from_left ? 1 : -1, 1);
  }
  if (index_ < list.size()) timeout_obj_->set_timeout([this] { make_next(); }, INTERVAL_MS);
}

void skill_obj_attack_gun_all::onCompleteAni(const std::string& in_name, ui::gpu::decoration* in_deco) {
  auto item = get_item_using_deco(in_deco);
  if (!item) return;
  if (in_name == ANI_START) {
    in_deco->show(ANI_HIT, true);
    // If the target is gone by now, the hit animation still plays but no effect is applied.
    if (auto t = item->target()) skill_obj_manager::getInstance().do_effect_each(obj_data_, t, true);
    return;
  }
  remove_item(item);
  check_complete();
}

bool skill_obj_attack_gun_all::check_complete() {
  if (!item_vec_.empty()) return false;
  dispatch_complete();
  return true;
}

void skill_obj_attack_gun_all::dispose() {
  // The timer's callback captures this object, so the timer is released before the base class is
  // torn down.
  timeout_obj_.reset();
  index_ = 0;
  skill_obj_each::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_each
