#pragma once
// One shop promotion: the goods type it applies to, its kind (0 add, 1 sale), its
// percentage and the seconds it still had to run when it arrived, measured against the
// client's own running clock from that moment.
#include <cstdint>

namespace vesk::contents::event::logic {

class event_data {
 public:
  event_data(uint32_t in_goods_type, uint32_t in_promotion_type, uint32_t in_sale_value, double in_start_time,
             double in_end_time);

  uint32_t goods_type() const { return goods_type_; }
  uint32_t promotion_type() const { return promotion_type_; }
  uint32_t sale_value() const { return sale_value_; }
  // A negative end is over at once; otherwise over once more seconds than the end have passed.
  bool is_expired() const;

 private:
  uint32_t goods_type_;
  uint32_t promotion_type_;
  uint32_t sale_value_;
  double start_time_;
  double end_time_;
  double packet_received_client_time_;
};

}  // namespace vesk::contents::event::logic
