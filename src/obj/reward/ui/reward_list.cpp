/*
 * Puts reward drops on the field and takes them off again. make() takes an idle drop from the pool
 * or has the factory build one, then places it, records it in data_ and starts its motion. The
 * drop's completion event leads to recycle(), which removes it from data_ and pools or disposes
 * it.
 */
#include "obj/reward/ui/reward_list.h"

#include <algorithm>

#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/ui/item/reward_abstract.h"
#include "obj/reward/ui/reward_factory.h"
#include "obj/reward/ui/reward_pool.h"

namespace vesk::obj::reward::ui {

reward_list::reward_list() : pool_(std::make_unique<reward_pool>()), factory_(std::make_unique<reward_factory>()) {}

// Defined here because unique_ptr needs the complete pool and factory types to delete them, and
// the header only declares them.
reward_list::~reward_list() = default;

bool reward_list::make(int32_t in_type, int32_t in_index, double in_value, double in_start_x, double in_start_y,
                       double in_dest_x, double in_dest_y, bool in_is_linear_move, double in_move_delay,
                       const std::any& in_additional_info) {
  if (!factory_) return false;
  auto drop = pool_->pop(in_type);
  // A pooled drop was hidden but not removed as a child, so this branch doesn't add it again.
  if (drop) {
    drop->set_info(in_index, in_value);
    drop->set_alpha(1);
    drop->show();
  } else {
    drop = factory_->make(in_type, in_index, in_value, in_additional_info);
    if (!drop) return false;
    // The drop holds this listener, so a strong pointer to the drop inside it would form a cycle
    // and keep the drop alive.
    std::weak_ptr<reward_list> weak_self = std::static_pointer_cast<reward_list>(shared_from_this());
    std::weak_ptr<item::reward_abstract> weak_drop = drop;
    drop->hold(platform::listen(*drop, item::reward_abstract::EVENT_COMPLETE,
                                [weak_self, weak_drop](const platform::common_event&) {
                                  auto self = weak_self.lock();
                                  auto d = weak_drop.lock();
                                  if (self && d) self->recycle(d);
                                }));
    add_child(drop);
    drop->show();
  }
  drop->set_x(in_start_x);
  drop->set_y(in_start_y);
  data_.push_back(drop);
  // The comparison is exact: (100, 50) to (100, 50) fades in, while any difference starts a move.
  if (in_start_x == in_dest_x && in_start_y == in_dest_y)
    drop->alpha_ani();
  else
    drop->move_to(in_dest_x, in_dest_y, in_is_linear_move, in_move_delay);
  return true;
}

// in_item must not refer to an element of data_, because the erase shifts those elements while
// in_item is still in use.
void reward_list::recycle(const std::shared_ptr<item::reward_abstract>& in_item) {
  in_item->hide();
  in_item->reset();
  data_.erase(std::remove(data_.begin(), data_.end(), in_item), data_.end());
  // Gold drops are many and alike: they go back to the pool instead of being freed.
  if (in_item->type() == static_cast<int32_t>(logic::reward_enum::TYPE_GOLD)) {
    pool_->push(in_item);
  } else {
    remove_child(in_item.get());
    in_item->dispose();
  }
}

bool reward_list::move(double in_dx) {
  if (data_.empty()) return false;
  // A drop in flight (fall, arc, pickup) keeps to its own path; landed drops follow the field.
  for (auto& d : data_)
    if (!d->is_tweening()) d->set_x(d->x() + in_dx);
  return true;
}

bool reward_list::reset() {
  if (data_.empty()) return false;
  // recycle() erases from data_, which would break a loop running over it, so the loop walks a
  // copy.
  const auto items = data_;
  for (const auto& d : items) recycle(d);
  return true;
}

bool reward_list::clear() {
  for (auto& d : data_) d->dispose();
  data_.clear();
  if (pool_) pool_->dispose();
  factory_.reset();
  return true;
}

void reward_list::dispose() {
  if (is_disposed()) return;
  clear();
  display_object_container::dispose();
}

}  // namespace vesk::obj::reward::ui
