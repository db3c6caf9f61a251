/*
 * Builds and takes down the card layout shared by the party panels, adding each part as a child of
 * the panel itself. Only the caption of the stat totals gets its text here; title and description
 * are left for the panel to fill. The dungeon panel calls build_frame before it adds its slots and
 * clear_frame from its dispose.
 */
#include "contents/pet/contents/party/party_frame.h"

#include "contents/pet/contents/party/deck_ability/deck_ability_group.h"
#include "contents/pet/contents/party/stat/stat_group.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::party {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

void party_frame::build_frame(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_line_y,
                              double in_desc_height) {
  img_bg_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "card/bg");
  img_overlay_ = kit::init_img(this, in_atlas, "card/overlay");
  texts::fit_placeholder(img_overlay_.get(), in_atlas, 1, 1);
  img_name_bg_ = texts::init_fitted(this, in_atlas, "card/name_bg", 20, 14, WIDTH - 40, 40);
  txt_title_ = kit::init_text(this, 20, 14, WIDTH - 40, 40, 24, 0xFFFFFF, texts::font(), "center", "center");
  // With the dungeon panel's values, 124 and 50, the description runs from y 58 to 108, the line
  // follows at 124 and the slots start at 180. A taller description needs a lower line.
  txt_desc_ = kit::init_text(this, 20, 58, WIDTH - 40, in_desc_height, 15, 0xCCCCCC, texts::font(), "center", "center");
  img_team_line_ = texts::init_fitted(this, in_atlas, "card/team_line", 20, in_line_y, WIDTH - 40, 2);
  txt_stat_ = kit::init_text(this, 20, 450, WIDTH - 40, 26, 18, 0xFFE08A, texts::font(), "left", "center");
  kit::set_text(txt_stat_.get(), ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PARTY_STAT"));
  stat_group_ = stat::stat_group::create();
  stat_group_->set_position(20, 478);
  add_child(stat_group_);
  deck_ability_ = deck_ability::deck_ability_group::create();
  deck_ability_->set_position(20, 566);
  add_child(deck_ability_);
}

void party_frame::clear_frame() {
  // The loops go over the members' addresses so that the result of each clear call is written back
  // to the member and not to a copy.
  for (auto* text : {&txt_title_, &txt_desc_, &txt_stat_}) *text = kit::clear_text(*text);
  for (auto* img : {&img_bg_, &img_overlay_, &img_name_bg_, &img_team_line_}) *img = kit::clear_img(*img, false);
  if (stat_group_) stat_group_->dispose();
  stat_group_ = kit::clear_sprite(stat_group_);
  if (deck_ability_) deck_ability_->dispose();
  deck_ability_ = kit::clear_sprite(deck_ability_);
}

}  // namespace vesk::contents::pet::contents::party
