#pragma once
// A set of running timers owned by one unit's brain, one side or one companion. The
// owner advances it with battle time; an item that runs out leaves the set and the set
// sends "event_cooltime_end" (type, id); items armed with whole-second ticks also send
// "event_cooltime_1sec_passed" (type, remaining seconds). Handlers run inside update().
#include <map>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::obj::unit::cooltime {

class cooltime_info;

class cooltime : public platform::event_dispatcher, public std::enable_shared_from_this<cooltime> {
 public:
  static constexpr const char* EVENT_COOLTIME_END = "event_cooltime_end";
  static constexpr const char* EVENT_COOLTIME_1SEC_PASSED = "event_cooltime_1sec_passed";

  // Payload of both events (common_event::get<cooltime::event_data>()); id is set on
  // the end event, remain_time on the whole-second event.
  struct event_data {
    int type = -1;
    int id = -1;
    double remain_time = 0;
  };

  cooltime() = default;
  ~cooltime() override;

  // The item id, or -1 for a negative type, a duration of 0 or less, or a disposed set.
  int add_item(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique,
               bool in_use_dispatch_1sec_passed, bool in_is_reset_force);
  bool is_exist(int in_type) const;
  // Remaining seconds of the first item of the type; 0 when there is none.
  double remain_time(int in_type) const;
  // Silently drops every item of the type; false when there was none.
  bool remove_item(int in_type);
  // The ids of the running items of the type, in creation order.
  std::vector<int> item_ids(int in_type) const;
  // Advances every item (in_type -1) or those of one type; false when disposed or empty.
  bool update(double in_elapsed_time, int in_type = -1);
  // Advances only the buff-type items; true when one was advanced.
  bool update_buff_type(double in_elapsed_time);
  // Empties the set without events; ids start again at 0.
  bool reset();
  // Silently drops every type that has a buff-type item; false when there is none.
  bool reset_buff_cooltime();
  void dispose();

  bool is_disposed() const { return disposed_; }
  int item_count() const { return static_cast<int>(vec_.size()); }
  // The items in creation order (tests and debug prints).
  const std::vector<std::shared_ptr<cooltime_info>>& items() const { return vec_; }

 private:
  bool pass(double in_elapsed_time, int in_type, bool in_buff_only);
  std::shared_ptr<cooltime_info> find_first(int in_type) const;
  void sub_use_count(int in_type, int in_count = 1);

  void drop_items_if(bool (*in_pred)(const cooltime_info&, int), int in_arg);

  // Items in creation order. During a pass a dropped item leaves an empty slot that the
  // pass closes when it ends, so the walk never skips or repeats an item.
  std::vector<std::shared_ptr<cooltime_info>> vec_;
  std::map<int, int> use_count_dic_;
  int id_ = 0;
  bool disposed_ = false;
  int pass_depth_ = 0;
};

}  // namespace vesk::obj::unit::cooltime
