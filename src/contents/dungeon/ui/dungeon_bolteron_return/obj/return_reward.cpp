/*
 * Lays out a soul-stone row once, at the width its popup asks for, and afterwards changes only the
 * value line. create stores the width and then runs init, which places the slot picture and both
 * texts from it. From then on set_info may be called repeatedly, until dispose lets go of the
 * row's parts.
 */
#include "contents/dungeon/ui/dungeon_bolteron_return/obj/return_reward.h"

#include <string>

#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_bolteron_return::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

std::shared_ptr<return_reward> return_reward::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                     double in_width, const std::string& in_slot) {
  auto out = platform::make_node<return_reward>();
  // Must come before init: with the default of 488 still in place, the 410 row would be laid out
  // too wide.
  out->width_ = in_width;
  out->init(in_atlas, in_slot);
  return out;
}

void return_reward::init(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_slot) {
  img_slot_ = dungeon_select::dungeon_select_util::img(this, in_atlas, in_slot, 0, 0, width_, HEIGHT);
  // Without a wallet texture the row has no icon, and the texts keep their place at x 96, to the
  // right of the icon's edge at 14 + 68 = 82.
  if (auto tex = ::vesk::contents::soul_stone::api::wallet().texture()) {
    img_icon_ = kit::init_img_using_texture(this, tex, 14, 14);
    img_icon_->set_width(68);
    img_icon_->set_height(68);
  }
  const std::string font = texts::font();
  txt_title_ = kit::init_text(this, 96, 14, width_ - 110, 30, 18, 0xFFFFFF, font, "left", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::DUNGEON_BOLTERON_RETURN_REWARD));
  txt_value_ = kit::init_text(this, 96, 48, width_ - 110, 34, 24, 0x00CCFF, font, "left", "center");
  txt_value_->set_outline(1.5F, 0x000000);
  txt_value_->set_visible(false);
}

bool return_reward::set_info(double in_value) {
  if (!txt_value_) return false;
  // A value of 0.5 hides the line, while 1.9 passes and is shown as 1, because the cast below
  // drops the fraction.
  if (in_value < 1) {
    txt_value_->set_visible(false);
    return false;
  }
  kit::set_text(txt_value_.get(),
                ::vesk::logic::lang::lang_manager::fill(texts::text(lang_enum::SOUL_STONE_VALUE),
                                                        {texts::thousands(static_cast<long long>(in_value))}));
  txt_value_->set_visible(true);
  return true;
}

void return_reward::dispose() {
  img_slot_ = kit::clear_img(img_slot_, false);
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_value_ = kit::clear_text(txt_value_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_bolteron_return::obj
