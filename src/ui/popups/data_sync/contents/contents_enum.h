#pragma once
// Page types of the device-link wizard (only 3, 5 and 6 have pages) and its page event.
namespace vesk::ui::popups::data_sync::contents {

struct contents_enum {
  static constexpr int TYPE_COUPON_ERROR = 0;
  static constexpr int TYPE_COUPON_GENERATE = 1;
  static constexpr int TYPE_COUPON_INPUT = 2;
  static constexpr int TYPE_CURRENT_DEVICE_TYPE_SELECT = 3;
  static constexpr int TYPE_LOGIN_PLATFORM_FIRST = 4;
  static constexpr int TYPE_LOGIN_PLATFORM = 5;
  static constexpr int TYPE_NEW_DEVICE_TYPE_SELECT = 6;
  static constexpr const char* EVENT_SHOW = "event_show";
};

}  // namespace vesk::ui::popups::data_sync::contents
