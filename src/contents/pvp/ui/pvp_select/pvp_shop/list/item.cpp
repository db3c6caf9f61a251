/*
 * Turns the goods of a sub tab into list entries, draws one of them as a row and starts its
 * purchase. rows_of wraps each goods in a std::any, set_info takes it out again and refresh writes
 * it into the texts and the price button that init makes. A press on that button runs on_buy,
 * which either hands the goods straight to the PvP manager or asks the player first. The row holds
 * its goods from set_info until clear.
 */
#include "contents/pvp/ui/pvp_select/pvp_shop/list/item.h"

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/pvp/logic/pvp_enum.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/logic/shop_data/pvp_shop_data.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/services/artifact_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/styling_service.h"
#include "logic/user/user_data.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/blood_tear/btn_buy.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_shop::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::contents::pvp::logic::pvp_enum;
using ::vesk::logic::lang::lang_enum;

std::vector<std::any> item::rows_of(int in_tab) {
  auto& pvp = logic::pvp_manager::getInstance();
  std::vector<std::any> entries;
  // An index without shop data is skipped, so there can be fewer rows than indices.
  for (int32_t index : pvp.shop_list(in_tab))
    if (auto goods = pvp.get_shop_data(index)) entries.emplace_back(goods);
  return entries;
}

namespace {

// Any type other than artifact or styling reads as a special item, so an unknown type still gets a
// label.
std::string kind_text(int32_t in_type) {
  if (in_type == pvp_enum::SHOP_TYPE_ARTIFACT) return pvp_select_util::text(lang_enum::ARTIFACT_BLOOD);
  if (in_type == pvp_enum::SHOP_TYPE_STYLING) return pvp_select_util::text(lang_enum::STYLING);
  return pvp_select_util::text(lang_enum::SPECIAL_ITEM);
}

// Each kind looks its name up in its own feature, and an empty or missing name falls through to
// the last line. An artifact with sub index 7 and no look is shown as the artifact label followed
// by " 7".
std::string goods_name(const logic::shop_data::pvp_shop_data& in_data) {
  if (in_data.type() == pvp_enum::SHOP_TYPE_SPECIAL_ITEM) {
    if (in_data.index() == pvp_enum::SHOP_INDEX_PET_CHOICE) return pvp_select_util::text(lang_enum::PET_PICK_CHOICE);
    const std::string name = ::vesk::contents::equipment::api::screens().get_equipment_name(in_data.sub_index());
    if (!name.empty()) return name;
  }
  if (in_data.type() == pvp_enum::SHOP_TYPE_ARTIFACT)
    if (const auto look = ::vesk::logic::services::artifacts().get_artifact_look(in_data.sub_index());
        look && !look->name.empty())
      return look->name;
  if (in_data.type() == pvp_enum::SHOP_TYPE_STYLING)
    if (std::string name = ::vesk::logic::services::styling().get_name(in_data.sub_index()); !name.empty()) return name;
  // A row whose goods have no record still says what it sells.
  return kind_text(in_data.type()) + " " + std::to_string(in_data.sub_index());
}

}  // namespace

void item::init() {
  auto* l = layer_.get();
  // A placeholder atlas is not asked for the background; a plain tile of the row's size stands in.
  auto bg = atlas_ && !atlas_->is_placeholder() ? atlas_->get_texture("type1/bg_dungeon") : nullptr;
  img_bg_ = kit::init_img_using_texture(
      l, bg ? bg : kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0x33283A));
  texts::fit_placeholder(img_bg_.get(), atlas_, WIDTH, HEIGHT);
  const std::string font = texts::font();
  txt_kind_ = kit::init_text(l, 10, 12, WIDTH - 20, 26, 16, 0xFFCC66, font, "center", "center");
  txt_name_ = kit::init_text(l, 10, 60, WIDTH - 20, 160, 20, 0xFFFFFF, font, "center", "center");
  // The handler holds a bare pointer to this row, so the button must not outlive it.
  init_btn_buy([this] { (void)on_buy(); });
  (void)refresh();
}

bool item::set_info(const std::any& in_data) {
  // The cast matches only the exact shared_ptr type that rows_of stores. Anything else, or a null
  // pointer, returns false and leaves the earlier goods in place.
  const auto* data = std::any_cast<std::shared_ptr<logic::shop_data::pvp_shop_data>>(&in_data);
  if (!data || !*data) return false;
  data_ = *data;
  return true;
}

bool item::refresh() {
  // Goods and texts may arrive in either order: without both nothing is drawn, and init ends with
  // a refresh for goods set before it.
  if (!data_ || !txt_name_) return false;
  kit::set_text(txt_kind_.get(), kind_text(data_->type()));
  kit::set_text(txt_name_.get(), goods_name(*data_));
  btn_buy_->set_price(data_->cost());
  return true;
}

bool item::on_buy() {
  if (!data_ || !enable_click_list()) return false;
  texts::play_click();
  // A copy of its own keeps the goods alive for the confirm window, whatever happens to the row
  // meanwhile.
  auto goods = data_;
  // Offline nothing is asked: the connection message comes first.
  if (!::vesk::logic::network::Session::getInstance().is_server_contents_enable(true)) return false;
  // With too few tears the purchase goes straight to the shortage message; otherwise the
  // player confirms the goods and the price first, as in the other shops.
  if (::vesk::logic::user::user_data::getInstance().blood_tear() < goods->cost())
    return logic::pvp_manager::getInstance().buy(goods);
  const std::string question = ::vesk::logic::lang::lang_manager::fill(
      pvp_select_util::text(lang_enum::PVP_SHOP_BUY_CONFIRM),
      {goods_name(*goods), texts::thousands(static_cast<long long>(goods->cost()))});
  // The callback captures the goods and not the row, since the row may be cleared before the
  // player answers. The result here tells of the popup, not of a purchase.
  return ::vesk::logic::services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM, "",
                                                      question,
                                                      [goods] { (void)logic::pvp_manager::getInstance().buy(goods); });
}

bool item::clear() {
  img_bg_ = kit::clear_img(img_bg_);
  txt_kind_ = kit::clear_text(txt_kind_);
  txt_name_ = kit::clear_text(txt_name_);
  clear_btn_buy();
  // Without goods, refresh and on_buy return false until set_info supplies new ones.
  data_.reset();
  return list_item::clear();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_shop::list
