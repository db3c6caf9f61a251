/*
 * Shows one armour for sale in the special equipment list: a heroine wearing it, its picture,
 * symbol, name and price, with a question button and a buy button. init makes the parts, set_info
 * stores which armour the row stands for, and refresh draws it from the equipment records and the
 * shop's price. The heroine's model arrives by an event of its own, so dressing her waits until
 * both the model and a refresh are there. The question button leaves the armour on the enclosing
 * page and opens the details through the shop's join. The buy button asks for confirmation, after
 * which purchase takes the price and grants the item.
 */
#include "contents/shop/ui/special_equipment/list/item.h"

#include <string>

#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/ui/buy_btn.h"
#include "contents/shop/ui/goods_rows.h"
#include "contents/shop/ui/shop_page.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/unit/model/dress_lookup.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/common/stand_in_caption.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui::special_equipment::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {

const std::string& text(std::string_view in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}
auto& equipment() { return vesk::logic::services::equipment(); }
constexpr double SYMBOL = 83;

}  // namespace

item::item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner)
    : sized_list_item(std::move(in_atlas), in_owner) {}

void item::init() {
  auto* l = layer_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_fitted(l, atlas_, "list", 0, 0, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(l, 10, 14, WIDTH - 20, 40, 22, 0xFFFFFF, font, "center", "center");
  // The heroine stands in the left of the picture band, the armour's slot to her right.
  hero_ = platform::make_node<::vesk::obj::hero::ui::hero>(
      ::vesk::obj::hero::logic::hero_manager::getInstance().make_default_make_data(true, -1));
  // She wears the row's armour, not what the player changes on her own heroine.
  hero_->set_is_refresh_auto(false);
  // The heroine, like the symbol below, is only a picture in the row and takes no touches herself.
  hero_->set_touchable(false);
  hero_->set_position(HERO_X, HERO_Y);
  // Serves a refresh that came before the model was loaded. need_refresh_model_ stays set until
  // clear, so a model loaded again later is dressed again too.
  model_listener_ = platform::listen(*hero_, ::vesk::obj::hero::ui::hero::EVENT_UNIT_MODEL_LOADED,
                                     alive_.guard([this](const platform::common_event&) {
                                       did_load_model_ = true;
                                       if (need_refresh_model_) (void)refresh_model();
                                     }));
  l->add_child(hero_);
  img_slot_ = texts::init_fitted(l, atlas_, "equipment/slot", SLOT_X, SLOT_Y, 63, 63);
  pic_symbol_ = ::vesk::ui::common::pic::pic::create();
  // The symbol's right edge ends 10 short of the row's right edge, whatever SYMBOL is.
  pic_symbol_->set_position(static_cast<float>(WIDTH - SYMBOL - 10), static_cast<float>(SLOT_Y + 70));
  pic_symbol_->set_pic_width(SYMBOL);
  pic_symbol_->set_pic_height(SYMBOL);
  pic_symbol_->set_touchable(false);
  l->add_child(pic_symbol_);
  img_line_ = texts::init_fitted(l, atlas_, "list_line", 10, 250, WIDTH - 20, 2);
  img_product_bg_ = texts::init_fitted(l, atlas_, "product_desc_bg", 10, 262, WIDTH - 20, 80);
  txt_product_ = kit::init_text(l, 16, 266, WIDTH - 32, 28, 18, 0xFFE08A, font, "left", "center");
  kit::set_text(txt_product_.get(), text("PRODUCT_DESC"));
  txt_product_line_ = kit::init_text(l, 16, 298, WIDTH - 32, 40, 18, 0xFFFFFF, font, "left", "top");
  // Without the texture there is no question button, which is why click_question and the shop's
  // look-up of the button both test for null.
  if (auto tex = texts::common_texture("alarm/btn_question_big_15")) {
    btn_question_ = kit::init_text_btn(l, tex, nullptr, true,
                                       alive_.guard([this](const platform::common_event&) { (void)click_question(); }),
                                       "", WIDTH - 58, 60, 0, 0, 0, 0, 1, 0xFFFFFF);
    texts::fit_placeholder(btn_question_->btn().get(), atlas_, 44, 44);
    // The question mark of the shipped picture: the armour's details.
    ::vesk::ui::common::stand_in_caption::add(btn_question_->btn().get(), "?", 36);
    ::vesk::ui::popup::gpu::declare_join(*btn_question_->btn(), QUESTION_JOIN);
  }
  btn_buy_ = buy_btn::create(atlas_, alive_.guard([this] { (void)click_buy(); }));
  btn_buy_->set_position(static_cast<float>((WIDTH - buy_btn::WIDTH) / 2), static_cast<float>(HEIGHT - 84));
  l->add_child(btn_buy_);
}

bool item::set_info(const std::any& in_data) {
  // The pointer form of any_cast gives null for data of another type instead of throwing, so the
  // row then keeps its old indexes. Nothing is drawn here; that is left to refresh.
  const auto* info = std::any_cast<goods_row_info>(&in_data);
  if (!info) return false;
  equipment_index_ = info->equipment_index;
  goods_type_ = info->goods_type;
  return true;
}

// All the look-ups that can fail come before the first change to the row, so a false return leaves
// the earlier title, price and pictures together instead of mixing two armours.
bool item::refresh() {
  if (equipment_index_ < 0 || !layer_ || is_strong_auto_move()) return false;
  auto& records = ::vesk::contents::equipment::api::screens();
  // No base index: no equipment record; no name: no base record. Either leaves the row as
  // it was, as a missing price does.
  const int32_t base_index = records.get_base_index(equipment_index_);
  const std::string name = base_index < 0 ? std::string() : records.get_equipment_name(equipment_index_);
  if (name.empty()) return false;
  auto cost = logic::shop_manager::getInstance().calc_product_cost_info(static_cast<uint32_t>(goods_type_));
  if (!cost) return false;
  kit::set_text(txt_title_.get(), name);
  kit::set_text(txt_product_line_.get(), "- " + name);
  if (btn_buy_) btn_buy_->set_cost(static_cast<int32_t>(cost->pay_type()), cost->cost());
  // Each refresh makes a new picture, so the old one is removed first or the two would lie on top
  // of each other. When no texture is found the slot stays empty.
  if (img_pic_) img_pic_ = kit::clear_img(img_pic_, false);
  if (auto tex = equipment().get_pic_tex(base_index)) {
    img_pic_ = kit::init_img_using_texture(layer_.get(), tex, SLOT_X, SLOT_Y);
    img_pic_->set_width(63);
    img_pic_->set_height(63);
  }
  if (pic_symbol_) {
    const std::string symbol = equipment().get_symbol_armor_path(equipment_index_);
    // An armour without a symbol must reset the picture, or a reused row would go on showing the
    // symbol of the armour before it.
    if (symbol.empty())
      (void)pic_symbol_->reset();
    else
      (void)pic_symbol_->set_pic_using_url("", symbol);
  }
  ask_model_refresh();
  return true;
}

// The request and the loaded model can come in either order, and whichever is second does the
// dressing. If refresh runs first, only the flag is set and the load event calls refresh_model; if
// the model is already there, it is called at once.
void item::ask_model_refresh() {
  need_refresh_model_ = true;
  if (did_load_model_) (void)refresh_model();
}

bool item::refresh_model() {
  if (!hero_ || !hero_->model() || equipment_index_ < 0) return false;
  auto& records = ::vesk::contents::equipment::api::screens();
  const int32_t base_index = records.get_base_index(equipment_index_);
  const int32_t dress_index = records.get_dress_index_using_equipment_index(equipment_index_);
  const auto* dress = ::vesk::obj::unit::model::joined_dress_lookup().dress(dress_index);
  // The dress is looked up before the heroine's present equipment is cleared, so an armour without
  // a dress record leaves her as she was.
  if (!dress) return false;
  (void)hero_->clear_equipment_sub();
  (void)hero_->reset_texture();
  if (!hero_->set_equip(base_index, dress)) return false;
  // Written only once set_equip has accepted the dress, so a refused one is never recorded as
  // worn.
  dressed_index_ = dress_index;
  return true;
}

bool item::click_question() {
  if (equipment_index_ < 0 || !enable_click_list() || !btn_question_) return false;
  // The page keeps the tapped armour, which the shop's join gives the details.
  for (auto* node = btn_question_->btn()->parent(); node; node = node->parent()) {
    // The row holds no pointer to its page, so it climbs the parents from the button and stops at
    // the first shop_page.
    if (auto* page = dynamic_cast<shop_page*>(node)) {
      page->set_tapped_armour(equipment_index_);
      break;
    }
  }
  // The armour must be stored before this call, because the shop's join reads it from the page to
  // make the window's argument. For equipment index 57 the page holds 57 and the join asks for the
  // details of 57; with the page still at -1 nothing would open.
  return ::vesk::ui::popup::gpu::open_joined(*btn_question_->btn(), QUESTION_JOIN);
}

// The result tells whether the confirm popup was shown, not whether anything was bought; the
// purchase runs later from the popup's callback and its own result is dropped there.
bool item::click_buy() {
  if (equipment_index_ < 0 || !enable_click_list()) return false;
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      text("CONFIRM"), text("BUY_CONFIRM"), alive_.guard([this] { (void)purchase(); }), true);
}

