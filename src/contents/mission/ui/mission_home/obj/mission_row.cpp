/*
 * Lays out what mission rows share: background, dividing line, picture, three lines of text, and
 * at the right a progress label and a receive button in the same place. init() leaves both of
 * these hidden, so neither appears until it is made visible according to the mission's state.
 * set_reward() fills the third line, a press on the button ends in on_receive(), and clear() takes
 * the pieces down again.
 */
#include "contents/mission/ui/mission_home/obj/mission_row.h"

#include "contents/mission/ui/mission_home/mission/list/obj/progress.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using progress_t = mission::list::obj::progress;

void mission_row::init() {
  auto* l = layer_.get();
  img_bg_ = texts::init_fitted(l, atlas_, "list", 0, 0, WIDTH, HEIGHT);
  img_line_ = texts::init_fitted(l, atlas_, "list_line", 122, 12, 2, HEIGHT - 24);
  init_pic();
  const std::string font = texts::font();
  txt_name_ = kit::init_text(l, 136, 10, 340, 30, 20, 0xFFE08A, font, "left", "center");
  txt_desc_ = kit::init_text(l, 136, 44, 340, 28, 17, 0xFFFFFF, font, "left", "center");
  // The trailing true is given to this field alone, whose text carries the colour markup that
  // set_reward() puts in.
  txt_reward_ = kit::init_text(l, 136, 76, 340, 28, 17, 0xFFFFFF, font, "left", "center", true);
  // Label and button both use bx and by: 16 units in from the right edge and centred in height. In
  // a row 120 high, by would be (120 - 60) / 2 = 30.
  const double bx = WIDTH - progress_t::WIDTH - 16;
  const double by = (HEIGHT - progress_t::HEIGHT) / 2;
  progress_ = progress_t::create(atlas_);
  progress_->set_position(static_cast<float>(bx), static_cast<float>(by));
  progress_->set_visible(false);
  l->add_child(progress_);
  auto tex = atlas_ ? atlas_->get_texture("btn_reward") : nullptr;
  // The handler captures a bare this, which does not keep the row alive, so it goes through
  // alive_.guard(). The caption box is 26 high and starts at (60 - 26) / 2 = 17, which centres it
  // in the button's 60 units.
  btn_receive_ =
      kit::init_text_btn(l, tex, nullptr, true, alive_.guard([this](const platform::common_event&) { on_receive(); }),
                         texts::text(lang_enum::REWARD_RECEIVE), bx, by, 0, (progress_t::HEIGHT - 26) / 2,
                         progress_t::WIDTH, 26, 20, 0xFFFFFF);
  if (btn_receive_) {
    texts::fit_placeholder(btn_receive_->btn().get(), atlas_, progress_t::WIDTH, progress_t::HEIGHT);
    btn_receive_->set_visible(false);
  }
}

void mission_row::set_reward(const std::string& in_reward) {
  // The colour is put on the reward alone; the label before it keeps the field's white.
  kit::set_text(txt_reward_.get(),
                ::vesk::logic::lang::lang_manager::fill(
                    "- {0} : {1}", {texts::text(lang_enum::GOAL_REWARD), kit::str_html_text(in_reward, "FFCC00")}));
}

bool mission_row::clear() {
  img_bg_ = kit::clear_img(img_bg_);
  img_line_ = kit::clear_img(img_line_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_reward_ = kit::clear_text(txt_reward_);
  // The label is also a child of the layer, so dropping this pointer would not be enough to take
  // it down; it is disposed first. The button is handled the same way.
  if (progress_) progress_->dispose();
  progress_.reset();
  if (btn_receive_) btn_receive_->dispose();
  btn_receive_.reset();
  // The base's clear() comes last, after the pieces that were added to the row's layer have been
  // released.
  return list_item::clear();
}

}  // namespace vesk::contents::mission::ui::mission_home::obj
