#pragma once
// One running timer of a cooltime set: its type, duration, running time and id.
// Owned by its set; an item that runs out leaves the set.
namespace vesk::obj::unit::cooltime {

class cooltime_info {
 public:
  cooltime_info(int in_type, double in_duration, bool in_is_buff_type, int in_id, bool in_use_dispatch_1sec_passed)
      : type_(in_type),
        duration_(in_duration),
        is_buff_type_(in_is_buff_type),
        id_(in_id),
        use_dispatch_1sec_passed_(in_use_dispatch_1sec_passed) {}

  int type() const { return type_; }
  double duration() const { return duration_; }
  double current_time() const { return current_time_; }
  void set_current_time(double in_time) { current_time_ = in_time; }
  bool is_buff_type() const { return is_buff_type_; }
  int id() const { return id_; }
  bool use_dispatch_1sec_passed() const { return use_dispatch_1sec_passed_; }
  double remain_time() const { return duration_ - current_time_; }
  // Restarts the item with a new duration; it keeps its id and flags.
  bool reset(double in_duration) {
    duration_ = in_duration;
    current_time_ = 0;
    return true;
  }

 private:
  int type_;
  double duration_;
  double current_time_ = 0;
  bool is_buff_type_;
  int id_;
  bool use_dispatch_1sec_passed_;
};

}  // namespace vesk::obj::unit::cooltime
