/*
 * Assembles the management panel: frame, caption, tab bar, one page per tab and the close button.
 * The panel base switches between the pages and reports the shown one through on_part_shown, which
 * copies the tab's name into the caption. A refresh from outside reaches the owned page only while
 * that page is current.
 */
#include "contents/skill/ui/skill_manage/skill_manage.h"

#include <cstdint>

#include "contents/skill/ui/skill_manage/learned_list_util.h"
#include "contents/skill/ui/skill_manage/skill_have.h"
#include "contents/skill/ui/skill_manage/skill_reset.h"
#include "contents/skill/ui/skill_manage/skill_shop.h"
#include "contents/skill/ui/widget/skill_ui_util.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::skill_manage {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::skill_ui_util;

// --- skill_manage ---

void skill_manage::build() {
  init_frame("skill/", WIDTH, HEIGHT, 200, util::text("SKILL_MANAGE"));
  txt_name_ = util::txt(this, 240, 10, 300, 40, 18, 0xFFE08A);
  init_tabs(tab_list::create(
                atlas_, tab_list::layout{{"skill/", 150, 50, 20, TUTORIAL_SKILL, TUTORIAL_MONSTER_SKILL}, 0, 154, true},
                std::vector<tab_list::entry>{{tab_list::TAB_HAVE, util::text("SKILL_HAVE")},
                                             {tab_list::TAB_SHOP, util::text("SKILL_SHOP")},
                                             {tab_list::TAB_RESET, util::text("SKILL_RESET")}}),
            20, 62);
  // All three pages share one position (20, 128), as one is shown at a time.
  add_part(platform::make_node<skill_have_page>(atlas_, set_index_), 20, PAGE_Y);
  add_part(platform::make_node<skill_shop_page>(atlas_), 20, PAGE_Y);
  add_part(platform::make_node<skill_reset_page>(atlas_), 20, PAGE_Y);
  init_close(WIDTH);
}

bool skill_manage::refresh_have() {
  auto* current = current_part();
  if (!current || current->type() != tab_list::TAB_HAVE) return false;
  // An empty value is enough, since the owned page refills from its sort control and ignores the
  // argument.
  return current->set_info({});
}

void skill_manage::on_part_shown(int in_type) { kit::set_text(txt_name_.get(), tabs()->get_name(in_type)); }

void skill_manage::dispose() {
  if (is_disposed()) return;
  // The caption belongs to this class, so it is released before the base takes down the rest.
  txt_name_ = kit::clear_text(txt_name_);
  set_index_ = -1;
  manage_panel::dispose();
}

}  // namespace vesk::contents::skill::ui::skill_manage
