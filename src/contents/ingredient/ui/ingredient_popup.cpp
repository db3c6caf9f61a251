/*
 * Lays out a window's shared frame: background, centred title and close button, using the atlas
 * named at construction. init() asks for that atlas and goes straight to init_contents() when
 * make_atlas() returns false. build_frame() hangs its pieces on group_, so the group has to exist
 * first. Closing goes through the popup manager, while dispose() drops the pieces.
 */
#include "contents/ingredient/ui/ingredient_popup.h"

#include "loading/loading_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ingredient::ui {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double CLOSE_SIZE = 40;
}

ingredient_popup::ingredient_popup(int in_type, bool in_is_auto_remove, std::string in_atlas_file,
                                   std::string in_atlas_folder)
    : popup(in_type, in_is_auto_remove, true, true),
      atlas_file_(std::move(in_atlas_file)),
      atlas_folder_(std::move(in_atlas_folder)) {}

void ingredient_popup::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  if (!make_atlas(atlas_file_, atlas_folder_)) init_contents();
}

void ingredient_popup::build_frame(double in_width, double in_height, const std::string& in_title) {
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, in_width, in_height);
  txt_title_ = kit::init_text(g, 20, 12, in_width - 40, 40, 24, 0xF2DB90, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), in_title);
  // A shared pointer here would let the button's handler keep alive the popup that owns the
  // button.
  std::weak_ptr<ingredient_popup> weak = self<ingredient_popup>();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        if (auto s = weak.lock()) s->close();
      },
      in_width - CLOSE_SIZE - 12, 12, true);
  // A button without texture size still gets a 40 x 40 area to tap.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(CLOSE_SIZE);
    btn_close_->set_height(CLOSE_SIZE);
  }
}

void ingredient_popup::close() {
  // did_click_ stays set, so a second tap neither clicks nor hides again.
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void ingredient_popup::dispose() {
  if (is_disposed()) return;
  txt_title_ = kit::clear_text(txt_title_);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

}  // namespace vesk::contents::ingredient::ui
