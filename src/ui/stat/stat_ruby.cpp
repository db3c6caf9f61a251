/*
 * Makes the ruby slot from the four shared parts, without an icon shake, and shows the user's
 * rubies on each refresh.
 */
#include "ui/stat/stat_ruby.h"

#include "logic/user/user_data.h"

namespace vesk::ui::stat {

std::shared_ptr<stat_ruby> stat_ruby::create() {
  auto s = platform::make_node<stat_ruby>();
  s->construct();
  return s;
}

void stat_ruby::init() {
  init_bg();
  init_img_icon("goods/ruby", 0.6, "RUBY");
  init_text();
  init_btn();
}

bool stat_ruby::refresh() {
  set_text(logic::user::user_data::getInstance().ruby());
  return true;
}

}  // namespace vesk::ui::stat
