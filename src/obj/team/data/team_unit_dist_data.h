#pragma once
// The edge record of a side: its left-most and right-most units in the sky and on the
// ground from one scan, and the two chosen from them (the camera follows those). Made
// fresh by each scan and kept by the side until the next.
#include <memory>

namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::team::data {

class team_unit_dist_data {
 public:
  using unit_ptr = std::shared_ptr<unit::unit>;

  void set_unit_left_sky(unit_ptr in_u) { unit_left_sky_ = std::move(in_u); }
  void set_unit_right_sky(unit_ptr in_u) { unit_right_sky_ = std::move(in_u); }
  void set_unit_left_ground(unit_ptr in_u) { unit_left_ground_ = std::move(in_u); }
  void set_unit_right_ground(unit_ptr in_u) { unit_right_ground_ = std::move(in_u); }
  const unit_ptr& unit_left_sky() const { return unit_left_sky_; }
  const unit_ptr& unit_right_sky() const { return unit_right_sky_; }
  const unit_ptr& unit_left_ground() const { return unit_left_ground_; }
  const unit_ptr& unit_right_ground() const { return unit_right_ground_; }

  // The smaller left edge and the greater right edge of sky and ground; ties go to the
  // ground unit. True.
  bool find_proper_unit();
  const unit_ptr& unit_left() const { return unit_left_; }
  const unit_ptr& unit_right() const { return unit_right_; }

 private:
  unit_ptr unit_left_sky_, unit_right_sky_, unit_left_ground_, unit_right_ground_;
  unit_ptr unit_left_, unit_right_;
};

}  // namespace vesk::obj::team::data
