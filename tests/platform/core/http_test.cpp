/*
 * Tests URL and form encoding and the shared HTTP client, mostly against a small server on the
 * local machine. A request is started with post(), and its callback runs later from poll(), or
 * from a frame of the event loop, never inside post() itself. Timeouts, cancelling, posting from
 * within a callback and a replaceable transport are checked against that rule. The fixture clears
 * client and loop around a test, since both are shared.
 */
#include "platform/core/http.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/event_loop.h"
#include "platform/core/loopback_server.h"

namespace vp = vesk::platform;
using vesk::test::loopback_server;
using vesk::test::pump_until;

namespace {

class http_test : public ::testing::Test {
 protected:
  void SetUp() override {
    vp::http_client::getInstance().clear();
    vp::event_loop::getInstance().clear();
    server_.on("/echo", [](const loopback_server::request& r) { return loopback_server::response{200, r.body}; });
    server_.on("/fail", [](const loopback_server::request&) { return loopback_server::response{500, "broken"}; });
    // The answer is held back, so a request to this path ends by the client's timeout and not by
    // the reply.
    server_.on("/slow", [this](const loopback_server::request&) {
      server_.wait_release();
      return loopback_server::response{200, "late"};
    });
  }
  void TearDown() override {
    // Callbacks of open requests refer to locals of the test, so none may remain once it is over.
    vp::http_client::getInstance().clear();
    vp::event_loop::getInstance().clear();
  }

  // Posts and polls until the answer arrives.
  std::optional<vp::http_result> post_and_wait(const std::string& in_url, const std::string& in_body,
                                               vp::http_options in_opts = {}) {
    // Set by the callback while poll() runs below. If no answer came it returns empty, which is
    // why callers assert the optional before they read it.
    std::optional<vp::http_result> got;
    auto& http = vp::http_client::getInstance();
    http.post(
        in_url, in_body, [&](const vp::http_result& r) { got = r; }, in_opts);
    pump_until([&] { http.poll(); }, [&] { return got.has_value(); });
    return got;
  }

  loopback_server server_;
};

TEST(http_encoding, url_and_form_encoding) {
  EXPECT_EQ(vp::url_encode("AZaz09-_.~"), "AZaz09-_.~");
  // A space becomes %20 and not a plus sign, and a real plus becomes %2B, so a form decoder that
  // reads plus as a space still gets the right text.
  EXPECT_EQ(vp::url_encode("x y&z=1/+%"), "x%20y%26z%3D1%2F%2B%25");
  EXPECT_EQ(vp::url_encode("\xEB\xB2\xA0"), "%EB%B2%A0");  // UTF-8 of a Korean syllable
  EXPECT_EQ(vp::url_encode(std::string_view("a\0b", 3)), "a%00b");
  EXPECT_EQ(vp::form_encode({{"a", "1"}, {"b", "x y"}}), "a=1&b=x%20y");
  // Keys are encoded like values, so a separator inside a key cannot split the pair, and an empty
  // value keeps its equals sign.
  EXPECT_EQ(vp::form_encode({{"k=&", "v&="}, {"e", ""}}), "k%3D%26=v%26%3D&e=");
  EXPECT_EQ(vp::form_encode({}), "");
}

TEST_F(http_test, form_post_is_echoed_and_empty_body_is_a_bodyless_post) {
  // Replaces the fixture's echo with one that reports method, content type, length and body,
  // joined by bars. A missing length header would show as none.
  server_.on("/echo", [](const loopback_server::request& r) {
    auto type = r.headers.count("content-type") ? r.headers.at("content-type") : "";
    auto length = r.headers.count("content-length") ? r.headers.at("content-length") : "none";
    return loopback_server::response{200, r.method + "|" + type + "|" + length + "|" + r.body};
  });
  auto body = vp::form_encode({{"uid", "7"}, {"name", "베스크 x"}});
  auto got = post_and_wait(server_.url("/echo"), body);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->ok) << got->error;
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->error, "");
  EXPECT_EQ(got->body, "POST|application/x-www-form-urlencoded|" + std::to_string(body.size()) + "|" + body);

  got = post_and_wait(server_.url("/echo"), "");
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->ok);
  EXPECT_EQ(got->body.substr(0, 5), "POST|");
  // The tail reads as length 0 and then an empty body, so the length header is sent even when
  // there is nothing to send.
  EXPECT_EQ(got->body.substr(got->body.size() - 3), "|0|");
  EXPECT_EQ(vp::http_client::getInstance().in_flight(), 0u);
}

