#pragma once
// The notice of star stones refunded for a skill taken away at login (kind 94).
// Shows the amount in yellow with thousands separators; an amount below 1 shows nothing.
// Only its confirm button closes it.
#include "ui/popups/common/obj/common_notice_abstract.h"

namespace vesk::ui::popups::hero_skill_restore {

class hero_skill_restore : public common::obj::common_notice_abstract {
 public:
  double amount() const { return amount_; }

 protected:
  hero_skill_restore(int in_type, bool in_is_auto_remove);
  void set_arg(const std::any& in_arg) override;
  void on_show() override;
  void onClick() override;

 private:
  double amount_ = 0;
};

}  // namespace vesk::ui::popups::hero_skill_restore
