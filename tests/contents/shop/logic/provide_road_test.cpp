// The desktop road of a cash purchase (the game server grants it without a store receipt) in
// the test row signed in to a game service, whose records have a copy on the server: the
// purchase's removal from the held list goes out only after the upload holding its grant is
// answered as stored, and never after an upload the server did not store.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/shop_fixture.h"
#include "support/server/fake_game_server.h"

namespace {

using vesk::contents::shop::logic::shop_manager;
using vesk::test::fake_game_server;

struct upload_row {
  const char* answer;
  bool removed;
};
void PrintTo(const upload_row& in_row, std::ostream* in_out) { *in_out << in_row.answer; }

class provide_road : public vesk::test::shop_test, public ::testing::WithParamInterface<upload_row> {};

std::size_t index_of(const std::vector<vesk::test::fake_request>& in_requests, const std::string& in_name) {
  for (std::size_t i = 0; i < in_requests.size(); ++i)
    if (in_requests[i].name == in_name) return i;
  return in_requests.size();
}

TEST_P(provide_road, removes_the_purchase_after_the_upload_the_server_stored) {
  go_online("local");
  server_->on("purchase_provide_req", [](const vesk::test::fake_request&) {
    return fake_game_server::reply({"1", "vesk.starstone_1"});
  });
  const std::string answer = GetParam().answer;
  server_->on("save_data_save4_req", [answer](const vesk::test::fake_request&) { return answer; });
  ASSERT_TRUE(shop_manager::getInstance().buy_cash_item(0));
  ASSERT_TRUE(wait_for("save_data_save4_req"));
  ASSERT_TRUE(settle_wire());
  EXPECT_EQ(wallet().star_stone(), 315);
  const auto run = server_->requests();
  const std::size_t upload = index_of(run, "save_data_save4_req");
  const std::size_t removal = index_of(run, "purchase_goods_reserve_remove_req");
  if (GetParam().removed) {
    ASSERT_LT(removal, run.size()) << "removed";
    EXPECT_LT(upload, removal) << "the upload before the removal";
  } else {
    EXPECT_EQ(removal, run.size()) << "no removal after an upload not stored";
  }
}

INSTANTIATE_TEST_SUITE_P(upload_answers, provide_road,
                         ::testing::Values(upload_row{"h|1|", true}, upload_row{"h|0|", false}, upload_row{"h", false}),
                         [](const auto& in_info) {
                           return std::string(in_info.param.removed ? "stored" : "not_stored_") +
                                  std::to_string(in_info.index);
                         });

}  // namespace
