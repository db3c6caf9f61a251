#pragma once
// The pick shop's screen tests: the popup fixture with one service replaced by the
// test's provider, a page of the pick shop opened by its tab, the list types of a page's rows
// and what a join of the window gives its window.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/ui/pick_shop/obj/pick_list.h"
#include "contents/shop/ui/pick_shop/obj/pick_page.h"
#include "contents/shop/ui/pick_shop/pick_shop.h"
#include "logic/services/registry.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::popups_test {

// Service is the interface the test replaces by its provider, held in provider_.
template <class Service, class Provider>
class pick_shop_fixture : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    logic::services::registry::install<Service>(provider_);
  }
  void TearDown() override {
    ui::popup::gpu::popup_manager::getInstance().hide_all();
    run(0);
    popups_fixture::TearDown();
  }
  std::shared_ptr<contents::shop::ui::pick_shop::pick_shop> open_shop(const std::any& in_arg = {}) {
    shop_ =
        open_kind<contents::shop::ui::pick_shop::pick_shop>(common_lib::popup::popup_enums::POPUP_PICK_SHOP, in_arg);
    return shop_;
  }
  // The page of a tab, shown; none when the shop shows no pick page.
  std::shared_ptr<contents::shop::ui::pick_shop::obj::pick_page> open_page(int in_tab) {
    return std::dynamic_pointer_cast<contents::shop::ui::pick_shop::obj::pick_page>(
        open_shop(std::any(in_tab))->current_page());
  }
  // What the window's join named in_name gives its window, computed now as at a tap.
  static std::any joined_arg(const ui::popup::gpu::popup& in_window, const std::string& in_name) {
    for (const auto& o : in_window.openers())
      if (o.name == in_name && o.arg) return o.arg();
    return {};
  }
  static std::vector<int32_t> types(const contents::shop::ui::pick_shop::obj::pick_page& in_page) {
    std::vector<int32_t> out;
    for (const auto& r : in_page.list()->rows()) out.push_back(r.type);
    return out;
  }

  std::shared_ptr<Provider> provider_ = std::make_shared<Provider>();
  std::shared_ptr<contents::shop::ui::pick_shop::pick_shop> shop_;
};

}  // namespace vesk::popups_test
