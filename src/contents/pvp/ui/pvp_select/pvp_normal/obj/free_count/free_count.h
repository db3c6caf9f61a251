#pragma once
// The arena's free entries: one slot per entry the server allows (the filled ones first,
// laid from right to left) and the countdown to the next refill, which is not shown while
// every entry is there (the row then moves right into its place). It follows the free
// entry manager's "event_refresh" from its creation until it is disposed. Owned by the
// arena tab.
#include <cstdint>
#include <memory>
#include <vector>

#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj::free_count {

// One free entry: filled while the entry is there, empty otherwise.
class free_count_item : public platform::display_object_container {
 public:
  static constexpr double SIZE = 30;
  static std::shared_ptr<free_count_item> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void set_normal();
  void set_empty();
  bool is_normal() const { return is_normal_; }
  void dispose() override;

 private:
  std::shared_ptr<platform::image> img_normal_;
  std::shared_ptr<platform::image> img_empty_;
  bool is_normal_ = false;
};

class free_count_list : public platform::display_object_container {
 public:
  static std::shared_ptr<free_count_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Makes max slots anew, the first count of them filled.
  void refresh(uint32_t in_count, uint32_t in_max_count);
  const std::vector<std::shared_ptr<free_count_item>>& items() const { return items_; }
  void dispose() override;

 private:
  std::vector<std::shared_ptr<free_count_item>> items_;
  std::shared_ptr<platform::texture_atlas> atlas_;
};

// The time to the next refill, counted down by the second; at zero it asks the server
// for the free entries again.
class free_count_time : public platform::display_object_container {
 public:
  static std::shared_ptr<free_count_time> create();
  void refresh(double in_remain_sec);
  void reset_cooltime();
  double remain_sec() const { return remain_sec_; }
  const std::shared_ptr<platform::text_field>& txt_time() const { return txt_time_; }
  void dispose() override;

 private:
  void tick();
  void write();
  std::shared_ptr<platform::text_field> txt_time_;
  double remain_sec_ = 0;
  ::vesk::logic::util::timeout_obj timer_;
};

class free_count : public platform::display_object_container {
 public:
  static constexpr double TIME_WIDTH = 90;
  static std::shared_ptr<free_count> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Stops the countdown (the arena is hidden).
  void reset();
  const std::shared_ptr<free_count_list>& slots() const { return list_; }
  const std::shared_ptr<free_count_time>& time() const { return time_; }
  void dispose() override;

 private:
  void on_refresh(const platform::common_event& in_event);
  std::shared_ptr<free_count_list> list_;
  std::shared_ptr<free_count_time> time_;
  platform::listener_handle listener_;
  bool did_add_event_ = false;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj::free_count
