/*
 * Fills one tab of the shop with a description band and a goods list, and keeps that list current
 * while the page is shown. The text, and on the blood tear tab the balance, are made at
 * construction; init_etc later adds the list holder, and refresh fills it with rows. add_event and
 * remove_event bracket the time the page listens for purchases, adverts and server changes.
 * Depending on the tab, what is heard leads either to refresh, which builds the rows again, or to
 * redraw_rows, which keeps them and updates only their look.
 */
#include "contents/shop/ui/shop_page.h"

#include <string>

#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/ui/blood_tear_count.h"
#include "contents/shop/ui/goods_list.h"
#include "contents/shop/ui/goods_row.h"
#include "contents/shop/ui/shop/tab_list.h"
#include "contents/shop/ui/special_equipment/list/item.h"
#include "logic/ad/ad_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollh_decorator.h"
#include "ui/gpu/list/list.h"
#include "ui/gpu/list/list_item.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui {

using kit = ::vesk::ui::util::gpu::util;
using tabs = shop::tab_list;

namespace {

const char* second_desc_key(int in_tab) {
  if (in_tab == tabs::TAB_ITEM) return "SHOP_DESC_SPEED";
  if (in_tab == tabs::TAB_BUFF_DOLL) return "SHOP_DESC_BUFF_DOLL";
  // Adverts and the offer wall cost nothing, so the free page says what they give rather
  // than the paid pages' tax line.
  if (in_tab == tabs::TAB_FREE) return "SHOP_DESC_FREE";
  return "SHOP_DESC2";
}

}  // namespace

shop_page::shop_page(int in_tab, std::shared_ptr<platform::texture_atlas> in_atlas)
    : part_abstract(in_tab, std::move(in_atlas)) {}

std::shared_ptr<shop_page> shop_page::create(int in_tab, std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto out = platform::make_node<shop_page>(in_tab, std::move(in_atlas));
  out->construct();
  return out;
}

void shop_page::init() {
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  txt_desc_ = kit::init_text(this, 21, 0, LIST_WIDTH - 42, 60, 18, 0xFFFFFF, ::vesk::ui::popups::popups_util::font(),
                             "left", "center");
  // The free page sells nothing: its goods are an advert's rewards.
  const char* first = type() == tabs::TAB_FREE ? "SHOP_DESC1_FREE" : "SHOP_DESC1";
  // Two language texts joined by a line break. The item tab, for example, shows SHOP_DESC1 above
  // SHOP_DESC_SPEED, and the free tab SHOP_DESC1_FREE above SHOP_DESC_FREE.
  kit::set_text(txt_desc_.get(),
                lang.get_text_using_str(first) + "\n" + lang.get_text_using_str(second_desc_key(type())));
  if (type() == tabs::TAB_BLOOD_TEAR && atlas_) {
    // The balance stands at the right end of the description band.
    blood_tear_ = blood_tear_count::create(atlas_);
    if (blood_tear_) {
      blood_tear_->set_position(static_cast<float>(LIST_WIDTH - blood_tear_count::WIDTH - 21),
                                static_cast<float>((LIST_Y - blood_tear_count::HEIGHT) / 2));
      add_child(blood_tear_);
    }
  }
}

// Armour rows are paid for from the wallet in their own purchase(), and the doll page redraws its
// rows in place, so neither rebuilds on a cash purchase. The other five tabs do.
bool shop_page::rebuilds_after_purchase() const {
  return type() != tabs::TAB_SPECIAL_EQUIPMENT && type() != tabs::TAB_BUFF_DOLL;
}

void shop_page::init_etc() {
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, LIST_Y, LIST_WIDTH, LIST_HEIGHT);
  auto rows = std::make_shared<goods_list>(list_obj_.get(), viewport, type());
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollh_decorator>(rows));
  // add_event passes itself on only to a list holder that already exists. A page that is already
  // visible when its holder is made must therefore connect it here; a hidden one is connected by
  // its next add_event.
  if (visible()) list_obj_->add_event();
}

std::shared_ptr<::vesk::ui::gpu::list::list> shop_page::list() const {
  return list_obj_ ? list_obj_->get_list() : nullptr;
}

