/*
 * Runs the projectiles in flight: make_item takes a shot, gets a bullet from the pool or the
 * factory and puts it in vec_, and update moves it on. A bullet reports back through two events: a
 * hit is passed on as EVENT_HURT_TARGET, and completion sends the bullet to the pool. Shots
 * without a projectile go straight to send_hit. Since bullets can finish or be added while update
 * walks vec_, finished ones leave an empty slot that update closes up.
 */
#include "obj/bullet/ui/bullet_list.h"

#include <algorithm>

#include "obj/bullet/logic/bullet_enum.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/bullet/logic/data/bullet_data.h"
#include "obj/bullet/ui/bullet_factory.h"
#include "obj/bullet/ui/bullet_pool.h"
#include "obj/bullet/ui/item/bullet_abstract.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::bullet::ui {

using logic::bullet_enum;

std::shared_ptr<bullet_list> bullet_list::create() { return platform::make_node<bullet_list>(); }

bullet_list::bullet_list() : pool_(std::make_unique<bullet_pool>()), factory_(std::make_unique<bullet_factory>()) {
  set_touchable(false);
}

bullet_list::~bullet_list() = default;

bool bullet_list::make_item(const logic::data::bullet_obj_ptr& in_data) {
  if (!in_data || !in_data->target()) return false;
  // Type -1 has no projectile by design, so its hit waits for the shot's own delay instead of a
  // flight.
  if (in_data->bullet_type() == -1) {
    send_hit(in_data, in_data->delay());
    return true;
  }
  auto row = logic::bullet_manager::getInstance().get_data(in_data->bullet_type());
  const int32_t kind = row ? row->obj_type() : -1;
  auto item = pool_ ? pool_->pop(in_data->bullet_type()) : nullptr;
  // A reused bullet got its listeners and its parent when the factory made it. Listening again
  // here would report its hits twice.
  if (item) {
    item->show();
    item->set_data(in_data);
  } else if (factory_) {
    item = factory_->make(kind, in_data);
    if (item) {
      listen(item);
      add_child(item);
    }
  }
  // Nothing can be drawn for this shot, yet the damage must still arrive, so it lands now and the
  // shot's delay is not applied.
  if (!item) {
    send_hit(in_data, 0);
    return true;
  }
  vec_.push_back(std::move(item));
  return true;
}

void bullet_list::send_hit(const logic::data::bullet_obj_ptr& in_data, double in_delay) {
  if (in_delay <= 0) {
    dispatch_event_with(EVENT_HURT_TARGET, in_data);
    return;
  }
  // The delay is in seconds and the timer in milliseconds, so 0.5 becomes 500. The weak pointer
  // lets the list go away while the timer is pending, in which case the hit is dropped.
  std::weak_ptr<platform::display_object> weak = weak_from_this();
  platform::event_loop::getInstance().set_timeout(
      [weak, in_data] {
        auto self = weak.lock();
        if (self && !self->is_disposed()) self->dispatch_event_with(EVENT_HURT_TARGET, in_data);
      },
      in_delay * 1000);
}

void bullet_list::listen(const std::shared_ptr<item::bullet_abstract>& in_item) {
  std::weak_ptr<platform::display_object> weak_list = weak_from_this();
  // The handlers are held by the bullet itself, so capturing it strongly would tie it to itself.
  // It is the sender of both events, which is why the raw pointer is enough.
  item::bullet_abstract* raw = in_item.get();
  in_item->hold(platform::listen(*in_item, bullet_enum::EVENT_HURT, [weak_list, raw](const platform::common_event&) {
    auto self = std::static_pointer_cast<bullet_list>(weak_list.lock());
    if (self && raw->data()) self->send_hit(raw->data(), 0);
  }));
  in_item->hold(
      platform::listen(*in_item, bullet_enum::EVENT_COMPLETE, [weak_list, raw](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<bullet_list>(weak_list.lock())) self->on_complete(raw);
      }));
}

void bullet_list::on_complete(item::bullet_abstract* in_item) {
  auto it = std::find_if(vec_.begin(), vec_.end(), [in_item](const auto& p) { return p.get() == in_item; });
  // A repeated completion ends here, since the bullet's slot has already been emptied.
  if (it == vec_.end()) return;
  auto item = *it;
  item->hide();
  item->reset();
  // The slot is emptied, not erased, because this can run inside update, where erasing would shift
  // the indexes the loop is using.
  it->reset();
  if (pool_) pool_->push(std::move(item));
}

bool bullet_list::update(double in_elapsed) {
  if (vec_.empty()) return false;
  // Bullets added during the loop lie at n and beyond and get their first update on the next call.
  const std::size_t n = vec_.size();
  std::size_t w = 0;
  for (std::size_t i = 0; i < n; ++i) {
    auto item = vec_[i];
    if (!item) continue;
    // The bullet moves to its new slot before its update, so on_complete finds it there if it
    // finishes. The local copy keeps it alive meanwhile.
    if (w != i) {
      vec_[w] = item;
      vec_[i].reset();
    }
    ++w;
    item->update(in_elapsed);
  }
  if (w == n) return true;
  // Brings the newcomers down behind the survivors. With n = 3, slot 1 empty and one bullet added
  // at 3, w is 2 after the loop, the newcomer goes to slot 2 and the size becomes 3.
  for (std::size_t k = n; k < vec_.size(); ++k) vec_[w++] = std::move(vec_[k]);
  vec_.resize(w);
  return true;
}

void bullet_list::drop(const std::shared_ptr<item::bullet_abstract>& in_item) {
  if (!in_item) return;
  // Only this list listens to its bullets' hit and end.
  in_item->remove_event_listeners(bullet_enum::EVENT_HURT);
  in_item->remove_event_listeners(bullet_enum::EVENT_COMPLETE);
  in_item->remove_from_parent();
  in_item->dispose();
}

bool bullet_list::reset() {
  // Taken out first, so vec_ is already empty while the bullets are being disposed.
  auto live = std::move(vec_);
  vec_.clear();
  for (auto& item : live) drop(item);
  return true;
}

void bullet_list::dispose() {
  // Bullets in flight are dropped here without passing through the pool; the pooled ones are
  // dropped next, before the pool itself goes.
  reset();
  if (pool_) {
    for (const auto& item : pool_->items()) drop(item);
    pool_->dispose();
  }
  pool_.reset();
  factory_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::obj::bullet::ui
