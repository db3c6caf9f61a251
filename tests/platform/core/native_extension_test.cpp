/*
 * Tests how extension contexts are shared, called and served, with and without a handler behind
 * them. A call goes from the context to the handler registered for its id, and statuses travel
 * back as events. With no handler, a call gives an empty result, and names marked as status calls
 * also get an "unavailable" status from the event loop on a later pass. Registry and loop are
 * singletons, which the fixture clears before and after each test.
 */
#include "platform/core/native_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/event_loop.h"

namespace vp = vesk::platform;

namespace {

// The registry and loop are emptied in SetUp as well as TearDown, so no context, handler or queued
// status from another test can take part.
class native_extension_test : public ::testing::Test {
 protected:
  void SetUp() override {
    vp::install_fake_clock();
    vp::extension_registry::getInstance().clear();
    vp::event_loop::getInstance().clear();
  }
  void TearDown() override {
    vp::extension_registry::getInstance().clear();
    vp::event_loop::getInstance().clear();
    vp::set_clock(nullptr);
  }
  // Appends each status to the given vector, held by reference: the vector must outlive any status
  // the context may still send.
  static void watch(vp::extension_context& in_context, std::vector<vp::extension_status>& out) {
    in_context.hold(vesk::platform::listen(in_context, "status", [&out](const vp::common_event& e) {
      if (auto* s = e.get<vp::extension_status>()) out.push_back(*s);
    }));
  }
};

TEST_F(native_extension_test, contexts_are_one_per_id) {
  auto& registry = vp::extension_registry::getInstance();
  auto a = registry.get_or_create("com.quill.extension");
  EXPECT_EQ(a, registry.get_or_create("com.quill.extension"));
  EXPECT_NE(a, registry.get_or_create("com.quill.unityads"));
  EXPECT_EQ(a->id(), "com.quill.extension");
}

TEST_F(native_extension_test, missing_service_answers_empty_and_status_calls_get_unavailable_later) {
  auto context = vp::extension_registry::getInstance().get_or_create("com.quill.googleiap.extensiongoogleiap");
  // The mark decides who is answered: "iap_buy" gets a status, while "get_uuid" just returns
  // empty.
  context->mark_status_call("iap_buy");
  std::vector<vp::extension_status> statuses;
  watch(*context, statuses);

  EXPECT_FALSE(context->available());
  EXPECT_FALSE(context->call("get_uuid").has_value());
  EXPECT_FALSE(context->call("iap_buy", {std::string("ruby_1"), 7, std::string("payload")}).has_value());
  EXPECT_TRUE(statuses.empty());  // never inside the call

  vp::event_loop::getInstance().step_frame();
  EXPECT_EQ(statuses, (std::vector<vp::extension_status>{{"unavailable", "iap_buy"}}));
  vp::event_loop::getInstance().step_frame();
  // A second pass adds nothing, so the queued answer fires once and does not repeat.
  EXPECT_EQ(statuses.size(), 1u);  // only the status call answers, once
}

TEST_F(native_extension_test, pending_unavailable_status_of_a_dropped_context_is_harmless) {
  auto context = vp::extension_registry::getInstance().get_or_create("com.quill.unityads");
  context->mark_status_call("unity_ads");
  context->call("unity_ads", {});
  // The registry holds the context as well, so both references have to go for it to be destroyed
  // while its status is still queued.
  context.reset();
  vp::extension_registry::getInstance().clear();
  vp::event_loop::getInstance().step_frame();  // must not touch the freed context
  EXPECT_EQ(vp::event_loop::getInstance().pending_timeouts(), 0u);
}

TEST_F(native_extension_test, handler_serves_calls_for_existing_and_later_contexts) {
  auto& registry = vp::extension_registry::getInstance();
  auto early = registry.get_or_create("com.quill.extension");
  std::vector<std::string> seen;
  // Set after the context was made: the handler must reach contexts that exist already. The
  // facebook one below covers the reverse order.
  registry.set_handler("com.quill.extension",
                       [&](vp::extension_context& ctx, const std::string& name, const std::vector<std::any>& args) {
                         seen.push_back(ctx.id() + ":" + name + ":" + std::to_string(args.size()));
                         if (name == "network_status") return std::any(2);
                         ctx.send_status("done", name);
                         return std::any();
                       });
  registry.set_handler("com.quill.facebook", [](vp::extension_context&, const std::string&,
                                                const std::vector<std::any>&) { return std::any(true); });
  std::vector<vp::extension_status> statuses;
  watch(*early, statuses);

  EXPECT_TRUE(early->available());
  EXPECT_EQ(std::any_cast<int>(early->call("network_status")), 2);
  // This handler sends its status during the call, so it arrives without a loop step, unlike the
  // "unavailable" answer.
  early->call("vibration", {300});
  EXPECT_EQ(statuses, (std::vector<vp::extension_status>{{"done", "vibration"}}));
  EXPECT_TRUE(std::any_cast<bool>(registry.get_or_create("com.quill.facebook")->call("init", {false})));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"com.quill.extension:network_status:0", "com.quill.extension:vibration:1"}));

  // A null handler takes the service away again, and the existing context goes back to empty
  // answers.
  registry.set_handler("com.quill.extension", nullptr);
  EXPECT_FALSE(early->available());
  EXPECT_FALSE(early->call("network_status").has_value());
}

}  // namespace
