#pragma once
// Base of the notices of an amount refunded at login: the argument is the amount (double,
// int or long long), shown in yellow with thousands separators inside the kind's
// message; an amount below 1 shows nothing. Only the confirm button closes it.
#include <cstdint>

#include "ui/popups/common/obj/common_notice_abstract.h"

namespace vesk::ui::popups::common::obj {

class amount_notice_abstract : public common_notice_abstract {
 public:
  double amount() const { return amount_; }

 protected:
  // in_title_id / in_desc_id: text ids of the title and of the message ("{0}" the amount).
  amount_notice_abstract(int in_type, bool in_is_auto_remove, std::uint32_t in_title_id, std::uint32_t in_desc_id);
  void set_arg(const std::any& in_arg) override;
  void on_show() override;
  void onClick() override;

 private:
  std::uint32_t desc_id_;
  double amount_ = 0;
};

}  // namespace vesk::ui::popups::common::obj
