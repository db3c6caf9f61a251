/*
 * Exercises the shared file loader and the sequential picture queue that runs on top of it, using
 * files put into a content folder. Requests go to singletons and are answered through callbacks
 * while pump() runs, or during the call itself when the picture is cached. The return code of
 * load_img tells which path a request took: started, joined to a running load, answered from the
 * cache, or refused. The queue tests also use advance() to move time, since the queue pauses
 * between one picture and the next.
 */
#include "common_lib/file_loader/file_loader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "platform/display/texture.h"
#include "support/resource_fixture.h"

namespace vesk::common_lib::file_loader {
namespace {

using img_sig = void(const std::string&, const bitmap_ptr&);
using fail_sig = void(const std::string&);

class file_loader_test : public test::resource_test {
 protected:
  file_loader& loader() { return file_loader::getInstance(); }
};

TEST_F(file_loader_test, concurrent_picture_requests_share_one_load_and_the_pixels) {
  const std::string url = put("a.png", test::make_png(4, 3));
  std::vector<std::string> order;
  bitmap_ptr first, second;
  auto cb1 = make_callback<img_sig>([&](const std::string&, const bitmap_ptr& b) { order.push_back("1"), first = b; });
  auto cb2 = make_callback<img_sig>([&](const std::string&, const bitmap_ptr& b) { order.push_back("2"), second = b; });

  // The last argument drops the picture from the cache once it is delivered. The second request
  // finds the load running and joins it, so it gets a different code and starts nothing.
  EXPECT_EQ(loader().load_img(url, cb1, nullptr, true), file_loader::RESULT_LOADING_OK);
  EXPECT_EQ(loader().load_img(url, cb2), file_loader::RESULT_ADD_READY_VEC);
  pump();
  ASSERT_EQ(order, (std::vector<std::string>{"1", "2"}));
  ASSERT_TRUE(first && second);
  // Each requester gets a bitmap of its own over one common texture, so the pixels exist once
  // however many asked.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->texture(), second->texture());
  EXPECT_EQ(first->width(), 4);
  // Dispose after complete: the cache let go, the copies still hold their pixels.
  EXPECT_FALSE(loader().is_cached(url));
  EXPECT_TRUE(first->has_pixels());
  // With the cache entry gone the same address has to start a new load, which the count of 1
  // confirms.
  EXPECT_EQ(loader().load_img(url, cb1), file_loader::RESULT_LOADING_OK);
  EXPECT_EQ(loader().loading_count(), 1u);
}

TEST_F(file_loader_test, a_cached_picture_is_answered_during_the_call) {
  const std::string url = put("a.png", test::make_png(2, 2));
  auto keep = make_callback<img_sig>([](const std::string&, const bitmap_ptr&) {});
  // Passing false keeps the picture cached after delivery, which is what lets the next request be
  // answered without a pump().
  loader().load_img(url, keep, nullptr, false);
  pump();
  bool called = false;
  auto cb = make_callback<img_sig>([&](const std::string&, const bitmap_ptr& b) { called = b != nullptr; });
  EXPECT_EQ(loader().load_img(url, cb), file_loader::RESULT_IMG_EXIST);
  EXPECT_TRUE(called);
  EXPECT_TRUE(loader().dispose_img(url));
  EXPECT_FALSE(loader().dispose_img(url));
}

TEST_F(file_loader_test, a_failed_picture_answers_the_starter_and_every_waiter) {
  const std::string url = content() + "missing.png";
  std::vector<std::string> failed;
  auto ok = make_callback<img_sig>([](const std::string&, const bitmap_ptr&) { FAIL() << "no picture expected"; });
  auto f1 = make_callback<fail_sig>([&](const std::string& u) { failed.push_back("starter " + u); });
  auto f2 = make_callback<fail_sig>([&](const std::string& u) { failed.push_back("waiter " + u); });
  loader().load_img(url, ok, f1);
  loader().load_img(url, ok, f2);
  pump();
  // The starter is answered before the waiter, and each through its own failure callback.
  EXPECT_EQ(failed, (std::vector<std::string>{"starter " + url, "waiter " + url}));
  EXPECT_EQ(loader().loading_count(), 0u);
  EXPECT_EQ(loader().ready_count(), 0u);
  // Not a picture at all fails the same way.
  const std::string junk = put("junk.png", "not a png");
  loader().load_img(junk, ok, f1);
  pump();
  EXPECT_EQ(failed.back(), "starter " + junk);
  // A failure is not remembered: asking again for the same address starts a new load instead of
  // failing at once.
  EXPECT_EQ(loader().load_img(url, ok, f1), file_loader::RESULT_LOADING_OK);
}

TEST_F(file_loader_test, a_detached_starter_is_skipped_and_a_throwing_callback_does_not_stall_the_url) {
  const std::string url = put("a.png", test::make_png(2, 2));
  int starter = 0, waiter = 0;
  auto cb1 = make_callback<img_sig>([&](const std::string&, const bitmap_ptr&) { ++starter; });
  auto cb2 = make_callback<img_sig>([&](const std::string&, const bitmap_ptr&) { ++waiter; });
  loader().load_img(url, cb1, nullptr, true);
  loader().load_img(url, cb2);
  // Detaching goes by the callback object. The load itself carries on, so cb2, which only joined
  // it, still gets its picture.
  EXPECT_TRUE(loader().reset_callback(cb1));
  EXPECT_FALSE(loader().reset_callback(nullptr));
  pump();
  EXPECT_EQ(starter, 0);
  EXPECT_EQ(waiter, 1);

  auto thrower =
      make_callback<img_sig>([](const std::string&, const bitmap_ptr&) { throw std::runtime_error("boom"); });
  // The starter's callback throws while a second requester waits. The loader has to go on to cb2
  // (waiter rises from 1 to 2) and forget the load, or later requests would join a load that never
  // ends.
  loader().load_img(url, thrower, nullptr, true);
  loader().load_img(url, cb2);
  pump();
  EXPECT_EQ(waiter, 2);
  EXPECT_EQ(loader().loading_count(), 0u);
  EXPECT_EQ(loader().load_img(url, cb2, nullptr, true), file_loader::RESULT_LOADING_OK);
}

TEST_F(file_loader_test, plain_fetches_load_each_time_and_report_progress) {
  const std::string url = put("d.json", "[1,2]");
  std::vector<std::string> got;
  auto cb = make_callback<void(const std::string&, const std::string&)>(
      [&](const std::string&, const std::string& d) { got.push_back(d); });
  int progress = 0;
  auto h = platform::listen(loader(), file_loader::EVENT_PROGRESS, [&](const platform::common_event& e) {
    auto* p = e.get<progress_info>();
    // "[1,2]" is 5 bytes long, so only a report of 5 out of 5 counts: one for each finished fetch,
    // 3 in all.
    if (p && p->bytes_loaded == 5 && p->bytes_total == 5) ++progress;
  });
  EXPECT_TRUE(loader().load_obj(url, cb));
  EXPECT_TRUE(loader().load_obj(url, cb));
  EXPECT_TRUE(loader().load_json(url, cb));
  // Unlike pictures, plain fetches of one address are not merged: three calls make three loads.
  EXPECT_EQ(loader().loading_count(), 3u);
  pump();
  EXPECT_EQ(got, (std::vector<std::string>{"[1,2]", "[1,2]", "[1,2]"}));
  EXPECT_EQ(progress, 3);

  EXPECT_EQ(loader().load_img("", nullptr), file_loader::RESULT_FAIL);
  EXPECT_FALSE(loader().load_obj("", cb));
  EXPECT_FALSE(loader().load_json("", cb));
  EXPECT_FALSE(loader().load_package("", cb));
  EXPECT_FALSE(loader().load_font("", cb));
  EXPECT_EQ(file_loader::copy_bitmap(nullptr), nullptr);
}

// --- sequential loader ---

class one_by_one_test : public test::resource_test {};

TEST_F(one_by_one_test, loads_one_at_a_time_with_a_pause_and_drops_failures) {
  auto& seq = file_loader_one_by_one::getInstance();
  const std::string a = put("a.png", test::make_png(1, 1));
  const std::string b = content() + "missing.png";
  const std::string c = put("c.png", test::make_png(1, 1));
  std::vector<std::string> got;
  auto cb = make_callback<img_sig>([&](const std::string& u, const bitmap_ptr&) { got.push_back(u); });
  // True means the request started at once. False covers both a request that was queued behind
  // another (b, c) and one that was refused for an empty address or a null callback, so the result
  // alone does not tell these apart.
  EXPECT_TRUE(seq.add_load_img("", a, cb, true));
  EXPECT_FALSE(seq.add_load_img("", b, cb, true));
  EXPECT_FALSE(seq.add_load_img("", c, cb, true));
  EXPECT_FALSE(seq.add_load_img("", "", cb));
  EXPECT_FALSE(seq.add_load_img("", a, nullptr));
  pump();
  EXPECT_EQ(got, (std::vector<std::string>{a}));
  EXPECT_EQ(file_loader::getInstance().loading_count(), 0u);  // b waits for the pause
  // The pause lasts 10: after 9 nothing has started, and one more step starts b. Its failure is
  // followed by another full pause before c, hence the advance(10) below.
  advance(9);
  EXPECT_EQ(file_loader::getInstance().loading_count(), 0u);
  advance(1);   // b starts, fails
  advance(10);  // c starts
  EXPECT_EQ(got, (std::vector<std::string>{a, c}));
  EXPECT_EQ(seq.pending(), 0u);
}

TEST_F(one_by_one_test, a_shared_load_that_fails_does_not_stall_the_sequence) {
  auto& seq = file_loader_one_by_one::getInstance();
  const std::string bad = content() + "missing.png";
  const std::string good = put("g.png", test::make_png(1, 1));
  auto other = make_callback<img_sig>([](const std::string&, const bitmap_ptr&) {});
  // Another requester started the load first: the sequence waits behind it.
  file_loader::getInstance().load_img(bad, other);
  std::vector<std::string> got;
  auto cb = make_callback<img_sig>([&](const std::string& u, const bitmap_ptr&) { got.push_back(u); });
  seq.add_load_img("", bad, cb);
  seq.add_load_img("", good, cb);
  pump();
  // The sequence was only a waiter on this load, yet it must hear of the failure too; otherwise it
  // would stay busy and the good picture would never start.
  EXPECT_FALSE(seq.is_loading());
  advance(10);
  EXPECT_EQ(got, (std::vector<std::string>{good}));
}

TEST_F(one_by_one_test, remove_and_reset_drop_requests) {
  auto& seq = file_loader_one_by_one::getInstance();
  const std::string a = put("a.png", test::make_png(1, 1));
  const std::string b = put("b.png", test::make_png(1, 1));
  std::vector<std::string> got;
  auto cb = make_callback<img_sig>([&](const std::string& u, const bitmap_ptr&) { got.push_back(u); });
  seq.add_load_img("", a, cb);
  seq.add_load_img("", b, cb);
  // The request is named by its address and callback together; once it is gone the same call finds
  // nothing.
  EXPECT_TRUE(seq.remove_item(b, cb));
  EXPECT_FALSE(seq.remove_item(b, cb));
  EXPECT_TRUE(seq.reset());                  // a is in flight: its answer reaches nobody
  EXPECT_TRUE(seq.add_load_img("", b, cb));  // starts at once after a reset
  pump();
  // Runs well past the pause, so a late answer for a would have shown up in got.
  advance(20);
  EXPECT_EQ(got, (std::vector<std::string>{b}));
}

}  // namespace
}  // namespace vesk::common_lib::file_loader