TEST_F(http_test, failures_give_a_clear_error_and_no_success) {
  auto got = post_and_wait(server_.url("/fail"), "a=1");
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->ok);
  // An error answer from the server keeps its status and body, so callers can read the details
  // although ok is false.
  EXPECT_EQ(got->status, 500);
  EXPECT_EQ(got->error, "HTTP 500");
  EXPECT_EQ(got->body, "broken");

  got = post_and_wait("http://127.0.0.1:" + std::to_string(loopback_server::dead_port()) + "/x", "a=1");
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->ok);
  // Status 0 means that no HTTP answer came at all, unlike the 500 above.
  EXPECT_EQ(got->status, 0);
  EXPECT_NE(got->error.find("connect"), std::string::npos) << got->error;
  // The cause once: the client's detail already ends with the code's own text.
  const std::string code_text = "Couldn't connect to server";
  const auto first = got->error.find(code_text);
  ASSERT_NE(first, std::string::npos) << got->error;
  EXPECT_EQ(got->error.find(code_text, first + 1), std::string::npos) << got->error;

  // Neither a bad URL nor a scheme other than http(s) reaches the network or crashes.
  for (std::string url : {"", "not a url", "file:///etc/passwd"}) {
    // Even a request that cannot start gives its result through the callback, so callers need only
    // one path for errors.
    got = post_and_wait(url, "");
    ASSERT_TRUE(got) << url;
    EXPECT_FALSE(got->ok) << url;
    EXPECT_FALSE(got->error.empty()) << url;
    EXPECT_TRUE(got->body.empty()) << url;
  }
}

TEST_F(http_test, slow_server_hits_the_total_timeout) {
  vp::http_options opts;
  opts.total_timeout_ms = 150;
  auto start = std::chrono::steady_clock::now();
  auto got = post_and_wait(server_.url("/slow"), "a=1", opts);
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->ok);
  EXPECT_EQ(got->status, 0);
  // Leaves out the first letter so that both Timeout and timeout match.
  EXPECT_NE(got->error.find("imeout"), std::string::npos) << got->error;
  // The limit is far above the 150 ms asked for, so a slow machine does not fail the test, yet a
  // timeout that is ignored does.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(http_test, cancelled_request_never_calls_back) {
  auto& http = vp::http_client::getInstance();
  int cancelled_calls = 0;
  std::optional<vp::http_result> other;
  auto id = http.post(server_.url("/echo"), "a=1", [&](const vp::http_result&) { ++cancelled_calls; });
  http.post(server_.url("/echo"), "b=2", [&](const vp::http_result& r) { other = r; });
  // Nothing has been polled yet, so neither request can have been delivered and both still count.
  EXPECT_EQ(http.in_flight(), 2u);
  EXPECT_TRUE(http.cancel(id));
  EXPECT_FALSE(http.cancel(id));
  EXPECT_EQ(http.in_flight(), 1u);
  // Waiting for the second request gives the cancelled one time to call back if it were going to.
  ASSERT_TRUE(pump_until([&] { http.poll(); }, [&] { return other.has_value(); }));
  EXPECT_EQ(cancelled_calls, 0);

  // A request that failed to start is cancellable too, before its answer is delivered.
  auto bad = http.post("", "", [&](const vp::http_result&) { ++cancelled_calls; });
  EXPECT_TRUE(http.cancel(bad));
  http.poll();
  EXPECT_EQ(cancelled_calls, 0);
  EXPECT_EQ(http.in_flight(), 0u);
}

