#pragma once
// The boot state ids of the login brain. Ids 0 to 14 follow the alphabetical order of
// the state names, not the boot order (6, 10, 12, 13, 8, 4, 9, 2, 1, 7, 14, 0, 11, 3, 5).
namespace vesk::stages::login {

struct login_enum {
  static constexpr unsigned STATE_START = 0;
  static constexpr unsigned STATE_ACCOUNT_MAKE = 0;
  static constexpr unsigned STATE_ANE_INIT = 1;
  static constexpr unsigned STATE_ATLAS_LOAD = 2;
  static constexpr unsigned STATE_BASIC_INFO_SEND = 3;
  static constexpr unsigned STATE_DATA_LOAD = 4;
  static constexpr unsigned STATE_ENTER_GAME = 5;
  static constexpr unsigned STATE_NETWORK_STATE_CHECK = 6;
  static constexpr unsigned STATE_PLATFORM_LOGIN = 7;
  static constexpr unsigned STATE_RESOURCE_LOAD = 8;
  static constexpr unsigned STATE_SAVE_DATA_LOAD = 9;
  static constexpr unsigned STATE_SERVER_IP_GET = 10;
  static constexpr unsigned STATE_SERVER_LOGIN = 11;
  static constexpr unsigned STATE_SERVER_MAINTENANCE = 12;
  static constexpr unsigned STATE_SERVICE_TERMS_SHOW = 13;
  static constexpr unsigned STATE_SYNC_CHECK = 14;
  static constexpr unsigned STATE_LOGIN_FAIL = 15;
  static constexpr unsigned STATE_END = 16;
};

}  // namespace vesk::stages::login
