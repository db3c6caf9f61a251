#pragma once
// The total damage one unit (by unit type and table index) dealt during a run; the
// time-attack result lists the pets by it.
namespace vesk::obj::unit::util {

class unit_deal_data {
 public:
  unit_deal_data(int in_unit_type, int in_unit_index, double in_deal)
      : unit_type_(in_unit_type), unit_index_(in_unit_index), deal_(in_deal) {}
  int unit_type() const { return unit_type_; }
  int unit_index() const { return unit_index_; }
  double deal() const { return deal_; }

 private:
  int unit_type_;
  int unit_index_;
  double deal_;
};

}  // namespace vesk::obj::unit::util
