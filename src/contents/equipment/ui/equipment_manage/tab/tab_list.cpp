/*
 * Lays out the tab bar from left to right, each tab followed by its separator line. The tab
 * numbers double as equipment types and as indexes into the captions, so their order must agree.
 * The tabs go to the base class, while the lines are kept here and cleared here on dispose.
 */
#include "contents/equipment/ui/equipment_manage/tab/tab_list.h"

#include "contents/equipment/ui/album/tab/tab_item.h"
#include "contents/equipment/ui/screen_text.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_manage::tab {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas, bool in_use_make) {
  auto out = platform::make_node<tab_list>();
  // Must be set before construct, since init reads it to choose the last tab.
  out->use_make_ = in_use_make;
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  if (!in_atlas) return;
  static constexpr const char* CAPTIONS[] = {"WEAPON", "SHIELD", "RING", "ARMOR", "EQUIPMENT_DECK"};
  // With recipes the loop runs from 0 to 4 and makes five tabs; without them it stops at 3 and
  // makes four.
  const int last = use_make_ ? TAB_MAKE : TAB_ARMOR;
  double x = 0;
  for (int type = TAB_WEAPON; type <= last; ++type) {
    const uint32_t normal = type == TAB_MAKE ? COLOR_MAKE : COLOR_NORMAL;
    auto tab = album::tab::tab_item::create(static_cast<unsigned>(type), in_atlas, screen_text::text(CAPTIONS[type]),
                                            "card/tab", "card/tab_on", COLOR_SELECT, normal);
    tab->set_x(static_cast<float>(x));
    tab->set_scale_x(static_cast<float>(TAB_SCALE));
    tab->set_scale_y(static_cast<float>(TAB_SCALE));
    // The shrunk tab keeps captions of a readable size.
    if (const auto& caption = tab->caption()) caption->set_font_size(CAPTION_SIZE);
    add_item(tab);
    // Advances by the scaled width, as the tab's own WIDTH is in unscaled units.
    x += album::tab::tab_item::WIDTH * TAB_SCALE;
    auto line = kit::init_img(this, in_atlas, "card/tab_line", x, 0);
    ::vesk::ui::popups::popups_util::fit_placeholder(line.get(), in_atlas, LINE_WIDTH,
                                                     album::tab::tab_item::HEIGHT * TAB_SCALE);
    lines_.push_back(std::move(line));
    x += LINE_WIDTH;
  }
}

void tab_list::dispose() {
  if (is_disposed()) return;
  // The lines are released before the base class tears down the bar they stand in.
  for (auto& line : lines_) line = kit::clear_img(line);
  lines_.clear();
  tab_list_abstract::dispose();
}

}  // namespace vesk::contents::equipment::ui::equipment_manage::tab
