/*
 * Builds the arrow through construct(), which calls init_text() to put the 48 by 31 label box at
 * (24, 25).
 */
#include "ui/common/arrow_btn_left.h"

namespace vesk::ui::common {

std::shared_ptr<arrow_btn_left> arrow_btn_left::create(const std::shared_ptr<platform::texture>& in_texture) {
  auto b = platform::make_node<arrow_btn_left>();
  b->construct(in_texture);
  return b;
}

void arrow_btn_left::init_text() { make_label(24, 25); }

}  // namespace vesk::ui::common
