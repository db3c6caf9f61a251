#pragma once
// One candidate of an automatic level-up run: the unit, the level reached so far in
// the simulation, its cap and star when the run was planned, and the gold it owes.
namespace vesk::obj::unit::util {

class unit_level_up_data {
 public:
  unit_level_up_data(int in_type, int in_index, int in_lv, int in_lv_max, int in_star)
      : type_(in_type), index_(in_index), lv_(in_lv), lv_max_(in_lv_max), star_(in_star) {}

  int type() const { return type_; }
  int index() const { return index_; }
  int lv() const { return lv_; }
  void set_lv(int in_lv) { lv_ = in_lv; }
  int lv_max() const { return lv_max_; }
  int star() const { return star_; }
  double cost() const { return cost_; }
  void set_cost(double in_cost) { cost_ = in_cost; }
  bool is_lv_max() const { return lv_ >= lv_max_; }

 private:
  int type_;
  int index_;
  int lv_;
  int lv_max_;
  int star_;
  double cost_ = 0;
};

}  // namespace vesk::obj::unit::util
