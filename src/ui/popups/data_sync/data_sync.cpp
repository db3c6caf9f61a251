/*
 * Hosts the wizard as a frame with a close button and one page at a time. An accepted show puts in
 * the opening page, and from then on each page's event brings the next type to set_contents, which
 * swaps the page and listens to the new one. Pages are not kept: going back builds the earlier
 * page again.
 */
#include "ui/popups/data_sync/data_sync.h"

#include "common_lib/popup/popup_enums.h"
#include "loading/loading_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/data_sync/contents/contents_abstract.h"
#include "ui/popups/data_sync/contents/contents_enum.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::data_sync {

using kit = ui::util::gpu::util;

data_sync::data_sync(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void data_sync::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("data_sync", "popups/data_sync/");
}

void data_sync::init_contents() {
  init_group();
  img_bg_ = popups_util::init_bg(group_.get(), atlas_, contents::contents_abstract::WIDTH, 320);
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      group_.get(), popups_util::common_texture("btn/btn_close"), nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<data_sync>(weak.lock())) self->click_close();
      },
      contents::contents_abstract::WIDTH - 46, -19, true);
  complete_init();
}

bool data_sync::show(const std::any& in_arg) {
  // The page goes into group_, so it is set only after the base has accepted the show.
  if (!popup::show(in_arg)) return false;
  set_contents(contents::contents_enum::TYPE_CURRENT_DEVICE_TYPE_SELECT);
  return true;
}

void data_sync::set_contents(int in_type) {
  if (in_type < 0) {
    // A negative type comes from the last page's confirm button and closes the popup through the
    // manager.
    ui::popup::gpu::popup_manager::getInstance().hide(common_lib::popup::popup_enums::POPUP_DATA_SYNC);
    return;
  }
  if (contents_ && contents_->type() == in_type) return;
  // The new page is made before the old one is released, so a type without a page leaves the
  // current one on screen.
  auto page = contents::contents_abstract::make(in_type, atlas_);
  if (!page) return;
  contents_ = kit::clear_sprite(contents_);
  contents_ = page;
  std::weak_ptr<display_object> weak = weak_from_this();
  // The page itself holds the listener, so it goes away with the page and a replaced page can no
  // longer turn the wizard.
  contents_->hold(
      platform::listen(*contents_, contents::contents_enum::EVENT_SHOW, [weak](const platform::common_event& in_e) {
        auto self = std::static_pointer_cast<data_sync>(weak.lock());
        const int* next = std::any_cast<int>(&in_e.object_);
        if (self && next) self->set_contents(*next);
      }));
  // Index 1 places the page just above the background and below the close button, which must stay
  // clickable.
  group_->add_child_at(contents_, 1);
}

void data_sync::click_close() {
  if (did_click_) return;
  did_click_ = true;
  popups_util::play_click();
  hide(true);
}

// Releases the page and the close button before the base takes down the group they sit in.
void data_sync::dispose() {
  if (is_disposed()) return;
  contents_ = kit::clear_sprite(contents_);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DATA_SYNC, .make = make_window<data_sync>, .atlas_file = "data_sync",
                  .atlas_folder = "popups/data_sync/")

}  // namespace vesk::ui::popups::data_sync
