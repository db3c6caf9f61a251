/*
 * Creates the wizard's pages and gives them their shared parts. make picks the class for a page
 * type and runs its init, in which the page calls the base init for the title and then adds its
 * own lines and buttons. A page does not replace itself: its clicks end in dispatch_show, and the
 * listener decides what to do with the requested type.
 */
#include "ui/popups/data_sync/contents/contents_abstract.h"

#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/data_sync/contents/contents_current_device_type_select.h"
#include "ui/popups/data_sync/contents/contents_enum.h"
#include "ui/popups/data_sync/contents/contents_login_platform.h"
#include "ui/popups/data_sync/contents/contents_new_device_type_select.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::data_sync::contents {

using kit = ui::util::gpu::util;

// init is a separate step after construction because the page's override must run and because
// weak_from_this, which the button handlers need, works only once a shared pointer owns the page.
std::shared_ptr<contents_abstract> contents_abstract::make(int in_type,
                                                           const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  std::shared_ptr<contents_abstract> page;
  switch (in_type) {
    case contents_enum::TYPE_CURRENT_DEVICE_TYPE_SELECT:
      page = platform::make_node<contents_current_device_type_select>();
      break;
    case contents_enum::TYPE_LOGIN_PLATFORM:
      page = platform::make_node<contents_login_platform>();
      break;
    case contents_enum::TYPE_NEW_DEVICE_TYPE_SELECT:
      page = platform::make_node<contents_new_device_type_select>();
      break;
    default:
      return nullptr;
  }
  page->init(in_atlas);
  return page;
}

void contents_abstract::init(const std::shared_ptr<platform::texture_atlas>&) {
  txt_title_ = kit::init_text(this, 0, 12, WIDTH, 34, 22, 0xFFFFFF, popups_util::font(), "center", "center");
  kit::set_text(txt_title_.get(), "새 기기 연동");
}

// The page's onClickBack decides where the arrow leads. The base version does nothing, so a page
// that adds the arrow has to override it.
void contents_abstract::init_btn_back(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_back_ = kit::init_btn(
      this, in_atlas, "arrow_back", "",
      [weak](const platform::common_event&) {
        // The locked pointer also keeps the page alive through onClickBack, whose event can make
        // the wizard drop this page while its own click is still running.
        if (auto self = std::static_pointer_cast<contents_abstract>(weak.lock())) {
          self->onClickBack();
          popups_util::play_click();
        }
      },
      16, 8, true);
  popups_util::fit_placeholder(btn_back_.get(), in_atlas, 40, 40);
}

// Leaves 30 px free on both sides, so a line is 560 - 60 = 500 wide. The text is kept in txt_vec_
// for dispose to clear.
void contents_abstract::add_text(double in_y, double in_h, const std::string& in_text, const std::string& in_align) {
  auto t = kit::init_text(this, 30, in_y, WIDTH - 60, in_h, 20, 0xFFFFFF, popups_util::font(), in_align, "center");
  kit::set_text(t.get(), in_text);
  txt_vec_.push_back(t);
}

void contents_abstract::init_main_btn(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                      const std::string& in_texture, const std::string& in_caption, double in_y,
                                      int in_next) {
  auto tex = in_atlas ? in_atlas->get_texture(in_texture) : nullptr;
  // No texture, no button: btn_main_ then stays null and the page offers no way forward.
  if (!tex) return;
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_main_ = kit::init_text_btn(
      this, tex, nullptr, true,
      [weak, in_next](const platform::common_event&) {
        auto self = std::static_pointer_cast<contents_abstract>(weak.lock());
        if (!self) return;
        // The page asks first, then the click sounds.
        self->dispatch_show(in_next);
        popups_util::play_click();
      },
      in_caption, 0, in_y, 10, 4, 300, 56, 20, 0xFFFFFF);
  popups_util::fit_placeholder(btn_main_->btn().get(), in_atlas, 320, 64);
  // Centred with the real width: a button 320 wide starts at (560 - 320) / 2 = 120.
  btn_main_->set_x(static_cast<float>((WIDTH - btn_main_->width()) / 2));
}

// The payload must stay a plain int, because the wizard casts it to exactly that type and ignores
// anything else.
void contents_abstract::dispatch_show(int in_type) {
  dispatch_event(platform::common_event(contents_enum::EVENT_SHOW, in_type));
}

void contents_abstract::dispose() {
  if (is_disposed()) return;
  txt_title_ = kit::clear_text(txt_title_);
  for (auto& t : txt_vec_) t = kit::clear_text(t);
  txt_vec_.clear();
  btn_back_ = kit::clear_btn(btn_back_);
  btn_main_ = kit::clear_text_btn(btn_main_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::popups::data_sync::contents
