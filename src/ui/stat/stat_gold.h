#pragma once
// The gold slot of the currency bar: opens the shop popup on tab 3 (items).
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/stat/stat_abstract.h"

namespace vesk::ui::util::gpu {
class shake;
}

namespace vesk::ui::stat {

class stat_gold : public stat_abstract {
 public:
  static std::shared_ptr<stat_gold> create();
  bool refresh() override;
  void onClickPlus() override;
  void dispose() override;

 protected:
  stat_gold() = default;
  void init() override;

 private:
  std::shared_ptr<util::gpu::shake> shake_;
  platform::listener_handle shake_listener_;
};

}  // namespace vesk::ui::stat
