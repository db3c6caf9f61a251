/*
 * Runs a countdown text on a chain of one-shot timeouts: refresh sets the seconds and starts the
 * chain, on_tick takes one second off and arms the next timeout, and check_end breaks the chain
 * and requests fresh pool data. The chain's state is remain_sec_ and timer_, which reset_cooltime
 * clears together. Nodes have to come from create, because schedule_tick relies on
 * shared_from_this.
 */
#include "contents/dungeon/ui/dungeon_select/obj/free_count/free_count_time.h"

#include "contents/dungeon/logic/dungeon_connect_manager.h"
#include "contents/dungeon/logic/dungeon_cooltime_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "logic/util/timeout_obj.h"
#include "logic/util/util_time.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::obj::free_count {

using kit = ::vesk::ui::util::gpu::util;

// Constructor and destructor are defined here because timer_ is a unique_ptr to a type the header
// only declares; destroying it needs the complete type.
free_count_time::free_count_time() = default;
free_count_time::~free_count_time() = default;

std::shared_ptr<free_count_time> free_count_time::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<free_count_time>();
  out->init(in_atlas);
  return out;
}

void free_count_time::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  img_bg_ = dungeon_select_util::img(this, in_atlas, "free_count/txt_bg", 0, 0, WIDTH, 30);
  txt_ =
      kit::init_text(this, 0, 0, WIDTH, 30, 16, 0xFFFFFF, ::vesk::ui::popups::popups_util::font(), "center", "center");
}

bool free_count_time::is_running() const { return timer_ && timer_->is_playing(); }

std::string free_count_time::text() const { return txt_ ? txt_->text() : std::string(); }

void free_count_time::set_text() {
  kit::set_text(txt_.get(),
                remain_sec_ < 1 ? std::string() : ::vesk::logic::util::util_time::time_to_str_num(remain_sec_));
}

// True means the countdown is over and no tick may be scheduled, even when the request limit is
// reached and nothing is sent. Starting at 2.5 s, the ticks leave 1.5 and then 0.5, so the second
// tick ends it.
bool free_count_time::check_end() {
  if (remain_sec_ >= 1) return false;
  reset_cooltime();
  if (re_requests_ < MAX_RE_REQUESTS) {
    ++re_requests_;
    (void)logic::dungeon_connect_manager::getInstance().cooltime_refresh();
  }
  return true;
}

bool free_count_time::refresh(double in_remain_sec) {
  remain_sec_ = in_remain_sec;
  auto& pool = logic::dungeon_cooltime_manager::getInstance();
  const bool full = pool.count() >= pool.max_count();
  // Must come before check_end, which reads the counter. Answers below 1 s leave it alone, so
  // three in a row raise it to 3 and a fourth sends no request.
  if (full || in_remain_sec >= 1) re_requests_ = 0;
  if (!full) {
    // A running countdown keeps its rhythm and only takes the new remaining time.
    if (!check_end() && !is_running()) schedule_tick();
    set_text();
    set_visible(true);
  } else {
    reset_cooltime();
    kit::set_text(txt_.get(), "");
    set_visible(false);
  }
  return true;
}

void free_count_time::schedule_tick() {
  if (!timer_) timer_ = std::make_unique<::vesk::logic::util::timeout_obj>();
  // The callback holds a weak pointer; a strong one would let this node and the timer it owns keep
  // each other alive.
  std::weak_ptr<free_count_time> weak = std::static_pointer_cast<free_count_time>(shared_from_this());
  timer_->set_timeout(platform::weak_call(weak, [](free_count_time& in_self) { in_self.on_tick(); }), TICK_MS);
}

void free_count_time::on_tick() {
  if (is_disposed()) return;
  remain_sec_ -= 1;
  if (!check_end()) schedule_tick();
  // After an end remain_sec_ is -1, so this blanks the text.
  set_text();
}

bool free_count_time::reset_cooltime() {
  remain_sec_ = -1;
  timer_.reset();
  return true;
}

void free_count_time::dispose() {
  if (is_disposed()) return;
  reset_cooltime();
  img_bg_ = kit::clear_img(img_bg_, false);
  txt_ = kit::clear_text(txt_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::obj::free_count
