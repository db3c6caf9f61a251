/*
 * Checks that the shared device_services object turns window notifications into named events and
 * an active flag, and that it remembers wake and quit requests until it is cleared. The device
 * itself holds the listeners, whose lambdas refer to locals of the test, so the fixture's clear()
 * after a test also keeps them from outliving those locals.
 */
#include "platform/core/device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vp = vesk::platform;

namespace {

class device_test : public ::testing::Test {
 protected:
  void SetUp() override { vp::device_services::getInstance().clear(); }
  void TearDown() override { vp::device_services::getInstance().clear(); }
};

TEST_F(device_test, window_notifications_reach_listeners_in_order) {
  auto& device = vp::device_services::getInstance();
  std::vector<std::string> heard;
  for (auto name : {"activate", "deactivate", "back_key"}) {
    device.hold(vesk::platform::listen(device, name, [&](const vp::common_event& e) { heard.push_back(e.name_); }));
  }
  // The notifications are sent in another order than the listeners were added, so the list shows
  // sending order.
  device.notify_deactivate();
  EXPECT_FALSE(device.active());
  device.notify_back_key();
  device.notify_activate();
  EXPECT_TRUE(device.active());
  EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "back_key", "activate"}));
}

TEST_F(device_test, requests_are_kept_until_clear) {
  auto& device = vp::device_services::getInstance();
  EXPECT_FALSE(device.keep_awake());
  EXPECT_FALSE(device.quit_requested());
  device.set_keep_awake(true);
  device.request_quit();
  EXPECT_TRUE(device.keep_awake());
  EXPECT_TRUE(device.quit_requested());
  device.set_keep_awake(false);
  EXPECT_FALSE(device.keep_awake());

  int heard = 0;
  device.hold(vesk::platform::listen(device, "back_key", [&](const vp::common_event&) { ++heard; }));
  // Drops the held listener along with the quit request, so the next notification finds nobody.
  device.clear();
  device.notify_back_key();
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(device.quit_requested());
}

}  // namespace
