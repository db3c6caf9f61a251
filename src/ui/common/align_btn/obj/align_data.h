#pragma once
// The record a sort control sends with "refresh": the sort kind (or, for the equipment
// type control, the equipment type) and the direction (0 ascending, 1 descending).
namespace vesk::ui::common::align_btn::obj {

class align_data {
 public:
  align_data(int in_type = -1, int in_sort = -1) : type_(in_type), sort_(in_sort) {}
  int type() const { return type_; }
  int sort() const { return sort_; }
  bool operator==(const align_data&) const = default;

 private:
  int type_;
  int sort_;
};

}  // namespace vesk::ui::common::align_btn::obj
