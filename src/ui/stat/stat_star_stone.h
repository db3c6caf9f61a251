#pragma once
// The star stone slot of the currency bar: opens the shop popup on tab 1 (star stones).
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/stat/stat_abstract.h"

namespace vesk::ui::util::gpu {
class shake;
}

namespace vesk::ui::stat {

class stat_star_stone : public stat_abstract {
 public:
  static std::shared_ptr<stat_star_stone> create();
  bool refresh() override;
  void onClickPlus() override;
  void dispose() override;

 protected:
  stat_star_stone() = default;
  void init() override;

 private:
  std::shared_ptr<util::gpu::shake> shake_;
  platform::listener_handle shake_listener_;
};

}  // namespace vesk::ui::stat
