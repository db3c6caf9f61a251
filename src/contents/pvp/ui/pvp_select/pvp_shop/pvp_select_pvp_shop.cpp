#include "contents/pvp/ui/pvp_select/pvp_shop/pvp_select_pvp_shop.h"

#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_shop/list/list.h"
#include "contents/pvp/ui/pvp_select/pvp_shop/tab_list.h"
#include "logic/user/user_data.h"
#include "platform/core/weak_call.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/blood_tear/blood_tear_count.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollh_decorator.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_shop {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::contents::pvp::logic::pvp_manager;

std::shared_ptr<pvp_select_pvp_shop> pvp_select_pvp_shop::create(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pvp_select_pvp_shop>(in_type, in_atlas);
  out->construct();
  return out;
}

void pvp_select_pvp_shop::init() {
  if (!atlas_) return;
  std::weak_ptr<pvp_select_pvp_shop> weak = std::static_pointer_cast<pvp_select_pvp_shop>(shared_from_this());
  tab_ = tab_list::create(atlas_);
  tab_->set_position(10, 0);
  add_child(tab_);
  tab_listener_ =
      platform::listen(*tab_, tab_list::EVENT_SELECT,
                       platform::weak_call(weak, [](pvp_select_pvp_shop& in_self, const platform::common_event& in_e) {
                         if (const int* t = in_e.get<int>()) in_self.on_select(*t);
                       }));
  auto bg = atlas_->get_texture("goods_bg");
  if (!bg || atlas_->is_placeholder())
    bg = kit::solid_texture(static_cast<int>(::vesk::ui::common::blood_tear::blood_tear_count::WIDTH),
                            static_cast<int>(::vesk::ui::common::blood_tear::blood_tear_count::HEIGHT), 0x1E1E28);
  blood_tear_count_ = ::vesk::ui::common::blood_tear::blood_tear_count::create(bg);
  blood_tear_count_->set_position(
      static_cast<float>(LIST_WIDTH - ::vesk::ui::common::blood_tear::blood_tear_count::WIDTH), 2);
  add_child(blood_tear_count_);
}

void pvp_select_pvp_shop::init_etc() {
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  list_obj_->set_position(10, 70);
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, 0, LIST_WIDTH, LIST_HEIGHT);
  auto goods = std::make_shared<list::list>(list_obj_.get(), viewport);
  list_obj_->set_list(goods);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollh_decorator>(goods));
}

bool pvp_select_pvp_shop::add_event() {
  if (!part_abstract::add_event()) return false;
  std::weak_ptr<pvp_select_pvp_shop> weak = std::static_pointer_cast<pvp_select_pvp_shop>(shared_from_this());
  buy_listener_ = platform::listen(
      pvp_manager::getInstance(), pvp_manager::EVENT_BUY,
      platform::weak_call(weak,
                          [](pvp_select_pvp_shop& in_self, const platform::common_event&) { in_self.make_list(); }));
  auto& wallet = ::vesk::logic::user::user_data::getInstance();
  wallet_listener_ =
      platform::listen(wallet, ::vesk::logic::user::user_data::EVENT_REFRESH_BLOOD_TEAR,
                       platform::weak_call(weak, [](pvp_select_pvp_shop& in_self, const platform::common_event&) {
                         if (in_self.blood_tear_count_) (void)in_self.blood_tear_count_->refresh();
                       }));
  if (list_obj_) (void)list_obj_->add_event();
  return true;
}

bool pvp_select_pvp_shop::remove_event() {
  if (!part_abstract::remove_event()) return false;
  buy_listener_.reset();
  wallet_listener_.reset();
  if (list_obj_) (void)list_obj_->remove_event();
  return true;
}

bool pvp_select_pvp_shop::refresh() {
  // The first showing: all goods.
  return tab_ && tab_->reset(tab_list::TAB_ALL);
}

bool pvp_select_pvp_shop::set_info(const std::any&) { return blood_tear_count_ && blood_tear_count_->refresh(); }

void pvp_select_pvp_shop::on_select(int in_type) {
  if (in_type < 0 || is_disposed()) return;
  select_tab_ = in_type;
  make_list();
}

void pvp_select_pvp_shop::make_list() {
  if (!list_obj_ || select_tab_ < 0 || is_disposed()) return;
  (void)list_obj_->make_list(atlas_, select_tab_);
  (void)list_obj_->refresh_scroll_rect();
}

void pvp_select_pvp_shop::dispose() {
  if (is_disposed()) return;
  tab_listener_.reset();
  buy_listener_.reset();
  wallet_listener_.reset();
  tab_ = kit::clear_sprite(tab_);
  blood_tear_count_ = kit::clear_sprite(blood_tear_count_);
  if (list_obj_) list_obj_->dispose();
  list_obj_.reset();
  part_abstract::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_shop
