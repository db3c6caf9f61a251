/*
 * Fills one ranking row either from a list entry (set_info) or from the player's own record
 * (set_my_info), writing into text fields that create lays out once. Both paths send the name
 * through with_me and the score through score_text, so the list and the record read alike. The
 * crown is made only when a rank from 1 to 3 first needs it, then kept and given a new texture as
 * the row is used again.
 */
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/contents_rank.h"

#include <cmath>

#include "contents/pvp/logic/data/pvp_lists.h"
#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using ::vesk::logic::user::user_data;

namespace {
// Marks the name only when the uid equals the signed-in player's. An empty uid is turned away
// first, because it would otherwise match a user whose own uid is empty too.
std::string with_me(const std::string& in_name, const std::string& in_uid) {
  if (in_uid.empty() || in_uid != user_data::getInstance().uid()) return in_name;
  return in_name + "(" + pvp_select_util::text(lang_enum::ME) + ")";
}
}  // namespace

std::shared_ptr<contents_rank> contents_rank::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                     const std::string& in_str_score) {
  auto out = platform::make_node<contents_rank>();
  auto* r = out.get();
  out->str_score_ = in_str_score;
  out->img_bg_ = pvp_select_util::img(r, in_atlas, "pvp_ranking/list", 0, 0, WIDTH, HEIGHT);
  out->img_line1_ = pvp_select_util::img(r, in_atlas, "pvp_ranking/line", 80, 8, 2, HEIGHT - 16);
  out->img_line2_ = pvp_select_util::img(r, in_atlas, "pvp_ranking/line", 290, 8, 2, HEIGHT - 16);
  const std::string font = texts::font();
  out->txt_ranking_ = kit::init_text(r, 0, 0, 80, HEIGHT, 22, 0xFFDD33, font, "center", "center");
  out->txt_name_ = kit::init_text(r, 90, 0, 195, HEIGHT, 18, 0xFFFFFF, font, "left", "center", true);
  out->txt_score_ = kit::init_text(r, 295, 0, 120, HEIGHT, 18, 0xFFFFFF, font, "right", "center");
  // No crown image exists yet at this point, so reset passes a null image to kit::set_visible.
  out->reset();
  return out;
}

void contents_rank::reset() {
  kit::set_text(txt_ranking_.get(), "-");
  kit::set_text(txt_score_.get(), "-");
  kit::set_text(txt_name_.get(), "");
  kit::set_visible(img_crown_.get(), false);
  crown_.clear();
}

// Rounds to a whole number before the digits are grouped, halves going away from zero: 1234.5 is
// written as 1235. The result fills the slot in str_score_, which create must have stored first.
std::string contents_rank::score_text(double in_score) const {
  return lang_manager::fill(str_score_, {texts::thousands(static_cast<long long>(std::llround(in_score)))});
}

// Ranks outside 1 to 3 hide the image but keep it. This matters when a row that showed rank 3 is
// filled again with rank 13: without it the old crown would stay.
void contents_rank::set_crown(int in_rank, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  if (in_rank < 1 || in_rank > 3) {
    kit::set_visible(img_crown_.get(), false);
    crown_.clear();
    return;
  }
  crown_ = "pvp_ranking/crown_" + std::to_string(in_rank);
  auto tex = in_atlas ? in_atlas->get_texture(crown_) : nullptr;
  if (!img_crown_) {
    img_crown_ = kit::init_img_using_texture(this, tex, 6, 10);
    texts::fit_placeholder(img_crown_.get(), in_atlas, 40, 40);
    if (img_crown_) img_crown_->set_touchable(false);
  } else if (tex) {
    img_crown_->set_texture(tex);
  }
  kit::set_visible(img_crown_.get(), true);
}

// A null entry returns before anything is written, so the row goes on showing its former contents.
bool contents_rank::set_info(const logic::data::pvp_ranking_data* in_data,
                             const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  if (!in_data) return false;
  set_crown(in_data->rank, in_atlas);
  kit::set_text(txt_ranking_.get(), std::to_string(in_data->rank));
  kit::set_text(txt_score_.get(), score_text(in_data->score));
  kit::set_text(txt_name_.get(), with_me(in_data->name, in_data->uid));
  return true;
}

bool contents_rank::set_my_info() {
  const auto& mine = logic::pvp_manager::getInstance().my_info();
  // A score below 1 counts as having no record, so the rank is dashed as well, whatever rank
  // my_info holds.
  if (mine.score() < 1) {
    kit::set_text(txt_ranking_.get(), "-");
    kit::set_text(txt_score_.get(), "-");
  } else {
    kit::set_text(txt_ranking_.get(), std::to_string(mine.rank()));
    kit::set_text(txt_score_.get(), score_text(mine.score()));
  }
  // This name comes straight from the user data and the field takes markup, so it goes through
  // safe_name here. The names given to set_info and refresh_name are written as they come.
  const std::string name = logic::pvp_connect_manager::safe_name(user_data::getInstance().platform_user_name());
  kit::set_text(txt_name_.get(), with_me(name, mine.uid()));
  return true;
}

bool contents_rank::refresh_name(const std::string& in_uid, const std::string& in_name) {
  return kit::set_text(txt_name_.get(), with_me(in_name, in_uid));
}

void contents_rank::dispose() {
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_);
  img_line1_ = kit::clear_img(img_line1_);
  img_line2_ = kit::clear_img(img_line2_);
  img_crown_ = kit::clear_img(img_crown_);
  txt_ranking_ = kit::clear_text(txt_ranking_);
  txt_score_ = kit::clear_text(txt_score_);
  txt_name_ = kit::clear_text(txt_name_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj
