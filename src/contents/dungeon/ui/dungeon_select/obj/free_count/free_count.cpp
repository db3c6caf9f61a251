/*
 * Keeps the marks row and the countdown in line with the shared pool of free entries. Each pool
 * event carrying the remaining time redraws the marks, moves them and passes the time to the
 * countdown.
 */
#include "contents/dungeon/ui/dungeon_select/obj/free_count/free_count.h"

#include "contents/dungeon/logic/dungeon_cooltime_manager.h"
#include "contents/dungeon/ui/dungeon_select/obj/free_count/free_count_list.h"
#include "contents/dungeon/ui/dungeon_select/obj/free_count/free_count_time.h"
#include "platform/core/weak_call.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::obj::free_count {

std::shared_ptr<free_count> free_count::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<free_count>();
  out->init(in_atlas);
  return out;
}

void free_count::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  time_ = free_count_time::create(in_atlas);
  add_child(time_);
  list_ = free_count_list::create(in_atlas);
  list_->set_x(static_cast<float>(LIST_X_COUNTING));
  add_child(list_);
  // Held weakly, so the pool's listener does not keep this counter alive.
  std::weak_ptr<free_count> weak = std::static_pointer_cast<free_count>(shared_from_this());
  listener_ = platform::listen(
      logic::dungeon_cooltime_manager::getInstance(), logic::dungeon_cooltime_manager::EVENT_REFRESH,
      platform::weak_call(weak,
                          [](free_count& in_self, const platform::common_event& in_e) { in_self.on_refresh(in_e); }));
}

void free_count::on_refresh(const platform::common_event& in_event) {
  // An event without a double is ignored, leaving the display as it was.
  const auto* remain = in_event.get<double>();
  if (!remain || is_disposed()) return;
  list_->refresh();
  auto& pool = logic::dungeon_cooltime_manager::getInstance();
  const bool full = pool.count() >= pool.max_count();
  // With the countdown at x 0, a pool of 2 out of 3 puts the marks at -39, and 3 out of 3 puts
  // them at 70.
  list_->set_x(static_cast<float>(time_->x() + (full ? LIST_X_FULL : LIST_X_COUNTING)));
  time_->refresh(*remain);
}

bool free_count::reset() {
  // False when there is no countdown, as before init.
  if (!time_) return false;
  time_->clear_re_requests();
  return time_->reset_cooltime();
}

void free_count::dispose() {
  if (is_disposed()) return;
  // The listener is dropped before the parts that on_refresh uses.
  listener_ = {};
  list_ = ::vesk::ui::util::gpu::util::clear_sprite(list_);
  time_ = ::vesk::ui::util::gpu::util::clear_sprite(time_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::obj::free_count
