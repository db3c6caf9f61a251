/*
 * Lays out the six guide tabs from left to right in one pass, with a thin line on each inner
 * border. The type number drives everything: it picks the caption, the width and whether a line
 * comes first, and it is handed to the tab as its type. Tabs go to the base list through add_item,
 * while the lines are kept and cleared here.
 */
#include "contents/guide/ui/tab/tab_list.h"

#include <cstdint>
#include <string>

#include "contents/guide/ui/tab/tab_item.h"
#include "logic/lang/lang_enum.h"
#include "obj/hero/logic/hero_manager.h"
#include "platform/display/image.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::guide::ui::tab {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  using ::vesk::logic::lang::lang_enum;
  // Indexed by tab type, so the order must follow the TAB_ constants. The first caption is the
  // hero's current name, read once when the bar is built.
  const std::string captions[] = {obj::hero::logic::hero_manager::getInstance().get_name(),
                                  texts::text(lang_enum::EQUIPMENT),
                                  texts::text(lang_enum::PET),
                                  texts::text(lang_enum::SKILL),
                                  texts::text(lang_enum::ARTIFACT),
                                  texts::text(lang_enum::GUIDE_ETC)};
  double x = 0;
  for (int type = TAB_HERO; type <= TAB_ETC; ++type) {
    const double w = type == TAB_ETC ? WIDTH_WIDE : WIDTH;
    if (type > TAB_HERO) {
      auto line = kit::init_img(this, in_atlas, "tab/tab_line", x - 1, 8);
      texts::fit_placeholder(line.get(), in_atlas, 2, 34);
      if (line) line->set_touchable(false);
      lines_.push_back(line);
    }
    auto item = tab_item::create(static_cast<unsigned>(type), in_atlas, captions[type], w);
    item->set_x(static_cast<float>(x));
    add_item(item);
    // The tabs start at 0, 100, 200, 300, 400 and 500; the last is 150 wide, so the bar ends at
    // 650.
    x += w;
  }
}

void tab_list::dispose() {
  if (is_disposed()) return;
  for (auto& line : lines_) line = kit::clear_img(line);
  lines_.clear();
  tab_list_abstract::dispose();
}

}  // namespace vesk::contents::guide::ui::tab
