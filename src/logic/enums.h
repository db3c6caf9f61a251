#pragma once
// Global constants and the screen metrics. The entry point fills the metrics once at
// start (set_screen_metrics) before any display object is built; every screen reads
// them. Static only.
#include <string>

namespace vesk::logic {

// The pixel rectangle of the GPU display tree inside the window.
struct viewport_rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const viewport_rect&) const = default;
};

class enums {
 public:
  // Screen metrics (logical pixels unless said otherwise).
  static inline double WIDTH = 0;
  static inline double HEIGHT = 0;
  static inline double REAL_WIDTH = 0;
  static inline double REAL_HEIGHT = 0;
  static inline double RESOLUTION_RATIO = 1;
  static inline double RESOLUTION_RATIO_PC = 1;
  static inline double RESOLUTION_RATIO_NORMAL = 1;
  static inline double A_FRAME_SEC = 0;
  static constexpr double MIN_RESOLUTION_RATIO = 1.77;
  static constexpr double MAX_WIDTH = 1360;
  static constexpr double STATIC_HEIGHT = 768;
  static double CENTER_X() { return WIDTH * 0.5; }

  // Fixes the logical screen from the full-screen size the window reports and the
  // display stage's current height, and the nominal frame from the frame rate.
  static void set_screen_metrics(double in_full_width, double in_full_height, double in_stage_height,
                                 double in_frame_rate);
  // The GPU viewport for the current metrics: sizes cut to whole pixels, offsets
  // centring the playing area, never negative.
  static viewport_rect gpu_viewport();
  // The low-spec test on the reported size as it is (320 x 640 is low-spec, 640 x 320 not).
  static bool is_low_spec_size(double in_width, double in_height);
  // Metrics back to their initial values (tests).
  static void reset_metrics();

  static constexpr int NULL_INDEX = 999;
  static constexpr const char* SHARE_OBJECT_PATH = "/";
  static constexpr const char* CDN_DEFAULT_PATH = "com.quill.vesk/";
  // No content server is configured for the desktop build; the application's own
  // assets/ folder is the content base.
  static constexpr const char* CDN_SERVER_URL = "";
  static constexpr const char* IMG_BASE_PATH = "images/";

  static constexpr double FPS_VERY_FAST = 72;
  static constexpr double FPS_FAST = 36;
  static constexpr double FPS_NORMAL = 24;
  static constexpr double FPS_LITTLE_SLOW = 16;
  static constexpr double FPS_SLOW = 8;
  static constexpr double FPS_VERY_SLOW = 0.001;

  static constexpr const char* UNITY_ADS_ID_IOS = "";
  static constexpr const char* UNITY_ADS_ID_ANDROID = "";
  static constexpr const char* UNITY_ADS_ZONE_IOS = "rewardedVideo";
  static constexpr const char* UNITY_ADS_ZONE_ANDROID = "rewardedVideo";
  static constexpr const char* GA_TRACK_ID = "";
  static constexpr const char* GA_TRACK_ID_TEST = "";

  // Results of every purchase-like operation.
  static constexpr int BUY_FAIL_REASON_GOLD_SHORTAGE = 0;
  static constexpr int BUY_FAIL_REASON_STAR_STONE_SHORTAGE = 1;
  static constexpr int BUY_FAIL_REASON_REBIRTH_POINT_SHORTAGE = 2;
  static constexpr int BUY_FAIL_REASON_RUBY_SHORTAGE = 3;
  static constexpr int BUY_FAIL_REASON_MAX = 4;
  static constexpr int BUY_FAIL_REASON_LEVEL_SHORTAGE = 5;
  static constexpr int BUY_FAIL_REASON_ALREADY_BUY = 6;
  static constexpr int BUY_FAIL_REASON_NOT_EXIST = 7;
  static constexpr int BUY_FAIL_REASON_ENABLE_LEVEL = 8;
  static constexpr int BUY_FAIL_REASON_CARD_SHORTAGE = 9;
  static constexpr int BUY_FAIL_REASON_OFFLINE = 10;
  static constexpr int BUY_FAIL_REASON_GOODS_SHORTAGE = 11;
  static constexpr int BUY_FAIL_REASON_CONDITION_SHORTAGE = 12;
  static constexpr int BUY_FAIL_REASON_MATERIAL_SHORTAGE = 13;
  static constexpr int BUY_OK = 99;

  // Links (build settings; the desktop build ships none).
  static constexpr const char* URL_CUSTOMER_CENTER = "";
  static constexpr const char* URL_TERMS_DETAIL_SERVICE = "";
  static constexpr const char* URL_TERMS_DETAIL_INFO = "";
  static constexpr const char* URL_GOOGLE_PLAY = "";
  static constexpr const char* URL_ONE_STORE = "";
  static constexpr const char* URL_APP_STORE = "";
  static constexpr const char* URL_GH_GOOGLE_PLAY = "";
  static constexpr const char* URL_GH_APP_STORE = "";
  static constexpr const char* URL_CAFE = "";
  static constexpr const char* URL_CAFE_NOTICE = "";
  static constexpr const char* URL_CAFE_BOAST = "";
  static constexpr const char* URL_FACEBOOK = "";

  // The window's key code that the game treats as the back key (Escape on desktop).
  static constexpr int BACK_KEY_CODE = 16777238;

  // What the runtime reports as manufacturer and operating system.
  static inline std::string MANUFACTURER = "Linux";
  static inline std::string OS = "Linux";

  static bool is_ios();
  static bool is_android();
  static bool is_ipad();
  static bool is_ipad1();
  static bool is_one_store();
  static std::string market_url();
  static std::string gh_market_url();
  static std::string UNITY_ADS_ID();
  static std::string UNITY_ADS_ZONE();
  static bool is_resource_already_loaded();
  // The pay server host comes from the server list (set by the server-info manager).
  static inline std::string PAY_HOST;
  static std::string pay_url();
  static std::string pay_url_verify();
};

}  // namespace vesk::logic