// Gives the new item's inventory index, or -1 when nothing was bought. The order matters: server,
// inventory room and uniqueness are checked before the wallet is touched, and the item is granted
// only after the price was taken.
int32_t item::purchase() {
  if (equipment_index_ < 0) return -1;
  if (!vesk::logic::network::Session::getInstance().is_server_contents_enable(true)) return -1;
  if (::vesk::contents::equipment::api::inventory_grants().check_inventory_max(true)) return -1;
  // The inventory also refuses a second item of a unique equipment: asked before paying,
  // so that a refusal never keeps the payment.
  if (!::vesk::contents::equipment::api::inventory_grants().can_add_item(equipment_index_)) return -1;
  // The price is worked out again at the moment of purchase, not read back from the button. The
  // same cost then serves for the charge and for a refund: with 300 of pay type 2, sub_cost takes
  // 300 of type 2, and a refused grant puts back exactly that.
  auto cost = logic::shop_manager::getInstance().calc_product_cost_info(static_cast<uint32_t>(goods_type_));
  if (!cost) return -1;
  auto& wallet = vesk::logic::user::user_data::getInstance();
  const auto pay_type = static_cast<int32_t>(cost->pay_type());
  if (!wallet.sub_cost(pay_type, cost->cost(), REASON, false)) return -1;
  const int32_t inventory_index =
      ::vesk::contents::equipment::api::inventory_grants().add_item_using_data(equipment_index_);
  if (inventory_index < 0) {
    // Refused after all: the price goes back to the wallet.
    (void)wallet.add_goods(pay_type, cost->cost(), REASON, true);
    return -1;
  }
  (void)::vesk::contents::equipment::api::screens().show_detail_popup_equipment(equipment_index_, inventory_index);
  // The purchase stands even if the details window did not open, since the item is already in the
  // inventory.
  return inventory_index;
}

