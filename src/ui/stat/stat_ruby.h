#pragma once
// The ruby slot of the currency bar: opens the shop popup on tab 0 (packages).
#include <any>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "ui/stat/stat_abstract.h"

namespace vesk::ui::stat {

class stat_ruby : public stat_abstract {
 public:
  static std::shared_ptr<stat_ruby> create();
  bool refresh() override;
  static constexpr unsigned OPENS = common_lib::popup::popup_enums::POPUP_SHOP;
  static constexpr int SHOP_TAB = 0;
  const char* join_name() const override { return "ruby_plus"; }
  unsigned opens() const override { return OPENS; }
  std::any opens_arg() const override { return std::any(SHOP_TAB); }

 protected:
  stat_ruby() = default;
  void init() override;
};

}  // namespace vesk::ui::stat
