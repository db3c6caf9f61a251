/*
 * Shows which special abilities a monster has and which of them a skill's level has reached.
 * show() stores the skill index and lets the base popup open, then fill() walks from the skill to
 * its monster data and on to the monster record, and writes the title, picture and ability lines.
 * init() asks for the atlas and init_contents() builds the parts, so fill() may only run once
 * those parts exist. A skill that leads to no monster closes the window again at once.
 */
#include "contents/skill/ui/monster_skill_special_ability/monster_skill_special_ability.h"

#include <string>

#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "contents/skill/ui/widget/skill_ui_util.h"
#include "loading/loading_manager.h"
#include "logic/ability/ability_stat_lv_data.h"
#include "logic/lang/lang_manager.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/common/special_ability/ability_group.h"
#include "ui/common/special_ability/ability_item.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::monster_skill_special_ability {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::skill_ui_util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

monster_skill_special_ability::monster_skill_special_ability(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

monster_skill_special_ability::~monster_skill_special_ability() = default;

void monster_skill_special_ability::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("pet_special_ability", "contents/pet_special_ability/");
}

void monster_skill_special_ability::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_symbol_ = util::img(g, atlas_, "symbol", 24, 16, 40, 40);
  // The title runs from x 74 for 620 - 150 = 470, so it ends at 544, which is 16 short of the
  // close button at 620 - 60 = 560.
  txt_title_ = util::txt(g, 74, 16, WIDTH - 150, 40, 24, 0x00FFFF);
  txt_title_->set_outline(2, 0x000000);
  img_line_ = util::img(g, atlas_, "line", 20, 66, WIDTH - 40, 3);
  pic_ = ::vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(80);
  pic_->set_pic_height(80);
  pic_->set_x(24);
  pic_->set_y(84);
  g->add_child(pic_);
  // Without the atlas or its "check" picture, a plain green 24 by 24 square takes its place, so
  // the group still gets a texture for its marks.
  const auto check = atlas_ ? atlas_->get_texture("check") : nullptr;
  lines_ =
      ::vesk::ui::common::special_ability::ability_group::create(check ? check : kit::solid_texture(24, 24, 0x33FF66));
  lines_->set_position(118, 84);
  g->add_child(lines_);
  // The button belongs to the window, so its callback holds the window weakly; a strong pointer
  // would make a cycle that keeps both alive.
  std::weak_ptr<monster_skill_special_ability> weak = self<monster_skill_special_ability>();
  btn_close_ =
      util::common_btn(g, "btn/btn_close6_24", platform::weak_call(weak, &monster_skill_special_ability::on_close),
                       WIDTH - 60, 12, 48, 48);
  complete_init();
  refresh_pos_except_stat();
  refresh_tween_pos();
}

bool monster_skill_special_ability::show(const std::any& in_arg) {
  // Stored before the base call because fill() reads it. An argument that holds no index keeps the
  // former one, which is -1 on a new window.
  if (const auto i = util::index_arg(in_arg)) skill_index_ = *i;
  if (!popup::show(in_arg)) return false;
  // The result stays true even when fill() fails and the window is hidden, so true does not mean
  // that it is still on screen.
  if (!fill()) hide(false);
  return true;
}

// Checks each link of the chain before it writes anything, so a false result leaves the title,
// picture and lines as they were.
bool monster_skill_special_ability::fill() {
  const auto data = logic::skill_manager::getInstance().get_data(skill_index_);
  if (!data || !data->monster_data()) return false;
  const auto monster =
      ::vesk::obj::monster::logic::util::monster_manager::getInstance().get_data(data->monster_data()->monster_index());
  if (!monster || !monster->base_stat()) return false;
  const auto learned = logic::info::skill_info_manager::getInstance().get_info(skill_index_);
  // A skill not yet learned counts as level 0 here, while the skill detail window shows it as
  // level 1.
  const int32_t level = learned ? learned->level() : 0;
  kit::set_text(txt_title_.get(),
                lang_manager::fill(util::text("SPECIAL_ABILITY_TITLE"), {"'" + monster->name() + "'"}));
  pic_->set_pic_using_url("", monster->profile_path());
  // A monster without such a table gives null here, and the lines are still set.
  const auto& by_level = monster->special_ability_using_lv();
  (void)lines_->set_info(by_level ? &*by_level : nullptr, level, COLOR_REACHED, util::text("LEVEL"),
                         monster->base_stat()->skill_index());
  return true;
}

// Neither lines_ nor the item is tested, so call this and check() only between building and
// disposal, with the index of an existing item.
const std::shared_ptr<platform::text_field>& monster_skill_special_ability::line(int in_i) const {
  return lines_->get_item(in_i)->txt();
}

const std::shared_ptr<platform::image>& monster_skill_special_ability::check(int in_i) const {
  return lines_->get_item(in_i)->img_check();
}

void monster_skill_special_ability::on_close() {
  // A second press while the window is closing neither plays the sound nor hides it again.
  if (did_click_) return;
  did_click_ = true;
  texts::play_click();
  hide();
}

void monster_skill_special_ability::dispose() {
  // A repeated call ends here. The parts made by this class go first and popup::dispose() comes
  // last; the background is left to the base class.
  if (is_disposed()) return;
  img_symbol_ = kit::clear_img(img_symbol_, false);
  img_line_ = kit::clear_img(img_line_, false);
  pic_ = kit::clear_sprite(pic_);
  txt_title_ = kit::clear_text(txt_title_);
  if (lines_) lines_->dispose();
  lines_ = kit::clear_sprite(lines_);
  btn_close_ = kit::clear_btn(btn_close_);
  skill_index_ = -1;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_MONSTER_SKILL_SPECIAL_ABILITY, .make = make_window<monster_skill_special_ability>, .layer = 4,
                  .atlas_file = "pet_special_ability", .atlas_folder = "contents/pet_special_ability/")

}  // namespace vesk::contents::skill::ui::monster_skill_special_ability
