/*
 * Lays out one shop row and fills it from an offer. The row is built in init(), receives its offer
 * in set_info() and draws it in refresh(), which looks up the animal and the held pieces at that
 * moment. A tap on the button goes to on_buy(), which asks for confirmation before calling the
 * shop manager. The row does not redraw itself after a purchase.
 */
#include "contents/animal/animal_home/shop/list/item.h"

#include <string>

#include "contents/animal/animal_home/obj/price_tag.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/info/animal_shop_info.h"
#include "obj/animal/logic/info/animal_shop_info_manager.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "platform/display/button.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home::shop::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;
namespace animal_logic = vesk::obj::animal::logic;

namespace {
constexpr double PIC = 90;
constexpr double BTN_W = 170;
constexpr double BTN_H = 60;

// An empty name stays empty, so the texts never show a bare pair of quotes.
std::string quoted(const std::string& in_name) {
  return in_name.empty() ? std::string() : lang_manager::fill("'{0}'", {in_name});
}
}  // namespace

void item::init() {
  auto* l = layer_.get();
  img_bg_ = texts::init_fitted(l, atlas_, "shop/list", 0, 0, WIDTH, HEIGHT);
  img_line_ = texts::init_fitted(l, atlas_, "shop/list_line", 120, 12, 2, HEIGHT - 24);
  pic_ = vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(PIC);
  pic_->set_pic_height(PIC);
  pic_->set_position(14, static_cast<float>((HEIGHT - PIC) / 2));
  l->add_child(pic_);
  const std::string font = texts::font();
  txt_title_ = kit::init_text(l, 136, 14, 340, 30, 20, 0xFFE08A, font, "left", "center");
  txt_desc_ = kit::init_text(l, 136, 48, 340, 56, 16, 0xFFFFFF, font, "left", "top", true);
  // With a 673 by 115 row the button lands at x = 673 - 170 - 16 = 487 and y = (115 - 60) / 2 =
  // 27.5.
  btn_buy_ = kit::init_btn(
      l, atlas_, "card/btn_levelup", "", [this](const platform::common_event&) { on_buy(); }, WIDTH - BTN_W - 16,
      (HEIGHT - BTN_H) / 2, true);
  texts::fit_placeholder(btn_buy_.get(), atlas_, BTN_W, BTN_H);
  // Added after the button so that it draws on top. It is 170 - 40 = 130 wide and starts at 487 +
  // 24 = 511, so it ends at 641, 16 px before the button's right edge at 657.
  price_ = ::vesk::contents::animal::animal_home::obj::price_tag::create(BTN_W - 40, 0xFFFFFF);
  price_->set_position(static_cast<float>(WIDTH - BTN_W - 16 + 24), static_cast<float>((HEIGHT - 30) / 2));
  l->add_child(price_);
}

// The cast succeeds only for exactly this shared_ptr type, which is what list::make() stores. With
// other data the previous offer stays, and the result is still true.
bool item::set_info(const std::any& in_data) {
  if (const auto* o = std::any_cast<std::shared_ptr<animal_logic::info::animal_shop_info>>(&in_data)) offer_ = *o;
  return true;
}

bool item::refresh() {
  // Returns false and leaves the face as it was when the row has no layer or offer, or while
  // is_strong_auto_move() holds.
  if (!layer_ || !offer_ || is_strong_auto_move()) return false;
  const auto row = animal_logic::util::animal_manager::getInstance().get_data(offer_->animal_index());
  if (!row) return false;
  (void)pic_->set_pic_using_url("", row->profile_path());
  const std::string name = quoted(row->name());
  kit::set_text(txt_title_.get(),
                lang_manager::fill(texts::text(lang_enum::ANIMAL_SHOP_TITLE), {name, std::to_string(offer_->value())}));
  // The held count is read on each refresh and drawn in red (FF0000) inside the description.
  const int held = animal_logic::info::animal_info_manager::getInstance().get_piece(offer_->animal_index());
  kit::set_text(txt_desc_.get(), lang_manager::fill(texts::text(lang_enum::ANIMAL_SHOP_DESC),
                                                    {name, name, kit::str_html_text(std::to_string(held), "FF0000")}));
  (void)price_->set_info(offer_->cost_type(), offer_->cost());
  return true;
}

// The picture's loading is reset before the base handles the move; the check covers a row whose
// picture clear() has already released.
bool item::reset_for_moving() {
  if (pic_) (void)pic_->reset_loading();
  return list_item::reset_for_moving();
}

// Does nothing without an offer, when enable_click_list() refuses the click, or when the animal
// has no data. The confirmation callback copies the offer's index and captures neither the row nor
// offer_, so it still buys the right offer if the row is given another one or cleared while the
// popup is open.
void item::on_buy() {
  if (!offer_ || !enable_click_list()) return;
  const auto row = animal_logic::util::animal_manager::getInstance().get_data(offer_->animal_index());
  if (!row) return;
  (void)vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM),
      lang_manager::fill(texts::text(lang_enum::ANIMAL_PIECE_BUY_CONFIRM), {quoted(row->name())}),
      [index = offer_->index()] { (void)animal_logic::info::animal_shop_info_manager::getInstance().buy(index); },
      true);
}

bool item::clear() {
  // Dropped first: without an offer, refresh() and on_buy() return at once and do not touch the
  // parts released below.
  offer_.reset();
  img_bg_ = kit::clear_img(img_bg_);
  img_line_ = kit::clear_img(img_line_);
  if (pic_) pic_->dispose();
  pic_.reset();
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_buy_ = kit::clear_btn(btn_buy_);
  if (price_) price_->dispose();
  price_.reset();
  return list_item::clear();
}

}  // namespace vesk::contents::animal::animal_home::shop::list
