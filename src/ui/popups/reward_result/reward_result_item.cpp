/*
 * Keeps the row's text apart from the field that draws it, so the two may arrive in either order:
 * set_info stores the text, and init draws whatever is already stored.
 */
#include "ui/popups/reward_result/reward_result_item.h"

#include "platform/display/display_object_container.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::reward_result {

using kit = ui::util::gpu::util;

bool reward_result_item::set_info(const std::any& in_data) {
  const auto* s = std::any_cast<std::string>(&in_data);
  // Data of another type is refused and the previous text stays.
  if (!s) return false;
  str_ = *s;
  return refresh();
}

void reward_result_item::init() {
  txt_ = kit::init_text(layer_.get(), 12, 0, WIDTH - 24, HEIGHT, 20, 0xFFFFFF, popups_util::font(), "left", "center");
  refresh();
}

bool reward_result_item::refresh() {
  if (txt_) kit::set_text(txt_.get(), str_);
  return true;
}

bool reward_result_item::clear() {
  txt_ = kit::clear_text(txt_);
  return list_item::clear();
}

}  // namespace vesk::ui::popups::reward_result
