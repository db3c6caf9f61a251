#pragma once
// An unchangeable note of a unit a side is to make later: kind, table index, levels and
// one kind-specific extra record (a monster's spawn details, a big boss's layers).
#include <any>

namespace vesk::obj::unit::data {

class unit_reserve_data {
 public:
  unit_reserve_data(int in_type, int in_index, int in_lv, int in_reinforcement_lv, int in_transcedence_lv, int in_star,
                    std::any in_additional_info = {})
      : type_(in_type),
        index_(in_index),
        lv_(in_lv),
        reinforcement_lv_(in_reinforcement_lv),
        transcedence_lv_(in_transcedence_lv),
        star_(in_star),
        additional_info_(std::move(in_additional_info)) {}

  int type() const { return type_; }
  int index() const { return index_; }
  int lv() const { return lv_; }
  int reinforcement_lv() const { return reinforcement_lv_; }
  int transcedence_lv() const { return transcedence_lv_; }
  int star() const { return star_; }
  const std::any& additional_info() const { return additional_info_; }

 private:
  int type_;
  int index_;
  int lv_;
  int reinforcement_lv_;
  int transcedence_lv_;
  int star_;
  std::any additional_info_;
};

}  // namespace vesk::obj::unit::data
