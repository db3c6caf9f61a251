/*
 * Builds the arrow through construct(), with the label box further left than the left arrow's,
 * spanning x 5 to 53.
 */
#include "ui/common/arrow_btn_right.h"

namespace vesk::ui::common {

std::shared_ptr<arrow_btn_right> arrow_btn_right::create(const std::shared_ptr<platform::texture>& in_texture) {
  auto b = platform::make_node<arrow_btn_right>();
  b->construct(in_texture);
  return b;
}

void arrow_btn_right::init_text() { make_label(5, 25); }

}  // namespace vesk::ui::common
