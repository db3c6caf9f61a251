/*
 * Builds a plate of two caption bars with a picture over them and fills the captions, the top one
 * usually with a damage total. Each caption and its bar are shown or hidden together, depending on
 * whether the text is empty. refresh_dps fetches the total and leaves the check, the formatting
 * and the display to refresh_dps_value.
 */
#include "ui/common/profile.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common {

using kit = util::gpu::util;

namespace {
// Local size given to a bar whose texture is a placeholder; real art keeps its own size.
constexpr float PLACEHOLDER_PLATE_W = 240;
constexpr float PLACEHOLDER_PLATE_H = 40;
}  // namespace

std::shared_ptr<profile> profile::create() {
  auto p = platform::make_node<profile>();
  p->build();
  return p;
}

void profile::build() {
  auto atlas = common_lib::image::image_manager::getInstance().get_atlas("common");
  const std::string font = common_lib::font::font_finder::getInstance().normal_font();
  img_top_bg_ = kit::init_img(this, atlas, "profile/bg", 30, 0);
  img_btm_bg_ = kit::init_img(this, atlas, "profile/bg", 30, 44);
  // A stand-in plate reaches behind its line of text, as the art does.
  for (const auto& plate : {img_top_bg_, img_btm_bg_})
    if (plate && plate->get_texture() && plate->get_texture()->is_placeholder())
      plate->set_local_size(PLACEHOLDER_PLATE_W, PLACEHOLDER_PLATE_H);
  // Both captions start at x 96, 66 to the right of the bars' left edge, which leaves that end to
  // the picture. The final true turns on markup, which the coloured figure in refresh_dps_value
  // relies on.
  txt_top_ = kit::init_text(this, 96, 3, 180, 32, 18, 0xFFFFFF, font, "left", "center", true);
  txt_btm_ = kit::init_text(this, 96, 46, 180, 32, 18, 0xFFFFFF, font, "left", "center", true);
  // Added last, so it is drawn above the bars and the texts.
  pic_ = pic::pic::create();
  add_child(pic_);
  // Without the atlas the picture node still exists but gets no texture.
  if (atlas) pic_->set_pic_using_texture(atlas->get_texture("profile/pic"));
}

// The text is read as markup, so a caller's tags take effect and a literal angle bracket may not
// appear as typed.
void profile::set_text(const std::string& in_text) {
  kit::set_text(txt_top_.get(), in_text);
  kit::set_visible(txt_top_.get(), !in_text.empty());
  kit::set_visible(img_top_bg_.get(), !in_text.empty());
}

void profile::set_text_btm(const std::string& in_text) {
  kit::set_text(txt_btm_.get(), in_text);
  kit::set_visible(txt_btm_.get(), !in_text.empty());
  kit::set_visible(img_btm_bg_.get(), !in_text.empty());
}

bool profile::refresh_dps() {
  // The lobby's figure is the main party's in the main dungeon, asked for by name: "the
  // current stage" would count the levels of whatever fight left the stats behind (a
  // dungeon counts every level as 1).
  return refresh_dps_value(
      logic::battle::battle_manager::getInstance().get_my_team_dps(common_lib::stage::stage_enum::ID_DUNGEON_STORY));
}

bool profile::refresh_dps_value(double in_total) {
  // A total such as 0.5 leaves both captions as they were instead of clearing them; 1 is the first
  // that is shown.
  if (in_total < 1) return false;
  const auto& lang = logic::lang::lang_manager::getInstance();
  set_text(lang.get_text(logic::lang::lang_enum::DPS_ALL) + " " +
           kit::str_html_text(logic::game::UserCurrency::thousandsSeperate(in_total), "FFFF00"));
  // Empty text hides the lower bar, so after a successful refresh only the top one remains, even
  // if a lower caption had been set.
  set_text_btm("");
  return true;
}

void profile::dispose() {
  if (is_disposed()) return;
  pic_ = kit::clear_sprite(pic_);
  img_top_bg_ = kit::clear_img(img_top_bg_, false);
  img_btm_bg_ = kit::clear_img(img_btm_bg_, false);
  txt_top_ = kit::clear_text(txt_top_);
  txt_btm_ = kit::clear_text(txt_btm_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common
