/*
 * Builds the three tabs of the dungeon list panel, each with a line after it, and can hide the
 * deck tab afterwards. Tab and line are added in the same pass, so a tab's type is also its line's
 * index in lines_, which hide_deck depends on.
 */
#include "contents/pet/contents/manage_dungeon/tab/tab_list.h"

#include "contents/pet/contents/tab/pet_tab.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage_dungeon::tab {

using kit = ::vesk::ui::util::gpu::util;

namespace {

// One tab: the caption over the tab picture; cyan while selected.
class tab_item : public contents::tab::pet_tab<tab_item> {
 public:
  // Taken from the list's constants, so the tab size and the spacing worked out in init cannot
  // drift apart.
  static constexpr double WIDTH = tab_list::TAB_WIDTH;
  static constexpr double HEIGHT = tab_list::TAB_HEIGHT;
  static constexpr const char* FACE = "manage/tab";
  static constexpr uint32_t COLOR_ON = 0x00FFFF;
  explicit tab_item(unsigned in_type) : pet_tab(in_type) {}
};

}  // namespace

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return make<tab_list>(in_atlas);
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  const char* captions[] = {"PET_HAVE", "PET_ALL", "PET_DECK"};
  for (int t = TAB_HAVE; t <= TAB_DECK; ++t) {
    auto tab = tab_item::create(static_cast<unsigned>(t), in_atlas, lang.get_text_using_str(captions[t]));
    // Steps of 156 put the tabs at 0, 156 and 312, with their lines at 152, 308 and 464.
    const double x = t * (TAB_WIDTH + 6);
    tab->set_x(static_cast<float>(x));
    add_item(tab);
    (void)add_line(in_atlas, "manage/tab_line", x + TAB_WIDTH + 2, 6, TAB_HEIGHT - 12);
  }
}

bool tab_list::hide_deck() {
  // The deck's line goes with its tab, or it would be left standing at the row's end; the size
  // check covers a list with fewer lines.
  if (lines_.size() > static_cast<std::size_t>(TAB_DECK)) kit::set_visible(lines_[TAB_DECK].get(), false);
  return hide_tab(TAB_DECK);
}

}  // namespace vesk::contents::pet::contents::manage_dungeon::tab
