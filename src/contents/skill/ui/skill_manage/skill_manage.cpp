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

// --- tab_item ---

tab_item::tab_item(unsigned in_type)
    : manage_tab(in_type, {"skill/", WIDTH, HEIGHT, 20, TUTORIAL_SKILL, TUTORIAL_MONSTER_SKILL}) {}

std::shared_ptr<tab_item> tab_item::create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_caption) {
  auto out = platform::make_node<tab_item>(in_type);
  out->build(in_atlas, in_caption);
  return out;
}

// --- tab_list ---

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  struct tab {
    int type;
    const char* key;
  };
  static constexpr tab TABS[] = {{TAB_HAVE, "SKILL_HAVE"}, {TAB_SHOP, "SKILL_SHOP"}, {TAB_RESET, "SKILL_RESET"}};
  double x = 0;
  for (const auto& t : TABS) {
    auto b = tab_item::create(static_cast<unsigned>(t.type), in_atlas, util::text(t.key));
    b->set_x(static_cast<float>(x));
    add_item(b);
    x += tab_item::WIDTH;
    lines_.push_back(util::img(this, in_atlas, "skill/tab_line", x, 6, 2, tab_item::HEIGHT - 12));
    x += 4;
  }
}

// --- skill_manage ---

void skill_manage::build() {
  init_frame("skill/", WIDTH, HEIGHT, 200, util::text("SKILL_MANAGE"));
  txt_name_ = util::txt(this, 240, 10, 300, 40, 18, 0xFFE08A);
  init_tabs(tab_list::create(atlas_), 20, 62);
  add_part(platform::make_node<skill_have_page>(atlas_, set_index_), 20, PAGE_Y);
  add_part(platform::make_node<skill_shop_page>(atlas_), 20, PAGE_Y);
  add_part(platform::make_node<skill_reset_page>(atlas_), 20, PAGE_Y);
  init_close(WIDTH);
}

bool skill_manage::refresh_have() {
  auto* current = current_part();
  if (!current || current->type() != tab_list::TAB_HAVE) return false;
  return current->set_info({});
}

void skill_manage::on_part_shown(int in_type) { kit::set_text(txt_name_.get(), tabs()->get_name(in_type)); }

void skill_manage::dispose() {
  if (is_disposed()) return;
  txt_name_ = kit::clear_text(txt_name_);
  set_index_ = -1;
  manage_panel::dispose();
}

}  // namespace vesk::contents::skill::ui::skill_manage
