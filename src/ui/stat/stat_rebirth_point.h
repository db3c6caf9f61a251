#pragma once
// The rebirth point slot of the currency bar: opens the rebirth popup (kind 24).
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "ui/stat/stat_abstract.h"

namespace vesk::ui::stat {

class stat_rebirth_point : public stat_abstract {
 public:
  static std::shared_ptr<stat_rebirth_point> create();
  bool refresh() override;
  static constexpr unsigned OPENS = common_lib::popup::popup_enums::POPUP_REBIRTH;
  const char* join_name() const override { return "rebirth_point_plus"; }
  unsigned opens() const override { return OPENS; }

 protected:
  stat_rebirth_point() = default;
  void init() override;
};

}  // namespace vesk::ui::stat
