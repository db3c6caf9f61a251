/*
 * Joins the offer list, its sort control and the star-add counter into one part. A new sort choice
 * rebuilds only the list, while a purchase or set_info() goes through refresh(), which also
 * redraws the counter. Both routes meet in make_list(), which packs the sort type and direction
 * for the list. The purchase listener lives between add_event() and remove_event(); the sort
 * listener lasts from init_etc() until dispose().
 */
#include "contents/animal/animal_home/shop/shop.h"

#include "contents/animal/animal_home/shop/list/list.h"
#include "contents/animal/animal_home/shop/obj/star_add_item_count.h"
#include "logic/lang/lang_enum.h"
#include "obj/animal/logic/info/animal_shop_info_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/align_btn/align_btn_animal_shop.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home::shop {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::ui::common::align_btn::align_btn_animal_shop;
using vesk::ui::common::align_btn::obj::align_data;

std::shared_ptr<shop> shop::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<shop>(in_atlas);
  out->construct();
  return out;
}

void shop::init() {
  txt_reset_ = kit::init_text(this, 0, 0, 400, 40, 16, 0xB1A280, texts::font(), "left", "center");
  kit::set_text(txt_reset_.get(), texts::text(vesk::logic::lang::lang_enum::ANIMAL_SHOP_RESET));
  // Without the atlas or its background texture no counter is made, so later uses check
  // star_add_item_ for null.
  if (auto bg = atlas_ ? atlas_->get_texture("goods_bg") : nullptr) {
    star_add_item_ = obj::star_add_item_count::create(bg);
    star_add_item_->set_position(300, 0);
    add_child(star_add_item_);
  }
}

void shop::init_etc() {
  // The list and the sort control are each built only if missing, so a repeated call adds no
  // second copy.
  if (!list_obj_) {
    list_obj_ = ::vesk::ui::common::list_obj::create();
    add_child(list_obj_);
    auto viewport = kit::make_list_bg(list_obj_.get(), 0, 44, LIST_WIDTH, LIST_HEIGHT);
    // The list gets its owner as a raw pointer, while the holder and the scroll decorator share
    // the list.
    auto rows = std::make_shared<list::list>(list_obj_.get(), viewport);
    list_obj_->set_list(rows);
    list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
  }
  if (!align_) {
    auto tex = [this](const char* in_name) { return atlas_ ? atlas_->get_texture(in_name) : nullptr; };
    align_ = align_btn_animal_shop::create(tex("align/bg_15h"), tex("align/btn_arrow_15"), tex("align/list_bg"),
                                           tex("align/list_bg"));
    align_->set_position(static_cast<float>(LIST_WIDTH - 200), 2);
    add_child(align_);
    (void)align_->reset(false, 1, align_btn_animal_shop::TYPE_KIND);
    // The listener is attached after the reset above, so an event raised by that reset does not
    // build the list here.
    auto self = std::static_pointer_cast<shop>(shared_from_this());
    align_listener_ = platform::listen(*align_, align_btn_animal_shop::EVENT_REFRESH,
                                       platform::weak_call(self, [](shop& in_self, const platform::common_event& in_e) {
                                         if (const auto* a = in_e.get<align_data>())
                                           in_self.make_list(a->type(), a->sort());
                                       }));
  }
}

bool shop::add_event() {
  // When the base refuses, nothing below runs, so the purchase listener is set only on an accepted
  // call. remove_event() mirrors this.
  if (!part_abstract::add_event()) return false;
  if (list_obj_) (void)list_obj_->add_event();
  auto self = std::static_pointer_cast<shop>(shared_from_this());
  // A purchase refreshes the whole shop: the bought offer leaves the list and the counter shows
  // the new number.
  buy_listener_ =
      platform::listen(::vesk::obj::animal::logic::info::animal_shop_info_manager::getInstance(),
                       ::vesk::obj::animal::logic::info::animal_shop_info_manager::EVENT_BUY,
                       platform::weak_call(self, [](shop& in_self, const auto&) { (void)in_self.refresh(); }));
  return true;
}

bool shop::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) (void)list_obj_->remove_event();
  buy_listener_.reset();
  return true;
}

void shop::make_list(int in_type, int in_sort) {
  if (!list_obj_) return;
  list_obj_->make_list(atlas_, std::any(align_data(in_type, in_sort)));
  // Comes after the rebuild, because the number of rows may have changed with it.
  list_obj_->refresh_scroll_rect();
}

bool shop::refresh() {
  // Without a sort control the fallback is type 0 and sort 1, the animal index in descending
  // order: animals 3, 9, 5 are listed as 9, 5, 3.
  make_list(align_ ? align_->type() : 0, align_ ? align_->sort_type() : 1);
  if (star_add_item_) (void)star_add_item_->refresh();
  return true;
}

// The argument is ignored; the shop reads its data from the managers.
bool shop::set_info(const std::any&) { return refresh(); }

void shop::dispose() {
  if (is_disposed()) return;
  // The listeners go first, so neither a purchase nor a sort change can start a rebuild while the
  // parts are being released.
  buy_listener_.reset();
  align_listener_.reset();
  if (list_obj_) list_obj_->dispose();
  list_obj_.reset();
  align_ = kit::clear_sprite(align_);
  if (star_add_item_) star_add_item_->dispose();
  star_add_item_.reset();
  txt_reset_ = kit::clear_text(txt_reset_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::animal::animal_home::shop
