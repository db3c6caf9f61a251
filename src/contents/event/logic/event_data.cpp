/*
 * Stamps a promotion with the client's clock on arrival and later measures its remaining seconds
 * from that stamp.
 */
#include "contents/event/logic/event_data.h"

#include "platform/core/clock.h"

namespace vesk::contents::event::logic {

event_data::event_data(uint32_t in_goods_type, uint32_t in_promotion_type, uint32_t in_sale_value, double in_start_time,
                       double in_end_time)
    : goods_type_(in_goods_type),
      promotion_type_(in_promotion_type),
      sale_value_(in_sale_value),
      start_time_(in_start_time),
      end_time_(in_end_time),
      packet_received_client_time_(platform::current_clock().now_ms()) {
  (void)start_time_;
}

bool event_data::is_expired() const {
  if (end_time_ < 0) return true;
  // The clock gives milliseconds, the end is in seconds. With an end of 60, 60 elapsed seconds
  // leave 0 and the promotion still runs; 61 leave -1 and it is over.
  const double elapsed = (platform::current_clock().now_ms() - packet_received_client_time_) * 0.001;
  return end_time_ - elapsed < 0;
}

}  // namespace vesk::contents::event::logic
