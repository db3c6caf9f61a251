/*
 * Lists the special abilities of one pet in two groups, one by pet level and one by reinforcement
 * level. init_contents() builds both groups empty at the same place; refresh() fills them from the
 * pet's record and the owned pet's levels, then moves the second below the first. show() stores
 * the pet index first, opens the window through the base and hides it again if refresh() finds
 * nothing to show. Closing passes through on_close(), which lets one press through.
 */
#include "contents/pet/pet_special_ability/pet_special_ability.h"

#include <string>

#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/common/special_ability/ability_group.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::pet_special_ability {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;
using ::vesk::ui::common::special_ability::ability_group;

namespace {
constexpr double PIC = 100;
// The picture covers x 24 to 124, so the help text starting at 150 clears it by 26.
constexpr double LIST_X = 150;
const std::string& word(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }
}  // namespace

pet_special_ability::pet_special_ability(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

pet_special_ability::~pet_special_ability() = default;

void pet_special_ability::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("pet_special_ability", "contents/pet_special_ability/");
}

void pet_special_ability::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_symbol_ = texts::init_fitted(g, atlas_, "symbol", 24, 16, 40, 40);
  img_line_ = texts::init_fitted(g, atlas_, "line", 20, 66, WIDTH - 40, 3);
  pic_ = ::vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(PIC);
  pic_->set_pic_height(PIC);
  pic_->set_position(24, 84);
  g->add_child(pic_);
  // Ends at x 584 (74 + 660 - 150), 16 before the close button at 600.
  txt_title_ = kit::init_text(g, 74, 16, WIDTH - 150, 40, 24, 0x00FFFF, texts::font(), "left", "center");
  txt_title_->set_outline(2, 0x000000);
  txt_help_ = kit::init_text(g, LIST_X, 84, WIDTH - LIST_X - 20, 70, 16, 0xDDDDDD, texts::font(), "left", "top");
  kit::set_text(txt_help_.get(), word("SPECIAL_ABILITY_HELP"));
  // Without the atlas or its "check" entry, a plain 24 by 24 square stands in, so the groups get a
  // usable texture either way.
  const auto check = atlas_ ? atlas_->get_texture("check") : nullptr;
  // Both groups start at x 130, y 170. The second can't be placed yet, because its y depends on
  // the height of the first one's text.
  for (auto* group : {&level_group_, &reinforcement_group_}) {
    *group = ability_group::create(check ? check : kit::solid_texture(24, 24, 0x33FF66));
    (*group)->set_position(static_cast<float>(LIST_X - 20), static_cast<float>(ABILITY_POS_Y));
    g->add_child(*group);
  }
  // The close button keeps the callback and the window keeps the button; the weak pointer avoids a
  // cycle that would hold the window in memory.
  std::weak_ptr<pet_special_ability> weak = self<pet_special_ability>();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](pet_special_ability& in_self, const auto&) { in_self.on_close(); }), WIDTH - 60, 12,
      true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
  complete_init();
  (void)refresh_pos_except_stat();
}

bool pet_special_ability::show(const std::any& in_arg) {
  // An argument that isn't an int keeps the index already stored, which is -1 on a new window.
  if (const auto* pet = std::any_cast<int>(&in_arg)) pet_index_ = *pet;
  if (!popup::show(in_arg)) return false;
  if (!refresh()) {
    // The base has already opened the window by now, so a failed refresh must hide it as well as
    // return false.
    hide(false);
    return false;
  }
  return true;
}

bool pet_special_ability::refresh() {
  // The groups don't exist until init_contents() has run, and the code below uses them unchecked.
  if (!level_group_) return false;
  auto& pets = ::vesk::obj::pet::logic::pet_manager::getInstance();
  const auto row = pets.get_data(pet_index_);
  if (!row || !row->base_stat()) return false;
  const auto* info = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(pet_index_);
  // A pet without an info record is not owned and counts as level 0 in both groups.
  const int32_t level = info ? info->level() : 0;
  const int32_t reinforcement = info ? info->reinforcement_lv() : 0;
  kit::set_text(txt_title_.get(), lang_manager::fill(word("SPECIAL_ABILITY_TITLE"), {"'" + row->name() + "'"}));
  (void)pic_->set_pic_using_texture(pets.get_pic_tex(pet_index_));
  const int32_t skill = row->base_stat()->skill_index();
  // Either ability set may be empty; its group then receives a null pointer instead of a
  // dereferenced empty value.
  const auto& by_level = row->special_ability_using_lv();
  const auto& by_reinforcement = row->special_ability_using_reinforcement_lv();
  (void)level_group_->set_info(by_level ? &*by_level : nullptr, level, COLOR_LEVEL, word("LEVEL"), skill);
  (void)reinforcement_group_->set_info(by_reinforcement ? &*by_reinforcement : nullptr, reinforcement,
                                       COLOR_REINFORCEMENT, word("REINFORCEMENT_LEVEL"), skill);
  // Must follow set_info() on the level group, whose text decides the height: with y 170 and a
  // text height of 120, the second group starts at 290.
  reinforcement_group_->set_y(static_cast<float>(level_group_->y() + level_group_->text_height()));
  return true;
}

void pet_special_ability::on_close() {
  if (did_click_) return;
  // Set before hide(), so a second press while the window is closing does nothing.
  did_click_ = true;
  texts::play_click();
  hide();
}

void pet_special_ability::dispose() {
  if (is_disposed()) return;
  img_symbol_ = kit::clear_img(img_symbol_, false);
  img_line_ = kit::clear_img(img_line_, false);
  pic_ = kit::clear_sprite(pic_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_help_ = kit::clear_text(txt_help_);
  for (auto* group : {&level_group_, &reinforcement_group_}) {
    // A window disposed before its contents were built has no groups yet, hence the check.
    if (*group) (*group)->dispose();
    *group = kit::clear_sprite(*group);
  }
  btn_close_ = kit::clear_btn(btn_close_);
  pet_index_ = -1;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PET_SPECIAL_ABILITY, .make = make_window<pet_special_ability>, .layer = 4,
                  .atlas_file = "pet_special_ability", .atlas_folder = "contents/pet_special_ability/")

}  // namespace vesk::contents::pet::pet_special_ability
