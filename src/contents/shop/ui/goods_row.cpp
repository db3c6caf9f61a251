#include "contents/shop/ui/goods_row.h"

#include <algorithm>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/logic/package_goods/package_goods_data.h"
#include "contents/shop/logic/package_goods/package_goods_manager.h"
#include "contents/shop/logic/shop_enum.h"
#include "contents/shop/logic/shop_item_data/shop_item_data.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/ui/buy_btn.h"
#include "contents/shop/ui/shop_page.h"
#include "logic/ad/ad_enum.h"
#include "logic/ad/ad_manager.h"
#include "logic/enums.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_service.h"
#include "logic/user/user_data.h"
#include "obj/reward/logic/reward_data.h"
#include "platform/core/trace.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using e = logic::shop_enum;

namespace {

const std::string& text(std::string_view in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

// The text key naming a row whose goods have no package or currency amount to name it.
const char* title_key(int32_t in_tab, int32_t in_type) {
  switch (in_tab) {
    case 3:
      switch (in_type) {
        case goods_rows::TYPE_GOLD:
          return "GOLD";
        case goods_rows::TYPE_GAME_SPEED_3X_1DAY:
          return "SPEED_3X_1D_TITLE";
        case goods_rows::TYPE_GAME_SPEED_3X_1MONTH:
          return "SPEED_3X_1M_TITLE";
        case goods_rows::TYPE_STAR_ADD_ITEM_1:
          return "STAR_ADD_ITEM_1_TITLE";
        case goods_rows::TYPE_ITEM_STAR_ADD_ITEM_2:
          return "STAR_ADD_ITEM_2_TITLE";
        default:
          return nullptr;
      }
    case 4:
      switch (in_type) {
        case goods_rows::TYPE_BUFF_DOLL_MAGIC:
          return "BUFF_DOLL_MAGIC";
        case goods_rows::TYPE_BUFF_DOLL_KNIGHT:
          return "BUFF_DOLL_KNIGHT";
        case goods_rows::TYPE_BUFF_DOLL_GOLD:
          return "BUFF_DOLL_GOLD";
        case goods_rows::TYPE_BUFF_DOLL_1MONTH:
          return "BUFF_DOLL_1M_TITLE";
        default:
          return nullptr;
      }
    case 5:
      switch (in_type) {
        case goods_rows::TYPE_STAR_STONE_TNK:
          return "STAR_STONE_FREE";
        case goods_rows::TYPE_STAR_STONE_AD:
          return "STAR_STONE";
        case goods_rows::TYPE_GOLD_AD:
          return "GOLD";
        default:
          return nullptr;
      }
    default:
      return nullptr;
  }
}

// The text key of what a row's goods do, for rows whose goods are no package.
const char* body_key(int32_t in_tab, int32_t in_type) {
  if (in_tab == 3 && in_type == goods_rows::TYPE_GAME_SPEED_3X_1DAY) return "SPEED_3X_1D_DESC";
  if (in_tab == 3 && in_type == goods_rows::TYPE_GAME_SPEED_3X_1MONTH) return "SPEED_3X_1M_DESC";
  if (in_tab == 4 && in_type == goods_rows::TYPE_BUFF_DOLL_1MONTH) return "BUFF_DOLL_1M_DESC";
  if (in_tab == 4) return "SHOP_DESC_BUFF_DOLL";
  return nullptr;
}

// The free page's rows are adverts: the offer wall for kind 0, a rewarded video otherwise.
bool advert_available(int32_t in_type) {
  auto& ads = vesk::logic::ad::ad_manager::getInstance();
  return in_type == goods_rows::TYPE_STAR_STONE_TNK ? ads.is_offer_wall_available() : ads.is_reward_video_available();
}

// The caption of an advert button: the advert, or that the device shows none.
const char* advert_caption(bool in_available) { return in_available ? "AD_SHOW" : "SHOP_AD_UNAVAILABLE"; }

}  // namespace

goods_row::goods_row(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner,
                     int32_t in_tab)
    : sized_list_item(std::move(in_atlas), in_owner), tab_(in_tab) {}

void goods_row::init() {
  auto* l = layer_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_fitted(l, atlas_, "list", 0, 0, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(l, 10, 24, WIDTH - 20, 60, 22, 0xFFFFFF, font, "center", "center");
  txt_body_ = kit::init_text(l, 16, BODY_Y, WIDTH - 32, BODY_HEIGHT, 18, 0xD8DEE8, font, "center", "center");
  if (txt_body_) txt_body_->set_auto_scale(true);
  txt_value_ = kit::init_text(l, 10, BODY_Y + BODY_HEIGHT, WIDTH - 20, 60, 20, 0xFFE08A, font, "center", "center");
  btn_buy_ = buy_btn::create(atlas_, alive_.guard([this] { (void)buy(); }));
  btn_buy_->set_position(static_cast<float>((WIDTH - buy_btn::WIDTH) / 2), static_cast<float>(HEIGHT - 84));
  l->add_child(btn_buy_);
  declare_doll_joins();
}

bool goods_row::set_info(const std::any& in_data) {
  const auto* info = std::any_cast<goods_row_info>(&in_data);
  if (!info) return false;
  info_ = *info;
  declare_doll_joins();
  return true;
}

void goods_row::declare_doll_joins() {
  // A doll's button opens its advert offer, its detail or its ability choice, by what the
  // player owns when tapping.
  if (btn_buy_ && doll_type() >= 0)
    for (const unsigned opens : {DOLL_AD_OPENS, DOLL_DETAIL_OPENS, DOLL_SELECT_OPENS})
      ::vesk::ui::popup::gpu::declare_join(*btn_buy_, doll_join(opens));
}

std::string goods_row::title() const {
  auto& shop = logic::shop_manager::getInstance();
  if (const char* key = title_key(tab_, info_.type)) return text(key);
  if (info_.goods_type < 0) return {};
  if (auto package =
          logic::package_goods::package_goods_manager::getInstance().get_item(static_cast<uint32_t>(info_.goods_type)))
    return shop.str_package_name(package.get());
  auto data = shop.get_item_data(info_.goods_type);
  if (!data) return {};
  // Currency goods are named by what they give.
  if (tab_ == 6) return shop.str_cost(static_cast<int32_t>(e::PAY_TYPE_BLOOD_TEAR), data->value(), true);
  if (tab_ == 1) return shop.str_cost(static_cast<int32_t>(e::PAY_TYPE_STAR_STONE), data->value(), true);
  return {};
}

std::string goods_row::body() const {
  if (info_.goods_type >= 0) {
    if (auto package = logic::package_goods::package_goods_manager::getInstance().get_item(
            static_cast<uint32_t>(info_.goods_type))) {
      // A package lists what it gives, one reward a line, in the order it grants them.
      std::string out;
      for (const auto& r : package->reward_vec()) {
        if (!r) continue;
        const std::string line = vesk::logic::services::rewards().str_reward(r->type(), r->index(), r->value());
        if (line.empty()) continue;
        if (!out.empty()) out += "\n";
        out += line;
      }
      return out;
    }
  }
  if (const char* key = body_key(tab_, info_.type)) return text(key);
  if (tab_ == 3 &&
      (info_.type == goods_rows::TYPE_STAR_ADD_ITEM_1 || info_.type == goods_rows::TYPE_ITEM_STAR_ADD_ITEM_2)) {
    // How many star-add items the goods hold, and what they are for.
    auto data = info_.goods_type < 0 ? nullptr : logic::shop_manager::getInstance().get_item_data(info_.goods_type);
    if (!data) return text("STAR_UP_DESC");
    std::string count = text("STAR_ADD_ITEM_VALUE");
    if (const auto at = count.find("{0}"); at != std::string::npos)
      count.replace(at, 3, vesk::logic::game::UserCurrency::thousandsSeperate(data->value()));
    return count + "\n" + text("STAR_UP_DESC");
  }
  return {};
}

bool goods_row::is_advert_row() const { return tab_ == 5 && info_.type >= 0; }

std::string goods_row::price() const {
  if (tab_ == 5) return text(advert_caption(advert_available(info_.type)));
  // A knight or gold doll's button sells nothing: it shows the effect of the doll owned in the
  // doll's own window, or offers the doll for a rewarded video. It says what the offer's advert
  // button will do: the advert where the device shows one or the row counts it as watched at
  // once (signed in to the game server, not a mobile row), and that there is none where the
  // request would be refused or fail, as the free page's rows say it.
  if (const int32_t doll = doll_type(); doll >= 0) {
    if (vesk::logic::services::buff_dolls().has_item(doll)) return text("BUFF_DOLL_EFFECT");
    return text(advert_caption(vesk::logic::ad::ad_manager::getInstance().is_reward_video_answered()));
  }
  if (info_.goods_type < 0) return {};
  auto cost = logic::shop_manager::getInstance().calc_product_cost_info(static_cast<uint32_t>(info_.goods_type));
  if (!cost) return {};
  return logic::shop_manager::getInstance().str_cost(static_cast<int32_t>(cost->pay_type()), cost->cost(), true);
}

bool goods_row::refresh() {
  if (info_.type < 0 || !layer_ || is_strong_auto_move()) return false;
  kit::set_text(txt_title_.get(), title());
  kit::set_text(txt_body_.get(), body());
  kit::set_text(txt_value_.get(), bonus());
  if (btn_buy_) btn_buy_->set_caption(price());
  return true;
}

std::string goods_row::bonus() const {
  if (is_advert_row() && !advert_available(info_.type)) return text("SHOP_AD_UNAVAILABLE_DESC");
  if (info_.goods_type < 0) return {};
  auto& shop = logic::shop_manager::getInstance();
  const double rubies = shop.get_bonus_ruby(info_.goods_type);
  if (rubies < 1) return {};
  return "+" + shop.str_cost(static_cast<int32_t>(e::PAY_TYPE_RUBY), rubies, true);
}

bool goods_row::buy() {
  if (is_advert_row()) return show_advert();
  if (!enable_click_list()) return false;
  if (tab_ == 3 && info_.type == goods_rows::TYPE_GOLD) return confirm_purchase();
  if (tab_ == 4) {
    switch (info_.type) {
      case goods_rows::TYPE_BUFF_DOLL_MAGIC:
        return confirm_purchase();
      case goods_rows::TYPE_BUFF_DOLL_KNIGHT:
        return show_doll(DOLL_KNIGHT);
      case goods_rows::TYPE_BUFF_DOLL_GOLD:
        return show_doll(DOLL_GOLD);
      default:
        break;
    }
  }
  if (info_.goods_type < 0) return false;
  auto cost = logic::shop_manager::getInstance().calc_product_cost_info(static_cast<uint32_t>(info_.goods_type));
  if (!cost || cost->pay_type() != e::PAY_TYPE_CASH) return false;
  texts::play_click();
  return logic::shop_manager::getInstance().buy_cash_item(static_cast<uint32_t>(info_.goods_type));
}

bool goods_row::confirm_purchase() {
  if (info_.goods_type < 0) return false;
  texts::play_click();
  // The answer may come after the row was recycled for other goods: the goods are fixed now.
  const int32_t goods_type = info_.goods_type;
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      text("CONFIRM"), text("BUY_CONFIRM"), [goods_type] { (void)purchase(goods_type); }, true);
}

bool goods_row::purchase(int32_t in_goods_type) {
  auto& shop = logic::shop_manager::getInstance();
  const auto cost = shop.calc_product_cost_info(static_cast<uint32_t>(in_goods_type));
  if (!cost) return false;
  const bool is_gold = in_goods_type == static_cast<int32_t>(e::TYPE_GOLD);
  const std::string reason = is_gold ? "shop_gold" : "shop_buff_doll_magic";
  if (shop.sub_cost_using_goods_type(static_cast<uint32_t>(in_goods_type), reason) != vesk::logic::enums::BUY_OK) {
    (void)shop.show_cost_shortage_popup(static_cast<int32_t>(cost->pay_type()));
    return false;
  }
  auto& wallet = vesk::logic::user::user_data::getInstance();
  if (is_gold) {
    auto& dungeons = vesk::logic::services::dungeons();
    const double per_kill = vesk::logic::services::rewards().get_earn_gold_using_stage(
        dungeons.get_current_stage(dungeons.get_normal_dungeon_index()));
    return wallet.gold_add(GOLD_KILLS_PER_PURCHASE * std::max(per_kill, 1.0) * cost->value(), reason, true);
  }
  // A new magic doll of a fresh ability for the doll's whole time; refused, the price
  // goes back.
  if (vesk::logic::services::buff_dolls().add_item(DOLL_MAGIC)) return true;
  (void)wallet.add_goods(static_cast<int32_t>(cost->pay_type()), cost->cost(), reason, true);
  return false;
}

bool goods_row::show_doll(int32_t in_doll_type) {
  // The page keeps the tapped doll, which the shop's join gives the doll's window.
  for (auto* node = btn_buy_ ? btn_buy_->parent() : nullptr; node; node = node->parent()) {
    if (auto* page = dynamic_cast<shop_page*>(node)) {
      page->set_tapped_doll(in_doll_type);
      break;
    }
  }
  texts::play_click();
  return btn_buy_ && ::vesk::ui::popup::gpu::open_joined(*btn_buy_, doll_join(doll_opens(in_doll_type)));
}

const char* goods_row::doll_join(unsigned in_opens) {
  if (in_opens == DOLL_AD_OPENS) return "doll_advert";
  return in_opens == DOLL_SELECT_OPENS ? "doll_select" : "doll_detail";
}

unsigned goods_row::doll_opens(int32_t in_doll_type) {
  auto& dolls = vesk::logic::services::buff_dolls();
  // An owned doll opens the window its icon opens (its time and extension, or the ability
  // choice of a period's knight); a doll not owned is offered for an advert.
  if (!dolls.has_item(in_doll_type)) return DOLL_AD_OPENS;
  return in_doll_type == DOLL_KNIGHT && dolls.has_item(DOLL_PERIOD) ? DOLL_SELECT_OPENS : DOLL_DETAIL_OPENS;
}

int32_t goods_row::doll_type() const {
  if (tab_ != 4) return -1;
  if (info_.type == goods_rows::TYPE_BUFF_DOLL_KNIGHT) return DOLL_KNIGHT;
  if (info_.type == goods_rows::TYPE_BUFF_DOLL_GOLD) return DOLL_GOLD;
  return -1;
}

int goods_row::doll_opens() const {
  const int32_t doll = doll_type();
  return doll < 0 ? -1 : static_cast<int>(doll_opens(doll));
}

bool goods_row::show_advert() {
  if (!enable_click_list()) return false;
  texts::play_click();
  // Without an advert platform nothing is shown and nothing is granted.
  if (!advert_available(info_.type)) {
    platform::trace_warning(
        "ad", "advert refused: no advert platform on this device (free goods row " + std::to_string(info_.type) + ")");
    (void)vesk::logic::services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON,
                                                     "SHOP_AD_UNAVAILABLE_DESC", "", nullptr);
    return false;
  }
  namespace ad = vesk::logic::ad;
  auto& ads = ad::ad_manager::getInstance();
  switch (info_.type) {
    case goods_rows::TYPE_STAR_STONE_TNK:
      return ads.star_stone_free_show(0);
    case goods_rows::TYPE_STAR_STONE_AD:
      return ads.dispatch_show_ad(ad::ad_enum::TYPE_STAR_STONE);
    case goods_rows::TYPE_GOLD_AD:
      return ads.dispatch_show_ad(ad::ad_enum::TYPE_GOLD);
    default:
      return false;
  }
}

bool goods_row::clear() {
  img_bg_ = kit::clear_img(img_bg_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_body_ = kit::clear_text(txt_body_);
  txt_value_ = kit::clear_text(txt_value_);
  if (btn_buy_) btn_buy_->dispose();
  btn_buy_.reset();
  info_ = {};
  return list_item::clear();
}

}  // namespace vesk::contents::shop::ui
