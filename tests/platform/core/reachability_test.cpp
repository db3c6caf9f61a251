/*
 * Runs the reachability monitor against a real loopback server while a fake clock sets the probe
 * times. start() sends a probe at once and then one per interval; the outcome of each becomes the
 * available state, and an event goes out only when that state changes. The tests step the event
 * loop until the HTTP client has nothing in flight, then compare the recorded event names.
 * Monitor, client and loop are singletons, reset around each test.
 */
#include "platform/core/reachability.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/http.h"
#include "platform/core/loopback_server.h"

namespace vp = vesk::platform;
using vesk::test::loopback_server;
using vesk::test::pump_until;

namespace {

// events_ keeps event names in order of arrival, so a repeated or missing event shows up in a
// plain comparison.
class reachability_test : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = vp::install_fake_clock();
    reset();
    for (auto name : {vp::reachability_monitor::EVENT_AVAILABLE, vp::reachability_monitor::EVENT_UNAVAILABLE}) {
      monitor().hold(
          vesk::platform::listen(monitor(), name, [this](const vp::common_event& e) { events_.push_back(e.name_); }));
    }
  }
  void TearDown() override {
    // The listeners point at this fixture, so the monitor is cleared before the fixture goes away.
    reset();
    vp::set_clock(nullptr);
  }
  static void reset() {
    vp::reachability_monitor::getInstance().clear();
    vp::http_client::getInstance().clear();
    vp::event_loop::getInstance().clear();
  }
  static vp::reachability_monitor& monitor() { return vp::reachability_monitor::getInstance(); }

  // Frames with a still clock until the pending probe has been answered.
  bool settle() {
    auto& loop = vp::event_loop::getInstance();
    auto& http = vp::http_client::getInstance();
    // Waits in wall time for the socket, while the fake clock stands still so that no further
    // interval can come due. Gives false if the probe is still open after five seconds.
    return pump_until([&] { loop.step_frame(); }, [&] { return http.in_flight() == 0; });
  }
  // Moves the fake clock one interval on so the next probe starts, then lets it finish.
  bool next_interval(double in_ms) {
    clock_->advance(in_ms);
    vp::event_loop::getInstance().run_timers();
    // One request in flight proves that the timer fired and started a single probe.
    EXPECT_EQ(vp::http_client::getInstance().in_flight(), 1u);
    return settle();
  }

  std::shared_ptr<vp::fake_clock> clock_;
  std::vector<std::string> events_;
};

TEST_F(reachability_test, reports_only_changes_as_the_server_comes_and_goes) {
  // Held by pointer so the test can destroy the server half way and free its port.
  auto server = std::make_unique<loopback_server>();
  server->on("/ping", [](const loopback_server::request&) { return loopback_server::response{200, "pong"}; });
  std::string url = server->url("/ping");

  monitor().start(url, 1000);
  EXPECT_FALSE(monitor().known());
  ASSERT_TRUE(settle());
  EXPECT_TRUE(monitor().available());
  EXPECT_EQ(events_, std::vector<std::string>{"network_available"});

  // No probe before the interval is up; the same answer again sends nothing.
  clock_->advance(999);
  // 999 of 1000 ms have passed, so nothing is due; the 1 ms step that follows completes the
  // interval.
  vp::event_loop::getInstance().run_timers();
  EXPECT_EQ(vp::http_client::getInstance().in_flight(), 0u);
  ASSERT_TRUE(next_interval(1));
  EXPECT_EQ(server->requests_served(), 2);
  EXPECT_EQ(events_.size(), 1u);

  server.reset();  // the port now refuses connections
  ASSERT_TRUE(next_interval(1000));
  EXPECT_FALSE(monitor().available());
  // A second refused probe. Four probes in all give two events, because the second and fourth
  // repeat the answer before them.
  ASSERT_TRUE(next_interval(1000));
  EXPECT_EQ(events_, (std::vector<std::string>{"network_available", "network_unavailable"}));
}

TEST_F(reachability_test, dead_port_is_unavailable_and_any_http_answer_is_available) {
  monitor().start("http://127.0.0.1:" + std::to_string(loopback_server::dead_port()) + "/", 500);
  ASSERT_TRUE(settle());
  EXPECT_TRUE(monitor().known());
  EXPECT_FALSE(monitor().available());
  EXPECT_EQ(events_, std::vector<std::string>{"network_unavailable"});

  // An error status still proves the server is reachable.
  loopback_server server;
  server.on("/down", [](const loopback_server::request&) { return loopback_server::response{503, ""}; });
  // Starting again without stop() switches the monitor to the new address.
  monitor().start(server.url("/down"), 500);
  ASSERT_TRUE(settle());
  EXPECT_TRUE(monitor().available());
  EXPECT_EQ(events_.back(), "network_available");
}

TEST_F(reachability_test, stop_cancels_the_probe_and_the_interval) {
  loopback_server server;
  server.on("/ping", [](const loopback_server::request&) { return loopback_server::response{200, ""}; });
  monitor().start(server.url("/ping"), 1000);
  // Stops while the first probe is still open; the client must drop it at once, without a loop
  // step.
  monitor().stop();
  EXPECT_EQ(vp::http_client::getInstance().in_flight(), 0u);

  monitor().start(server.url("/ping"), 1000);
  ASSERT_TRUE(settle());
  monitor().stop();
  // Five whole intervals go by, yet no probe may start.
  clock_->advance(5000);
  vp::event_loop::getInstance().run_frames(3);
  EXPECT_EQ(vp::http_client::getInstance().in_flight(), 0u);
  // The one request belongs to the second start; the cancelled probe was not served.
  EXPECT_EQ(server.requests_served(), 1);
  EXPECT_FALSE(monitor().running());
  EXPECT_TRUE(monitor().available());  // the last answer is kept
}

}  // namespace
