#pragma once
// The values of one skill as a unit holds it, with a saved remaining cooltime (-1 none).
// Owned by a unit's runtime data, a heroine skill slot or a skill-bar button.
namespace vesk::obj::unit::data {

class unit_skill_data {
 public:
  int index() const { return index_; }
  void set_index(int in_v) { index_ = in_v; }
  double cooltime() const { return cooltime_; }
  void set_cooltime(double in_v) { cooltime_ = in_v; }
  double duration() const { return duration_; }
  void set_duration(double in_v) { duration_ = in_v; }
  double ratio() const { return ratio_; }
  void set_ratio(double in_v) { ratio_ = in_v; }
  double probability() const { return probability_; }
  void set_probability(double in_v) { probability_ = in_v; }
  int target_type() const { return target_type_; }
  void set_target_type(int in_v) { target_type_ = in_v; }
  double remain_cooltime() const { return remain_cooltime_; }
  void set_remain_cooltime(double in_v) { remain_cooltime_ = in_v; }

  bool reset() {
    index_ = -1;
    cooltime_ = -1;
    duration_ = -1;
    target_type_ = -1;
    remain_cooltime_ = -1;
    probability_ = 0;
    return true;
  }
  bool clear() {
    *this = unit_skill_data();
    return true;
  }

 private:
  int index_ = -1;
  double cooltime_ = 0;
  double duration_ = 0;
  double ratio_ = 0;
  double probability_ = 0;
  int target_type_ = -1;
  double remain_cooltime_ = -1;
};

}  // namespace vesk::obj::unit::data
