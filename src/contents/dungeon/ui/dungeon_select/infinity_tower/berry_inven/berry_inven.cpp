/*
 * Shows the box of collected berries with a scrolling list and a button that eats them all. create
 * builds the frame and starts listening to the berry store, but the list itself waits for
 * init_list, which has to run before refresh can fill it. A take-all goes from the button through
 * a confirmation to the store. The list is not touched on that way: the store's refresh event
 * remakes it, as it does for berries gained elsewhere.
 */
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/berry_inven.h"

#include <nlohmann/json.hpp>

#include "contents/berry/api/berry_store.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/list/list.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/obj/title.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/registry.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/list_obj.h"
#include "ui/common/scroll_list.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

std::shared_ptr<berry_inven> berry_inven::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<berry_inven>(in_atlas);
  // init takes shared_from_this for its callbacks, so it has to run after make_node has put the
  // panel under a shared_ptr.
  out->init();
  return out;
}

void berry_inven::init() {
  title_ = obj::title::create(atlas_);
  add_child(title_);
  img_line_top_ = dungeon_select_util::img(this, atlas_, "berry_inven/line", 0, 36, LIST_WIDTH, 2);
  txt_desc_ = kit::init_text(this, 0, 42, LIST_WIDTH, 40, 14, 0xCCCCCC, texts::font(), "left", "center");
  kit::set_text(txt_desc_.get(), dungeon_select_util::text(lang_enum::BERRY_INVEN_DESC));
  // Positions below the list count from its bottom edge at 86 + LIST_HEIGHT: the line starts 2
  // under it and the button 10 under it.
  img_line_btm_ = dungeon_select_util::img(this, atlas_, "berry_inven/line", 0, 86 + LIST_HEIGHT + 2, LIST_WIDTH, 2);
  // Without an atlas or this texture the button is left out, and the rest of the panel still
  // works.
  if (auto tex = atlas_ ? atlas_->get_texture("berry_inven/btn_take") : nullptr) {
    std::weak_ptr<berry_inven> weak = std::static_pointer_cast<berry_inven>(shared_from_this());
    btn_take_ = kit::init_text_btn(this, tex, nullptr, true,
                                   platform::weak_call(weak,
                                                       [](berry_inven& in_self, const platform::common_event&) {
                                                         texts::play_click();
                                                         in_self.on_take_all();
                                                       }),
                                   dungeon_select_util::text(lang_enum::BERRY_TAKE_ALL), (LIST_WIDTH - 180) / 2,
                                   86 + LIST_HEIGHT + 10, 0, 12, 180, 26, 20, 0xFFFFFF);
    texts::fit_placeholder(btn_take_->btn().get(), atlas_, 180, 50);
  }
  // Whatever changes the store (a take-all here, berries won elsewhere) remakes the list.
  store_listener_ = common_lib::event::listen_to(
      ::vesk::contents::berry::api::store().events(), ::vesk::contents::berry::api::REFRESH,
      platform::weak_call(std::static_pointer_cast<berry_inven>(shared_from_this()),
                          [](berry_inven& in_self) { (void)in_self.refresh(); }));
}

bool berry_inven::init_list() {
  // A second call keeps the existing list and returns false, so its events are not added twice.
  if (list_obj_) return false;
  // The top at 86 leaves a gap of 4 under the description, which ends at 42 + 40 = 82.
  list_obj_ = ::vesk::ui::common::make_scroll_list<list::list>(this, 0, 86, LIST_WIDTH, LIST_HEIGHT);
  list_obj_->add_event();
  return true;
}

bool berry_inven::refresh() {
  // The store listener is live from init on, so a store event can arrive before init_list has made
  // the list. It is then ignored, and a refresh is needed once the list exists.
  if (!list_obj_) return false;
  // The list is filled before its scroll area is worked out again, since the number of berries may
  // have changed the height.
  list_obj_->make_list(atlas_, std::any(nlohmann::json{{"align_data", {{"type", 0}, {"sort", 0}}}}));
  list_obj_->refresh_scroll_rect();
  return true;
}

void berry_inven::on_take_all() {
  // Disposal can come before a late tap, which then neither shows a notice nor opens a popup.
  if (is_disposed()) return;
  // An empty box has nothing to eat: say so instead of asking.
  if (::vesk::contents::berry::api::store().entries().empty()) {
    (void)::vesk::logic::notice::notice_manager::getInstance().show_notice(
        ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("BERRY_INVEN_EMPTY"));
    return;
  }
  // The confirmation is tied to the panel: if the panel is gone by the time the player agrees, the
  // berries are not taken.
  std::weak_ptr<berry_inven> weak = std::static_pointer_cast<berry_inven>(shared_from_this());
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      dungeon_select_util::text(lang_enum::CONFIRM), dungeon_select_util::text(lang_enum::BERRY_TAKE_CONFIRM),
      platform::weak_call(weak, [](berry_inven&) { (void)::vesk::contents::berry::api::store().take_all(); }), true,
      dungeon_select_util::text(lang_enum::BERRY_TAKE));
}

void berry_inven::dispose() {
  if (is_disposed()) return;
  // The listener goes first, so a store event cannot remake the list while it is being taken down.
  store_listener_.reset();
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  title_ = kit::clear_sprite(title_);
  img_line_top_ = kit::clear_img(img_line_top_, false);
  img_line_btm_ = kit::clear_img(img_line_btm_, false);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_take_ = kit::clear_text_btn(btn_take_);
  // The shared atlas is let go only after the images and button drawn from it have been cleared.
  atlas_.reset();
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven
