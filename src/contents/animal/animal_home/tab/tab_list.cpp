/*
 * Lays out a row of tabs from a list of captions, with a separator after each tab. The
 * one-argument create supplies the animal home's two captions and hands over to the general one,
 * which makes the bar and lets build fill it.
 */
#include "contents/animal/animal_home/tab/tab_list.h"

#include "contents/animal/animal_home/tab/tab_item.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/image.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home::tab {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  using ::vesk::logic::lang::lang_enum;
  // The caption order sets the tab types: the first becomes TAB_CARD (0), the second TAB_SHOP (1).
  return create(in_atlas, {lang_enum::ANIMAL_TITLE, lang_enum::ANIMAL_SHOP}, GAP);
}

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::vector<std::uint32_t>& in_captions, double in_gap) {
  auto out = platform::make_node<tab_list>();
  out->build(in_atlas, in_captions, in_gap);
  return out;
}

void tab_list::build(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                     const std::vector<std::uint32_t>& in_captions, double in_gap) {
  for (std::size_t type = 0; type < in_captions.size(); ++type) {
    auto tab = tab_item::create(static_cast<unsigned>(type), in_atlas, texts::text(in_captions[type]));
    const double x = in_gap * static_cast<double>(type);
    tab->set_x(static_cast<float>(x));
    add_item(tab);
    // With a gap of 131 the tabs start at 0 and 131 and their lines stand at 125 and 256, right at
    // each tab's 125 wide edge.
    auto line = kit::init_img(this, in_atlas, "tab/tab_line", x + in_gap - 6, 8);
    texts::fit_placeholder(line.get(), in_atlas, 2, 34);
    if (line) line->set_touchable(false);
    lines_.push_back(line);
  }
}

void tab_list::dispose() {
  if (is_disposed()) return;
  for (auto& line : lines_) line = kit::clear_img(line);
  lines_.clear();
  tab_list_abstract::dispose();
}

}  // namespace vesk::contents::animal::animal_home::tab
