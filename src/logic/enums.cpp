/*
 * Computes the logical screen from the window size, and answers platform, store and
 * payment-address questions from runtime strings and build flags. set_screen_metrics must run
 * before gpu_viewport, which scales the stored logical sizes back to window pixels. The store
 * choices rule out iOS first, then the Play Store, and One Store is what remains.
 */
#include "logic/enums.h"

#include <algorithm>
#include <cmath>

#include "conf.h"

namespace vesk::logic {

void enums::set_screen_metrics(double in_full_width, double in_full_height, double in_stage_height,
                               double in_frame_rate) {
  double l = std::max(in_full_width, in_full_height);
  double s = std::min(in_full_width, in_full_height);
  // Returning here leaves the old metrics, frame time included, in place and avoids a division by
  // zero.
  if (!(s > 0)) return;  // nothing sensible to fix the screen from
  double aspect = l / s;
  double s_eff = s;
  if (aspect < MIN_RESOLUTION_RATIO) {
    // Below 1.77 the long side sets the scale: 1024 x 768 gives 1024 / 1.77 = 578.5 and a
    // REAL_WIDTH of 1359.36. With a stage height of 768, REAL_HEIGHT grows to about 1019.5.
    s_eff = l / MIN_RESOLUTION_RATIO;
    REAL_HEIGHT = STATIC_HEIGHT * (in_stage_height / s_eff);
  } else {
    REAL_HEIGHT = STATIC_HEIGHT;
  }
  RESOLUTION_RATIO = s_eff / STATIC_HEIGHT;
  HEIGHT = STATIC_HEIGHT;
  REAL_WIDTH = l / RESOLUTION_RATIO;
  // 1920 x 1080 gives the ratio 1.40625 and a REAL_WIDTH of 1365.3, cut to 1360; gpu_viewport then
  // answers 1912 pixels of width at x 3.75.
  WIDTH = REAL_WIDTH > MAX_WIDTH ? MAX_WIDTH : REAL_WIDTH;
  RESOLUTION_RATIO_PC = s_eff / STATIC_HEIGHT;
  RESOLUTION_RATIO_NORMAL = s_eff / 500;
  if (in_frame_rate > 0) A_FRAME_SEC = 1 / in_frame_rate;
}

viewport_rect enums::gpu_viewport() {
  viewport_rect v;
  v.width = std::trunc(WIDTH * RESOLUTION_RATIO);
  v.height = std::trunc(HEIGHT * RESOLUTION_RATIO);
  v.x = std::max(0.0, (REAL_WIDTH - WIDTH) * 0.5 * RESOLUTION_RATIO);
  v.y = std::max(0.0, (REAL_HEIGHT - HEIGHT) * 0.5 * RESOLUTION_RATIO);
  return v;
}

bool enums::is_low_spec_size(double in_width, double in_height) {
  return (in_width == 320 && in_height == 640) || (in_width == 640 && in_height == 960) || is_ipad1();
}

void enums::reset_metrics() {
  WIDTH = HEIGHT = REAL_WIDTH = REAL_HEIGHT = 0;
  RESOLUTION_RATIO = RESOLUTION_RATIO_PC = RESOLUTION_RATIO_NORMAL = 1;
  A_FRAME_SEC = 0;
}

bool enums::is_ios() { return MANUFACTURER.find("iOS") != std::string::npos; }
bool enums::is_android() { return OS.find("Linux") != std::string::npos; }
bool enums::is_ipad() { return OS.find("Pad") != std::string::npos; }
bool enums::is_ipad1() { return OS.find("iPad1") != std::string::npos; }

bool enums::is_one_store() {
  if (!conf::is_mobile()) return false;
  if (is_ios()) return false;
  if (conf::is_play_store()) return false;
  return true;
}

std::string enums::market_url() {
  if (is_ios()) return URL_APP_STORE;
  if (conf::is_play_store()) return URL_GOOGLE_PLAY;
  return URL_ONE_STORE;
}

std::string enums::gh_market_url() { return is_ios() ? URL_GH_APP_STORE : URL_GH_GOOGLE_PLAY; }
std::string enums::UNITY_ADS_ID() { return is_ios() ? UNITY_ADS_ID_IOS : UNITY_ADS_ID_ANDROID; }
std::string enums::UNITY_ADS_ZONE() { return is_ios() ? UNITY_ADS_ZONE_IOS : UNITY_ADS_ZONE_ANDROID; }

// False just for a mobile Play Store build that is neither iOS nor a test build.
bool enums::is_resource_already_loaded() {
  if (!conf::is_mobile()) return true;
  if (is_ios()) return true;
  if (conf::is_test()) return true;
  if (!conf::is_play_store()) return true;
  return false;
}

// The closing slash must stay, since pay_url_verify appends a file name directly. PAY_HOST has to
// be set before the call.
std::string enums::pay_url() { return PAY_HOST + "/" + conf::domain_name() + "/iap/"; }

std::string enums::pay_url_verify() {
  if (is_one_store()) return pay_url() + "one_store_verify.php";
  if (is_ios()) return pay_url() + "ios_verify.php";
  return pay_url() + "android_verify.php";
}

}  // namespace vesk::logic
