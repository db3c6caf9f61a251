/*
 * Lays out six tabs in a row, each placed by its type number, with an untouchable separator in the
 * gap after every tab but the last.
 */
#include "contents/pet/contents/growth/tab/tab_list.h"

#include "contents/pet/contents/growth/tab/tab_item.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::growth::tab {

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return make<tab_list>(in_atlas);
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Indexed by the TAB_ constants, 0 to 5, so the order here has to match them.
  const char* captions[] = {"LEVELUP", "REINFORCEMENT_S", "STAR_UP", "TRANSCEDENCE", "RING", "RING_PET"};
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  for (int type = TAB_LEVELUP; type <= TAB_RING_PET; ++type) {
    auto tab = tab_item::create(static_cast<unsigned>(type), in_atlas, lang.get_text_using_str(captions[type]));
    tab->set_x(static_cast<float>(GAP * type));
    add_item(tab);
    // Tabs are 112 wide and start 116 apart, so each line fits the gap of 4: after tab 2 it stands
    // at 232 + 112 + 1 = 345.
    if (type == TAB_RING_PET) break;
    // The separators let taps through.
    if (auto line = add_line(in_atlas, "level_up/tab_line", GAP * type + tab_item::WIDTH + 1, 8, tab_item::HEIGHT - 16))
      line->set_touchable(false);
  }
}

}  // namespace vesk::contents::pet::contents::growth::tab
