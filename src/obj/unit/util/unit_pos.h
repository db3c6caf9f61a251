#pragma once
// Where one unit (by unit type and table index) stood: the bolteron dungeon records the
// player side before it rebuilds its field and puts each unit back afterwards.
namespace vesk::obj::unit::util {

class unit_pos {
 public:
  unit_pos(int in_unit_type, int in_unit_index, double in_pos_x, double in_pos_y)
      : unit_type_(in_unit_type), unit_index_(in_unit_index), pos_x_(in_pos_x), pos_y_(in_pos_y) {}
  int unit_type() const { return unit_type_; }
  int unit_index() const { return unit_index_; }
  double pos_x() const { return pos_x_; }
  double pos_y() const { return pos_y_; }

 private:
  int unit_type_;
  int unit_index_;
  double pos_x_;
  double pos_y_;
};

}  // namespace vesk::obj::unit::util
