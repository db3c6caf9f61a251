#pragma once
// Pet rules against the wallet and the server session: a fresh store on the fake clock,
// owned pets loaded from records, and a signed-in session whose transport answers every
// request (so server contents are available).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "conf.h"
#include "contents/shop/shop_installer.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/http.h"
#include "server/net_test_env.h"

namespace vesk::test {

class pet_net_test : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    logic::lang::lang_manager::getInstance().set_lang(0);
    contents::shop::shop_installer::install();  // the draws' and restores' prices
  }
  static obj::pet::logic::pet_manager& manager() { return obj::pet::logic::pet_manager::getInstance(); }
  static obj::pet::logic::info::pet_info_manager& pets() {
    return obj::pet::logic::info::pet_info_manager::getInstance();
  }
  static void own(const nlohmann::json& in_records) { ASSERT_TRUE(pets().load_info(&in_records)); }

  static void go_online() {
    platform::http_client::getInstance().set_test_transport(
        [](const std::string&, const std::string&, std::function<void(const platform::http_result&)> in_done) {
          platform::http_result r;
          r.ok = true;
          r.status = 200;
          r.body = "ok|1|";
          in_done(r);
        });
    conf::select_mode(conf::MODE_RELEASE);
    conf::set_server_base("http://127.0.0.1:9");
    logic::network::server_info_manager::getInstance().push_ip("127.0.0.1:9");
    ASSERT_TRUE(logic::network::Session::getInstance().network_check_start());
    ASSERT_TRUE(pump_until([] { return logic::network::Session::getInstance().is_network_available(); }));
    logic::network::Session::getInstance().set_did_login(true);
  }
};

}  // namespace vesk::test
