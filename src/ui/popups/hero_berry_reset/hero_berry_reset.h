#pragma once
// The notice of the heroine's berry bonuses cut at login (kind 95): the whole message
// comes as the argument; an empty one shows nothing. Only its confirm button closes it.
#include <string>

#include "ui/popups/common/obj/common_notice_abstract.h"

namespace vesk::ui::popups::hero_berry_reset {

class hero_berry_reset : public common::obj::common_notice_abstract {
 public:
  const std::string& text() const { return text_; }

 protected:
  hero_berry_reset(int in_type, bool in_is_auto_remove);
  void set_arg(const std::any& in_arg) override;
  void on_show() override;
  void onClick() override;

 private:
  std::string text_;
};

}  // namespace vesk::ui::popups::hero_berry_reset
