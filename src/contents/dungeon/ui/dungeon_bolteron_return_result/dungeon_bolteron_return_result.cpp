/*
 * Tells the player what a return has paid and waits for a confirmation. show takes the amount out
 * of its argument first, and refresh_contents then writes it into the reward slot and names the
 * dungeon in the description. The refresh also decides whether the window may stay: when it fails,
 * show hides the window and reports false to its caller.
 */
#include "contents/dungeon/ui/dungeon_bolteron_return_result/dungeon_bolteron_return_result.h"

#include <string>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_info_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_bolteron_return/obj/return_reward.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/close_once.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_bolteron_return_result {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

dungeon_bolteron_return_result::dungeon_bolteron_return_result(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void dungeon_bolteron_return_result::init() {
  kit::set_origin_scale3(this);
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // The same file and folder stand in the popup registration at the end, so a change of atlas
  // touches both places.
  make_atlas("attendance_reward", "contents/attendance_reward/");
}

void dungeon_bolteron_return_result::init_contents() {
  // Creates group_, the parent of everything built below, so it has to run first.
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 16, WIDTH - 40, 40, 26, 0xFFFFFF, font, "center", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::DUNGEON_BOLTERON_RETURN_RESULT));
  img_line_ = dungeon_select::dungeon_select_util::img(g, atlas_, "line", 18, 66, WIDTH - 36, 2);
  reward_ = return_slot::create(atlas_, return_slot::WIDTH_RESULT, "slot2");
  // Centres the slot: (520 - 410) / 2 leaves 55 on each side.
  reward_->set_position(static_cast<float>((WIDTH - return_slot::WIDTH_RESULT) / 2), 90);
  g->add_child(reward_);
  txt_desc_ = kit::init_text(g, 24, 204, WIDTH - 48, 70, 18, 0xDDDDDD, font, "center", "center");
  // The window owns the button, so the button's callback gets only a weak pointer; a shared one
  // would close a cycle and keep both alive.
  std::weak_ptr<dungeon_bolteron_return_result> weak = self<dungeon_bolteron_return_result>();
  if (auto tex = atlas_ ? atlas_->get_texture("btn_confirm") : nullptr) {
    btn_confirm_ = kit::init_text_btn(
        g, tex, nullptr, true,
        platform::weak_call(
            weak, [](dungeon_bolteron_return_result& in_self, const platform::common_event&) { in_self.on_confirm(); }),
        texts::text(lang_enum::CONFIRM), (WIDTH - 220) / 2, 300, 0, 0, 220, 60, 22, 0xFFFFFF);
    texts::fit_placeholder(btn_confirm_->btn().get(), atlas_, 220, 60);
    btn_confirm_->set_text_valign("center");
  }
  complete_init();
}

void dungeon_bolteron_return_result::complete_init() {
  popup::complete_init();
  (void)refresh_pos_except_stat();
}

bool dungeon_bolteron_return_result::show(const std::any& in_arg) {
  // any_cast matches the exact type, so an amount passed as a long long or a double is not read.
  // amount_ then stays as it was, which is 0 on a new window.
  if (const auto* v = std::any_cast<int>(&in_arg))
    amount_ = *v;
  else if (const auto* v32 = std::any_cast<int32_t>(&in_arg))
    amount_ = *v32;
  if (!popup::show(in_arg)) return false;
  // The refresh fills the slot and texts made by init_contents, so it runs only on a built window.
  if (is_built() && !refresh_contents()) {
    (void)hide(false);
    return false;
  }
  return true;
}

bool dungeon_bolteron_return_result::refresh_contents() {
  // Since amounts below 1 are turned away here, set_info cannot refuse the value and its result
  // can be ignored.
  if (amount_ < 1 || !reward_) return false;
  (void)reward_->set_info(amount_);
  const std::string name =
      logic::dungeon_info_manager::getInstance().get_name(common_lib::stage::stage_enum::ID_DUNGEON_BOLTERON);
  // The inner fill puts the dungeon name in quotes and the outer one sets the quoted name into the
  // description.
  kit::set_text(txt_desc_.get(), lang_manager::fill(texts::text(lang_enum::DUNGEON_BOLTERON_RETURN_RESULT_DESC),
                                                    {lang_manager::fill("'{0}'", {name})}));
  return true;
}

void dungeon_bolteron_return_result::on_confirm() { (void)::vesk::ui::common::hide_once(*this, did_click_); }

void dungeon_bolteron_return_result::dispose() {
  // A second call ends here, so the fields are cleared and the base disposed of once. The
  // background, group and atlas are not declared by this class and are left to the base.
  if (is_disposed()) return;
  img_line_ = kit::clear_img(img_line_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  reward_ = kit::clear_sprite(reward_);
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DUNGEON_BOLTERON_RETURN_RESULT, .make = make_window<dungeon_bolteron_return_result>,
                  .atlas_file = "attendance_reward", .atlas_folder = "contents/attendance_reward/")

}  // namespace vesk::contents::dungeon::ui::dungeon_bolteron_return_result