TEST_F(http_test, callbacks_may_post_and_cancel) {
  auto& http = vp::http_client::getInstance();
  std::vector<std::string> order;
  // Two requests finish in one poll; the first one's callback cancels the second.
  vp::http_client::request_id second = 0;
  // An empty URL fails at the start, so both results are ready for the same poll. The id in second
  // is assigned only after this post, which is in time because the callback does not run before
  // poll().
  http.post("", "", [&](const vp::http_result&) {
    order.push_back("first");
    http.cancel(second);
    http.post(server_.url("/echo"), "chained", [&](const vp::http_result& r) { order.push_back("chained:" + r.body); });
  });
  second = http.post("", "", [&](const vp::http_result&) { order.push_back("second"); });
  http.poll();
  // The second request was cancelled although its result was ready, and the chained one is not
  // answered within this poll.
  EXPECT_EQ(order, std::vector<std::string>{"first"});
  ASSERT_TRUE(pump_until([&] { http.poll(); }, [&] { return order.size() == 2; }));
  EXPECT_EQ(order[1], "chained:chained");
}

TEST_F(http_test, frame_loop_delivers_without_explicit_poll) {
  auto& loop = vp::event_loop::getInstance();
  std::optional<vp::http_result> got;
  vp::http_client::getInstance().post(server_.url("/echo"), "z=9", [&](const vp::http_result& r) { got = r; });
  // Only the loop is stepped here, so the answer can arrive only if the client is polled from the
  // frame.
  ASSERT_TRUE(pump_until([&] { loop.step_frame(); }, [&] { return got.has_value(); }));
  EXPECT_TRUE(got->ok);
}

TEST_F(http_test, test_transport_answers_on_the_next_poll_and_clearing_restores_the_network) {
  auto& http = vp::http_client::getInstance();
  std::vector<std::string> seen;
  // Takes the place of the network: it gets the URL, the body and a function to call with the
  // result. The type of that function is left to auto.
  http.set_test_transport([&](const std::string& url, const std::string& body, auto done) {
    seen.push_back(url + "|" + body);
    done(vp::http_result{true, 200, "faked:" + body, ""});  // answered at once
  });
  std::optional<vp::http_result> got;
  int cancelled_calls = 0;
  http.post("http://nowhere.invalid/x", "a=1", [&](const vp::http_result& r) { got = r; });
  // The transport has already answered this request inside post(), but the result is still waiting
  // for a poll, so cancelling can drop it.
  auto dropped = http.post("http://nowhere.invalid/y", "b=2", [&](const vp::http_result&) { ++cancelled_calls; });
  EXPECT_FALSE(got) << "the callback must not run inside post()";
  EXPECT_TRUE(http.cancel(dropped));
  http.poll();
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->ok);
  EXPECT_EQ(got->body, "faked:a=1");
  // Both requests reached the transport; the cancel only stopped the second callback.
  EXPECT_EQ(seen, (std::vector<std::string>{"http://nowhere.invalid/x|a=1", "http://nowhere.invalid/y|b=2"}));
  EXPECT_EQ(cancelled_calls, 0);
  EXPECT_EQ(http.in_flight(), 0u);

  // A transport that has not answered yet keeps the request in flight; clear() drops it.
  http.set_test_transport([](const std::string&, const std::string&, auto) {});
  http.post("http://nowhere.invalid/z", "", [&](const vp::http_result&) { ++cancelled_calls; });
  EXPECT_EQ(http.in_flight(), 1u);
  // An empty function brings the real network back. The unanswered request to z stays open
  // meanwhile, so the next one has to complete beside it.
  http.set_test_transport({});
  got.reset();
  got = post_and_wait(server_.url("/echo"), "real=1");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->body, "real=1");
  // Still the two requests from the first transport, so the last post did not pass through it.
  EXPECT_EQ(seen.size(), 2u);
  // Drops the request that was never answered, so its callback cannot run in the poll that
  // follows.
  http.clear();
  http.poll();
  EXPECT_EQ(cancelled_calls, 0);
  EXPECT_EQ(http.in_flight(), 0u);
}

}  // namespace
