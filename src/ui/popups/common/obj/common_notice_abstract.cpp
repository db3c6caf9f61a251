#include "ui/popups/common/obj/common_notice_abstract.h"

#include "loading/loading_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::common::obj {

using kit = ui::util::gpu::util;

common_notice_abstract::common_notice_abstract(int in_type, bool in_is_auto_remove, std::string in_desc,
                                               std::string in_btn, std::string in_btn_texture, std::string in_title)
    : popup(in_type, in_is_auto_remove, true, true),
      desc_(std::move(in_desc)),
      btn_str_(std::move(in_btn)),
      btn_texture_(std::move(in_btn_texture)),
      title_(std::move(in_title)) {}

common_notice_abstract::~common_notice_abstract() = default;

void common_notice_abstract::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("common_popup", "common_popup/", true);
}

void common_notice_abstract::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = popups_util::font();
  img_bg_ = popups_util::init_bg(g, atlas_, 425, 440);
  if (!title_.empty()) {
    txt_title_ = kit::init_text(g, 11, 10, 374, 34, 20, 0xFFFFFF, font, "left", "center");
    kit::set_text(txt_title_.get(), title_);
  }
  txt_desc_ = kit::init_text(g, 14, 51, 397, 308, 24, 0xFFFFFF, font, "center", "center", true);
  kit::set_text(txt_desc_.get(), desc_);
  if (auto tex = atlas_ ? atlas_->get_texture(btn_texture_) : nullptr) {
    std::weak_ptr<display_object> weak = weak_from_this();
    btn_ = kit::init_text_btn(
        g, tex, nullptr, true,
        [weak](const platform::common_event&) {
          auto self = std::static_pointer_cast<common_notice_abstract>(weak.lock());
          if (self && !self->is_disposed()) self->onClick();
        },
        btn_str_, 0, 380, 15, 2, 173, 37, 22, 0xFFFFFF);
    if (btn_) popups_util::fit_placeholder(btn_->btn().get(), atlas_, 203, 41);
  }
  complete_init();
}

void common_notice_abstract::center_btn() {
  if (btn_) btn_->set_x(static_cast<float>((group_width_ - btn_->width()) / 2));
}

bool common_notice_abstract::show(const std::any& in_arg) {
  if (in_arg.has_value()) set_arg(in_arg);
  if (!popup::show(in_arg)) return false;
  center_btn();
  on_show();
  return true;
}

void common_notice_abstract::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_text_btn(btn_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  popup::dispose();
}

}  // namespace vesk::ui::popups::common::obj
