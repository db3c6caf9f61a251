/*
 * Creates the container and fills it with one text per usable name, keeping each in a list that
 * dispose clears before the base container goes.
 */
#include "ui/popups/developer/obj/name_group.h"

#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::developer::obj {

using kit = ui::util::gpu::util;

std::shared_ptr<name_group> name_group::create(const std::vector<std::string>& in_names) {
  auto g = platform::make_node<name_group>();
  int n = 0;
  for (const auto& name : in_names) {
    if (name.empty()) continue;
    // Counts placed names only, so skipped ones leave no gap: the fifth has n = 4, column 1 and
    // row 1, at (170, 37).
    auto t = kit::init_text(g.get(), 170.0 * (n % 3), 37.0 * (n / 3), 163, 34, 20, 0xFFFFFF, popups_util::font(),
                            "left", "center");
    kit::set_text(t.get(), name);
    g->txt_vec_.push_back(t);
    ++n;
  }
  return g;
}

void name_group::dispose() {
  if (is_disposed()) return;
  for (auto& t : txt_vec_) t = kit::clear_text(t);
  txt_vec_.clear();
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::popups::developer::obj
