#pragma once
// The star stone slot of the currency bar: opens the shop popup on tab 1 (star stones).
#include <memory>

#include "ui/stat/stat_abstract.h"

namespace vesk::ui::stat {

class stat_star_stone : public stat_abstract {
 public:
  static std::shared_ptr<stat_star_stone> create();
  bool refresh() override;
  void onClickPlus() override;

 protected:
  stat_star_stone() = default;
  void init() override;
};

}  // namespace vesk::ui::stat
