#pragma once
// A unit named by unit type, table index and level: an entry of a side's dead-unit
// stack, and a plain (type, index, level) record for lists of units elsewhere.
namespace vesk::obj::team::data {

class unit_index_lv_data {
 public:
  unit_index_lv_data(int in_type, int in_index, int in_lv) : type_(in_type), index_(in_index), lv_(in_lv) {}

  int type() const { return type_; }
  int index() const { return index_; }
  int lv() const { return lv_; }
  bool operator==(const unit_index_lv_data&) const = default;

 private:
  int type_;
  int index_;
  int lv_;
};

}  // namespace vesk::obj::team::data