// Empty before init_etc. The two row classes are told apart by cast: a goods row hands over its
// own record, while an armour row keeps only its goods type and equipment index, so a record is
// put together with -1 in the first field. A row of another class is left out.
std::vector<goods_row_info> shop_page::shown_rows() const {
  std::vector<goods_row_info> out;
  auto l = list();
  if (!l) return out;
  for (unsigned i = 0; i < l->info_index(); ++i) {
    auto row = l->get_item(static_cast<int>(i));
    if (auto* g = dynamic_cast<goods_row*>(row.get()))
      out.push_back(g->info());
    else if (auto* s = dynamic_cast<special_equipment::list::item*>(row.get()))
      out.push_back({-1, s->goods_type(), s->equipment_index()});
  }
  return out;
}

// Needs init_etc first. The scroll area is refreshed after make_list so that it follows the new
// rows, and build_count_ rises only when a holder was there to build in.
bool shop_page::refresh() {
  if (!list_obj_) return false;
  list_obj_->make_list(atlas_);
  list_obj_->refresh_scroll_rect();
  ++build_count_;
  if (blood_tear_) (void)blood_tear_->refresh();
  return true;
}

bool shop_page::redraw_rows() {
  auto rows = list();
  return rows && rows->refresh();
}

bool shop_page::add_event() {
  // When the base refuses, nothing is connected, so the listeners below are taken only along with
  // the base's own change of state. remove_event follows the same rule.
  if (!part_abstract::add_event()) return false;
  if (list_obj_) list_obj_->add_event();
  if (rebuilds_after_purchase()) {
    // The page owns the listener handle, so the callback holds the page weakly; a strong pointer
    // here would make the page keep itself alive.
    std::weak_ptr<shop_page> weak = std::static_pointer_cast<shop_page>(shared_from_this());
    purchase_listener_ = platform::listen(
        logic::shop_manager::getInstance(), logic::shop_manager::EVENT_BUY_CASH_GOODS_COMPLETE,
        platform::weak_call(weak, [](shop_page& in_self, const platform::common_event&) { (void)in_self.refresh(); }));
  }
  if (type() == tabs::TAB_BUFF_DOLL) {
    // A doll won by an advert (the doll rows' offer) or bought for cash (the 30-day goods) turns
    // its row's button from the advert to the doll's effect, and a sign-in or the game server
    // lost turns the button of a doll not owned where the advert counts at once only signed in
    // (the rows that are not mobile ones). The rows stay those of the page's build: only what
    // they show changes.
    std::weak_ptr<shop_page> weak = std::static_pointer_cast<shop_page>(shared_from_this());
    const auto redraw = platform::weak_call(
        weak, [](shop_page& in_self, const platform::common_event&) { (void)in_self.redraw_rows(); });
    advert_listener_ = platform::listen(vesk::logic::ad::ad_manager::getInstance(),
                                        vesk::logic::ad::ad_manager::EVENT_COMPLETE, redraw);
    doll_purchase_listener_ = platform::listen(logic::shop_manager::getInstance(),
                                               logic::shop_manager::EVENT_BUY_CASH_GOODS_COMPLETE, redraw);
    sign_in_listener_ = platform::listen(vesk::logic::network::Session::getInstance(),
                                         vesk::logic::network::Session::EVENT_SERVER_LOGIN_COMPLETE, redraw);
    // The reported flag is ignored because found and lost both call for a redraw. This callback is
    // not wrapped by weak_call, so it checks for itself that the page still exists and has not
    // been disposed while someone held it.
    server_status_listener_ = vesk::logic::game::game_manager::getInstance().listen(
        vesk::logic::game::game_enum::SERVER_STATUS_RESULT, [weak](bool) {
          if (auto self = weak.lock(); self && !self->is_disposed()) (void)self->redraw_rows();
        });
  }
  return true;
}

bool shop_page::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) list_obj_->remove_event();
  // All five handles are reset whatever the tab; those this page never took are simply empty.
  purchase_listener_.reset();
  advert_listener_.reset();
  doll_purchase_listener_.reset();
  sign_in_listener_.reset();
  server_status_listener_.reset();
  return true;
}

void shop_page::dispose() {
  // Makes a second call harmless. The listeners go first, so that no event can rebuild or redraw
  // rows while the list and the balance are being taken down, and the base is disposed last.
  if (is_disposed()) return;
  purchase_listener_.reset();
  advert_listener_.reset();
  doll_purchase_listener_.reset();
  sign_in_listener_.reset();
  server_status_listener_.reset();
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  txt_desc_ = kit::clear_text(txt_desc_);
  if (blood_tear_) blood_tear_->dispose();
  blood_tear_ = kit::clear_sprite(blood_tear_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::shop::ui
