#pragma once
// The deck refund notice (popup kind 76), opened by the refund of every bought pet deck
// with the star stones given back: five lines ending in the amount. Only its confirm
// button closes it; an amount below 1 shows nothing. Made on show, disposed after hiding.
#include <any>

#include "ui/popups/common/obj/common_notice_abstract.h"

namespace vesk::ui::popups::pet_deck_refund {

class pet_deck_refund : public common::obj::common_notice_abstract {
 public:
  pet_deck_refund(int in_type, bool in_is_auto_remove);

  double amount() const { return amount_; }
  // The message for an amount: the four fixed lines and the amount with separators.
  static std::string str_desc(double in_amount);

 protected:
  void set_arg(const std::any& in_arg) override;
  void on_show() override;
  void onClick() override;

 private:
  double amount_ = 0;
};

}  // namespace vesk::ui::popups::pet_deck_refund
