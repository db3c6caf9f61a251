#pragma once
// The gold slot of the currency bar: opens the shop popup on tab 3 (items).
#include <any>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "ui/stat/stat_abstract.h"

namespace vesk::ui::stat {

class stat_gold : public stat_abstract {
 public:
  static std::shared_ptr<stat_gold> create();
  bool refresh() override;
  static constexpr unsigned OPENS = common_lib::popup::popup_enums::POPUP_SHOP;
  static constexpr int SHOP_TAB = 3;
  const char* join_name() const override { return "gold_plus"; }
  unsigned opens() const override { return OPENS; }
  std::any opens_arg() const override { return std::any(SHOP_TAB); }

 protected:
  stat_gold() = default;
  void init() override;
};

}  // namespace vesk::ui::stat
