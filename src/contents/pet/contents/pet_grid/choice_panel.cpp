/*
 * Puts a header and a close button around the pet grid that grid_page provides. The header is made
 * in init; init_etc lets the base build the grid and sort control, then moves both to fit below
 * it. Closing hides nothing here: it sends EVENT_HIDE and leaves the rest to the listener.
 */
#include "contents/pet/contents/pet_grid/choice_panel.h"

#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/align_btn/align_btn_pet.h"
#include "ui/common/list_obj.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::pet_grid {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double PAD = 20;
constexpr double GRID_Y = 90;
}  // namespace

void choice_panel::init() {
  img_bg_ = texts::init_bg(this, atlas_, PANEL_WIDTH, PANEL_HEIGHT, "bg");
  // The title ends at x = 20 + 550 = 570, short of the close button, which starts at 650 - 56 =
  // 594.
  txt_title_ = kit::init_text(this, PAD, 14, PANEL_WIDTH - 100, 40, 24, 0xFFFFFF, texts::font(), "left", "center");
  kit::set_text(txt_title_.get(), ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PET_CHOICE"));
  txt_desc_ = kit::init_text(this, PAD, 56, PANEL_WIDTH - 2 * PAD, 24, 15, 0xCCCCCC, texts::font(), "left", "center");
  kit::set_text(txt_desc_.get(),
                ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PET_CHOICE_DESC"));
  // The panel owns the button and the button its callback, so a shared pointer captured there
  // would keep the panel alive forever.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      this, texts::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<choice_panel>(weak.lock())) self->close();
      },
      PANEL_WIDTH - 56, 8, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
}

// The base call has to come first, since it creates the list and the control that are moved here
// and gives them its own default positions.
void choice_panel::init_etc() {
  grid_page::init_etc();
  // The grid and its control sit under the header.
  if (list_obj_) list_obj_->set_position(static_cast<float>(PAD), static_cast<float>(GRID_Y - LIST_Y + 40));
  if (align_) align_->set_position(static_cast<float>(PANEL_WIDTH - PAD - 200), static_cast<float>(GRID_Y));
}

void choice_panel::set_title(const std::string& in_title) { kit::set_text(txt_title_.get(), in_title); }

void choice_panel::close() {
  texts::play_click();
  dispatch_event(platform::common_event(EVENT_HIDE));
}

// Releases the panel's own header parts before the base takes down the grid and the control; a
// repeated call returns at once.
void choice_panel::dispose() {
  if (is_disposed()) return;
  btn_close_ = kit::clear_btn(btn_close_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  img_bg_ = kit::clear_img(img_bg_, false);
  grid_page::dispose();
}

}  // namespace vesk::contents::pet::contents::pet_grid
