/*
 * Changes a currency's amount and announces each accepted change. Adding and subtracting check the
 * amount first, change the value, save the user data unless told not to, and then send the refresh
 * event followed by the analytics event. Setting the value directly only stores it, with no save
 * and no event.
 */
#include "logic/user/goods/goods_abstract.h"

#include <cmath>

#include "logic/log/log.h"
#include "logic/user/user_data.h"

namespace vesk::logic::user::goods {

goods_abstract::goods_abstract(int32_t in_goods_type, std::string in_refresh_event, std::string in_add_category,
                               std::string in_sub_category)
    : goods_type_(in_goods_type),
      refresh_event_(std::move(in_refresh_event)),
      add_category_(std::move(in_add_category)),
      sub_category_(std::move(in_sub_category)) {}

void goods_abstract::set_value(double in_value) {
  // The negated test also refuses NaN, since comparing it with 0 is false.
  if (!(in_value >= 0)) return;
  value_ = in_value;
}

bool goods_abstract::add(double in_amount, const std::string& in_reason, bool in_is_save) {
  // Written so that an amount that is not a number is refused too.
  if (!(in_amount >= 1)) return false;
  value_ += in_amount;
  if (in_is_save) user_data::getInstance().save();
  after_change(add_category_, in_amount, in_reason);
  return true;
}

bool goods_abstract::sub(double in_amount, const std::string& in_reason, bool in_is_continuity) {
  if (!(in_amount >= 1)) return false;
  // Spending everything is allowed: with 5 held, 5 leaves 0, while 6 would give -1 and is refused.
  if (value_ - in_amount < 0) return false;
  value_ -= in_amount;
  // The flag works the other way round from in_is_save in add: true skips the save.
  if (!in_is_continuity) user_data::getInstance().save();
  after_change(sub_category_, in_amount, in_reason);
  return true;
}

void goods_abstract::after_change(const std::string& in_category, double in_amount, const std::string& in_reason) {
  user_data::getInstance().dispatch_event(refresh_event_);
  // The analytics value is clamped to 32 bits, never wrapped (see log::track_event).
  log::log::getInstance().track_event(in_category, in_reason, "", in_amount);
}

}  // namespace vesk::logic::user::goods
