#pragma once
// One ratio buff on a stat item: the buff id it was added under and its ratio.
#include <cstdint>

namespace vesk::obj::unit::stat::item {

class unit_stat_buff_info {
 public:
  unit_stat_buff_info(int32_t in_id, double in_ratio) : id_(in_id), ratio_(in_ratio) {}
  int32_t id() const { return id_; }
  double ratio() const { return ratio_; }
  bool operator==(const unit_stat_buff_info&) const = default;

 private:
  int32_t id_;
  double ratio_;
};

}  // namespace vesk::obj::unit::stat::item
