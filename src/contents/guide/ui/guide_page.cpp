/*
 * Builds one page with a picture on the left and a text column on the right. The create call makes
 * the node and constructs it, init lays out the empty nodes, and set_info fills them from the page
 * data. A screen with less room can then call fit_texts_within, which moves the text column and
 * leaves the picture where it is.
 */
#include "contents/guide/ui/guide_page.h"

#include <algorithm>

#include "conf.h"
#include "logic/enums.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::guide::ui {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
// The text column covers x = 420 to 820, the edge that fit_texts_within measures against.
constexpr double TEXT_X = 420;
constexpr double TEXT_W = 400;
}  // namespace

std::shared_ptr<guide_page> guide_page::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                               const page_data& in_data) {
  auto page = platform::make_node<guide_page>(in_atlas, in_data);
  page->construct();
  return page;
}

void guide_page::init() {
  set_touchable(false);
  pic_ = vesk::ui::common::pic::pic::create();
  pic_->set_position(static_cast<float>(data_.pic_x), static_cast<float>(data_.pic_y));
  add_child(pic_);
  const std::string font = texts::font();
  img_question_ = texts::init_fitted(this, atlas_, "guide/question", TEXT_X, 10, 36, 36);
  txt_title_ = kit::init_text(this, TEXT_X + 44, 10, TEXT_W - 44, 36, 24, 0xFFFFFF, font, "left", "center");
  // Made before the subtitle text, so the band lies beneath it.
  img_title_bg_ = texts::init_fitted(this, atlas_, "guide/title_bg", TEXT_X, 56, TEXT_W, 34);
  txt_title_sub_ = kit::init_text(this, TEXT_X + 10, 56, TEXT_W - 20, 34, 20, 0x000000, font, "left", "center");
  txt_desc_ = kit::init_text(this, TEXT_X, 104, TEXT_W, 200, 18, 0xFFFFFF, font, "left", "top");
  // Comes last because it writes to the text fields and the picture created above without testing
  // them for null.
  set_info();
}

// The page data was copied, but its strings are plain pointers, so they must stay valid for as
// long as this may run.
void guide_page::set_info() {
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  kit::set_text(txt_title_.get(), lang.get_text_using_str(data_.title));
  kit::set_text(txt_title_sub_.get(), lang.get_text_using_str(data_.title_sub));
  kit::set_text(txt_desc_.get(), lang.get_text_using_str(data_.desc));
  (void)pic_->set_pic_using_url("", conf::cdnurl() + vesk::logic::enums::IMG_BASE_PATH + data_.picture);
}

void guide_page::fit_texts_within(double in_width) {
  // The shift is zero or negative, so the column never moves right. A width of 600 gives 200 - 420
  // = -220 and the column covers 200 to 600; from 820 up nothing moves. Below 400 the column stops
  // at x = 0 and runs past the given width.
  const double shift = std::min(0.0, std::max(0.0, in_width - TEXT_W) - TEXT_X);
  if (shift == 0) return;
  // Each node moves by the same amount from where it stands, which keeps the offsets inside the
  // column. The shift is relative, so calling this twice with a narrow width moves the column
  // twice.
  for (platform::display_object* node : {static_cast<platform::display_object*>(img_question_.get()),
                                         static_cast<platform::display_object*>(txt_title_.get()),
                                         static_cast<platform::display_object*>(img_title_bg_.get()),
                                         static_cast<platform::display_object*>(txt_title_sub_.get()),
                                         static_cast<platform::display_object*>(txt_desc_.get())})
    if (node) node->set_x(node->x() + static_cast<float>(shift));
}

void guide_page::dispose() {
  if (is_disposed()) return;
  // The picture is disposed explicitly before its pointer is dropped, since resetting the pointer
  // alone would only give up this reference.
  if (pic_) pic_->dispose();
  pic_.reset();
  img_question_ = kit::clear_img(img_question_);
  img_title_bg_ = kit::clear_img(img_title_bg_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_title_sub_ = kit::clear_text(txt_title_sub_);
  txt_desc_ = kit::clear_text(txt_desc_);
  atlas_.reset();
  page_abstract::dispose();
}

}  // namespace vesk::contents::guide::ui
