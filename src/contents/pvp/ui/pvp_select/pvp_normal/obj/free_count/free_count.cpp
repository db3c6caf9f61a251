/*
 * Draws the free entries from the cooltime manager's refresh event: on_refresh rebuilds the slots,
 * places the row and starts or stops the countdown. The countdown re-arms a one-second timeout
 * until it reaches zero, then asks the server for the state again. The slot counts are read from
 * the manager, while the remaining seconds come with the event. Nothing is drawn at creation, so
 * the row has no slots until the first event arrives.
 */
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/free_count/free_count.h"

#include <cmath>

#include "contents/pvp/logic/cooltime/pvp_cooltime_manager.h"
#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "logic/util/util_time.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj::free_count {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using cooltime = ::vesk::contents::pvp::logic::cooltime::pvp_cooltime_manager;

namespace {
// Distance between the left edges of neighbouring slots; with slots 30 wide it leaves 4 units
// between them.
constexpr double SLOT_GAP = 34;
}  // namespace

// --- free_count_item ---

std::shared_ptr<free_count_item> free_count_item::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Both pictures lie on the same spot and exactly one is visible, so changing state only swaps
  // visibility. is_normal_ must change together with them, which is why set_normal and set_empty
  // write all three.
  auto out = platform::make_node<free_count_item>();
  if (in_atlas && !in_atlas->is_placeholder()) {
    out->img_empty_ = pvp_select_util::img(out.get(), in_atlas, "free_count/empty", 0, 0, SIZE, SIZE);
    out->img_normal_ = pvp_select_util::img(out.get(), in_atlas, "free_count/normal", 0, 0, SIZE, SIZE);
  } else {
    // Without the art: a red stone for an entry left, a dark one for a spent one.
    const int side = static_cast<int>(SIZE);
    out->img_empty_ = kit::init_img_using_texture(out.get(), kit::solid_texture(side, side, 0x3A3A3A));
    out->img_normal_ = kit::init_img_using_texture(out.get(), kit::solid_texture(side, side, 0xD02030));
  }
  out->set_empty();
  return out;
}

void free_count_item::set_normal() {
  is_normal_ = true;
  kit::set_visible(img_normal_.get(), true);
  kit::set_visible(img_empty_.get(), false);
}

void free_count_item::set_empty() {
  is_normal_ = false;
  kit::set_visible(img_normal_.get(), false);
  kit::set_visible(img_empty_.get(), true);
}

void free_count_item::dispose() {
  if (is_disposed()) return;
  img_normal_ = kit::clear_img(img_normal_);
  img_empty_ = kit::clear_img(img_empty_);
  platform::display_object_container::dispose();
}

// --- free_count_list ---

std::shared_ptr<free_count_list> free_count_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<free_count_list>();
  out->atlas_ = in_atlas;
  return out;
}

// The old slots are cleared before the vector is emptied, since a changed maximum needs a
// different number of children. With 3 of 5 entries the slots stand at -136, -102, -68, -34 and 0,
// and the three leftmost are filled. A maximum of 0 leaves the row empty.
void free_count_list::refresh(uint32_t in_count, uint32_t in_max_count) {
  for (auto& item : items_) kit::clear_sprite(item);
  items_.clear();
  for (uint32_t i = 0; i < in_max_count; ++i) {
    auto item = free_count_item::create(atlas_);
    // Right to left: the last slot stands at the row's origin.
    item->set_x(static_cast<float>(-SLOT_GAP * (in_max_count - 1 - i)));
    if (i < in_count)
      item->set_normal();
    else
      item->set_empty();
    add_child(item);
    items_.push_back(item);
  }
}

void free_count_list::dispose() {
  if (is_disposed()) return;
  for (auto& item : items_) kit::clear_sprite(item);
  items_.clear();
  atlas_.reset();
  platform::display_object_container::dispose();
}

// --- free_count_time ---

std::shared_ptr<free_count_time> free_count_time::create() {
  auto out = platform::make_node<free_count_time>();
  out->txt_time_ = kit::init_text(out.get(), 0, 0, free_count::TIME_WIDTH, free_count_item::SIZE, 18, 0xFFFFFF,
                                  texts::font(), "right", "center");
  return out;
}

// Drops the running timeout first, so that repeated events never leave two countdowns ticking at
// once. Part seconds are rounded up so the request at zero does not go out early: 2.2 becomes 3
// and is shown as 3, 2, 1, 0. Negative times are held at 0.
void free_count_time::refresh(double in_remain_sec) {
  timer_.clear_timeout();
  remain_sec_ = std::max(0.0, std::ceil(in_remain_sec));
  write();
  if (remain_sec_ > 0) {
    // The timeout holds only a weak reference, so a pending tick does not keep a released
    // countdown alive.
    std::weak_ptr<free_count_time> weak = std::static_pointer_cast<free_count_time>(shared_from_this());
    timer_.set_timeout(platform::weak_call(weak, [](free_count_time& in_self) { in_self.tick(); }), 1000);
  }
}

// Each tick takes off one second and arms the next timeout itself. At zero no new one is armed, so
// the request goes out once per countdown and the text stays at zero until refresh is called
// again.
void free_count_time::tick() {
  if (is_disposed()) return;
  remain_sec_ = std::max(0.0, remain_sec_ - 1);
  write();
  if (remain_sec_ > 0) {
    std::weak_ptr<free_count_time> weak = std::static_pointer_cast<free_count_time>(shared_from_this());
    timer_.set_timeout(platform::weak_call(weak, [](free_count_time& in_self) { in_self.tick(); }), 1000);
    return;
  }
  // A refill is due: the server says how many entries there are now.
  (void)::vesk::contents::pvp::logic::pvp_connect_manager::getInstance().cooltime_refresh();
}

void free_count_time::write() {
  kit::set_text(txt_time_.get(), ::vesk::logic::util::util_time::time_to_str_num(remain_sec_));
}

// Stops the timeout before zeroing the time, so no later tick can reach the server request. A full
// row and a hidden arena therefore ask for nothing.
void free_count_time::reset_cooltime() {
  timer_.clear_timeout();
  remain_sec_ = 0;
  write();
}

void free_count_time::dispose() {
  if (is_disposed()) return;
  timer_.clear_timeout();
  txt_time_ = kit::clear_text(txt_time_);
  platform::display_object_container::dispose();
}

// --- free_count ---

std::shared_ptr<free_count> free_count::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<free_count>();
  out->time_ = free_count_time::create();
  out->add_child(out->time_);
  out->list_ = free_count_list::create(in_atlas);
  out->add_child(out->list_);
  // The listener comes after both children because on_refresh uses list_ and time_ without
  // checking them. It holds this object weakly, as the manager's event source would otherwise keep
  // it alive.
  std::weak_ptr<free_count> weak = out;
  out->listener_ = platform::listen(
      cooltime::getInstance(), cooltime::EVENT_REFRESH,
      platform::weak_call(weak,
                          [](free_count& in_self, const platform::common_event& in_e) { in_self.on_refresh(in_e); }));
  out->did_add_event_ = true;
  return out;
}

// An event without a double as its payload is ignored and leaves the display as it was.
void free_count::on_refresh(const platform::common_event& in_event) {
  const double* remain = in_event.get<double>();
  if (!remain || is_disposed()) return;
  const auto& free = cooltime::getInstance();
  list_->refresh(free.count(), free.max_count());
  const bool full = free.count() >= free.max_count();
  // The slots run leftwards from the row's origin, the countdown stands right of them; a
  // full row moves right into the countdown's place.
  const double slots = static_cast<double>(free.max_count());
  // With 5 slots the countdown stands at 170. The list's origin is 136, so the slots cover 0 to
  // 166; when full it is 226 and they cover 90 to 256.
  time_->set_x(static_cast<float>(SLOT_GAP * slots));
  list_->set_x(static_cast<float>(SLOT_GAP * (slots - 1) + (full ? TIME_WIDTH : 0)));
  time_->set_visible(!full);
  if (full)
    time_->reset_cooltime();
  else
    time_->refresh(*remain);
}

void free_count::reset() {
  if (time_) time_->reset_cooltime();
}

// The listener goes first, so no refresh event can arrive while the children are being taken down.
void free_count::dispose() {
  if (is_disposed()) return;
  listener_.reset();
  did_add_event_ = false;
  list_ = kit::clear_sprite(list_);
  time_ = kit::clear_sprite(time_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj::free_count