bool item::clear() {
  img_bg_ = kit::clear_img(img_bg_, false);
  img_line_ = kit::clear_img(img_line_, false);
  img_product_bg_ = kit::clear_img(img_product_bg_, false);
  img_slot_ = kit::clear_img(img_slot_, false);
  img_pic_ = kit::clear_img(img_pic_, false);
  pic_symbol_ = kit::clear_sprite(pic_symbol_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_product_ = kit::clear_text(txt_product_);
  txt_product_line_ = kit::clear_text(txt_product_line_);
  btn_question_ = kit::clear_text_btn(btn_question_);
  if (btn_buy_) btn_buy_->dispose();
  btn_buy_.reset();
  // The listener goes before the heroine it listens to, so no load event reaches the row while she
  // is being disposed.
  model_listener_.reset();
  if (hero_) hero_->dispose();
  hero_.reset();
  need_refresh_model_ = false;
  // A row set up again gets a new heroine, so it has to wait for her model rather than rely on the
  // old one's. The indexes go back to -1, which makes refresh, both clicks and purchase refuse
  // until set_info names an armour.
  did_load_model_ = false;
  dressed_index_ = -1;
  equipment_index_ = -1;
  goods_type_ = -1;
  return list_item::clear();
}

}  // namespace vesk::contents::shop::ui::special_equipment::list
