#pragma once
// Pet rules against the wallet and the server session: a fresh store on the fake clock,
// owned pets loaded from records, and a signed-in session whose transport answers every
// request (so server contents are available).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "contents/shop/shop_installer.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "support/server/net_test_env.h"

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
};

}  // namespace vesk::test
