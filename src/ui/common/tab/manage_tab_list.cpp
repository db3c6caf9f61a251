/*
 * Lays the tabs out in a row in the order given, each with a separator to its right, the last one
 * included. All tabs share one style, and a fixed step sets their distance whatever their width.
 */
#include "ui/common/tab/manage_tab_list.h"

#include "platform/display/image.h"
#include "ui/common/screen_kit.h"

namespace vesk::ui::common::tab {

std::shared_ptr<manage_tab_list> manage_tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                         layout in_layout, std::vector<entry> in_tabs) {
  auto out = platform::make_node<manage_tab_list>(std::move(in_layout), std::move(in_tabs));
  out->construct(in_atlas);
  return out;
}

void manage_tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  const auto& look = layout_.tab;
  double x = 0;
  for (const auto& t : tabs_) {
    auto b = manage_tab::create(static_cast<unsigned>(t.type), look, in_atlas, t.caption);
    b->set_x(static_cast<float>(x));
    add_item(b);
    // With width 100, gap 5 and step 112, the first line stands at x 105 and the second tab at
    // 112.
    auto line = screen_kit::img(this, in_atlas, look.folder + "tab_line", x + look.width + layout_.line_gap, 6, 2,
                                look.height - 12);
    if (line && !layout_.touchable_lines) line->set_touchable(false);
    // Stored even when null, so that lines_ keeps the indexes of tabs_.
    lines_.push_back(line);
    x += layout_.step;
  }
}

}  // namespace vesk::ui::common::tab
