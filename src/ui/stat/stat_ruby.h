#pragma once
// The ruby slot of the currency bar: opens the shop popup on tab 0 (packages).
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/stat/stat_abstract.h"

namespace vesk::ui::stat {

class stat_ruby : public stat_abstract {
 public:
  static std::shared_ptr<stat_ruby> create();
  bool refresh() override;
  void onClickPlus() override;

 protected:
  stat_ruby() = default;
  void init() override;
};

}  // namespace vesk::ui::stat
