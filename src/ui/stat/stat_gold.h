#pragma once
// The gold slot of the currency bar: opens the shop popup on tab 3 (items).
#include <memory>

#include "ui/stat/stat_abstract.h"

namespace vesk::ui::stat {

class stat_gold : public stat_abstract {
 public:
  static std::shared_ptr<stat_gold> create();
  bool refresh() override;
  void onClickPlus() override;

 protected:
  stat_gold() = default;
  void init() override;
};

}  // namespace vesk::ui::stat
