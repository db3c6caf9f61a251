// The sequential picture queue's failure callback: it answers a request that ends without
// its picture (a failed load, a reset), exactly once, and never a withdrawn, delivered or
// cleared one.
#include "common_lib/file_loader/file_loader_one_by_one.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/resource_fixture.h"

namespace vesk::common_lib::file_loader {
namespace {

using img_sig = void(const std::string&, const bitmap_ptr&);
using fail_sig = void(const std::string&);

class one_by_one_failure_test : public test::resource_test {
 protected:
  file_loader_one_by_one& seq() { return file_loader_one_by_one::getInstance(); }
  img_callback loaded_cb() {
    return make_callback<img_sig>([this](const std::string& u, const bitmap_ptr&) { loaded_.push_back(u); });
  }
  fail_callback failed_cb() {
    return make_callback<fail_sig>([this](const std::string& u) { failed_.push_back(u); });
  }
  std::vector<std::string> loaded_;
  std::vector<std::string> failed_;
};

TEST_F(one_by_one_failure_test, a_failed_load_answers_its_requester_once_and_the_sequence_goes_on) {
  const std::string good = put("g.png", test::make_png(1, 1));
  const std::string bad = content() + "missing.png";
  const auto fail = failed_cb();
  seq().add_load_img("", bad, loaded_cb(), true, fail);
  seq().add_load_img("", good, loaded_cb(), true, fail);
  seq().add_load_img("", bad, loaded_cb(), true);  // no failure callback: dropped silently
  pump();
  EXPECT_EQ(failed_, (std::vector<std::string>{bad}));
  advance(10);
  advance(10);
  advance(10);
  EXPECT_EQ(loaded_, (std::vector<std::string>{good}));
  EXPECT_EQ(failed_, (std::vector<std::string>{bad}));  // the delivered one is not answered
  EXPECT_EQ(seq().pending(), 0u);
}

TEST_F(one_by_one_failure_test, reset_answers_every_dropped_request_but_remove_and_clear_answer_none) {
  const std::string a = put("a.png", test::make_png(1, 1));
  const std::string b = put("b.png", test::make_png(1, 1));
  const std::string c = put("c.png", test::make_png(1, 1));
  const auto removed = loaded_cb();
  seq().add_load_img("", a, loaded_cb(), false, failed_cb());  // in flight
  seq().add_load_img("", b, removed, false, failed_cb());
  seq().add_load_img("", c, loaded_cb(), false, failed_cb());
  ASSERT_TRUE(seq().remove_item(b, removed));
  // A requester that asks again from its failure callback finds the queue already empty.
  bool requeued = false;
  const auto again = make_callback<fail_sig>([&](const std::string& u) {
    failed_.push_back(u);
    requeued = seq().add_load_img("", u, loaded_cb(), false, failed_cb());
  });
  seq().add_load_img("", c, loaded_cb(), false, again);
  ASSERT_TRUE(seq().reset());
  EXPECT_EQ(failed_, (std::vector<std::string>{a, c, c}));
  EXPECT_TRUE(requeued);
  pump();
  advance(20);
  EXPECT_EQ(loaded_, (std::vector<std::string>{c}));  // a's late answer reaches nobody
  EXPECT_EQ(failed_.size(), 3u);

  seq().add_load_img("", put("d.png", test::make_png(1, 1)), loaded_cb(), false, failed_cb());
  seq().clear();
  pump();
  EXPECT_EQ(failed_.size(), 3u);
  EXPECT_EQ(loaded_.size(), 1u);
}

}  // namespace
}  // namespace vesk::common_lib::file_loader
