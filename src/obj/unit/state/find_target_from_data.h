#pragma once
// The searcher of one target search: what of the searching unit the candidates are
// judged against. Built afresh for every search.
namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::state {

struct find_target_from_data {
  explicit find_target_from_data(int in_unit_type) : unit_type(in_unit_type) {}
  int unit_type;
  const unit* target = nullptr;  // the searcher itself, never a candidate
  int range = -1;
  int pos_type = -1;
  int attack_type = -1;
  double left = 0;
  double right = 0;
  double y = 0;
  bool is_sky_type = false;
};

}  // namespace vesk::obj::unit::state
