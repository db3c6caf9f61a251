#include "contents/shop/ui/shop/shop.h"

#include <any>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "common_lib/popup/popup_call.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/ui/blood_tear_count.h"
#include "contents/shop/ui/buy_btn.h"
#include "contents/shop/ui/goods_row.h"
#include "contents/shop/ui/special_equipment/list/item.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui::shop {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double PAGE_X = 24;
constexpr double PAGE_Y = 124;
// The order in which the pages are made.
constexpr int PAGE_ORDER[] = {
    tab_list::TAB_PACKAGE, tab_list::TAB_STAR_STONE, tab_list::TAB_BLOOD_TEAR, tab_list::TAB_SPECIAL_EQUIPMENT,
    tab_list::TAB_ITEM,    tab_list::TAB_BUFF_DOLL,  tab_list::TAB_FREE};

using button_of = std::function<std::shared_ptr<platform::display_object>(const std::shared_ptr<ui::shop_page>&)>;

// A look-up of a button on the window's page of a tab; null while the page or the button is
// not there.
std::function<std::shared_ptr<platform::display_object>()> on_page(std::weak_ptr<shop> in_window, int in_tab,
                                                                   button_of in_button) {
  return [in_window, in_tab, in_button]() -> std::shared_ptr<platform::display_object> {
    auto window = in_window.lock();
    auto page = window ? window->page(in_tab) : nullptr;
    return page ? in_button(page) : nullptr;
  };
}

// The first row of class T in the page's list that answers a button.
template <class T>
std::shared_ptr<platform::display_object> first_row_button(
    const std::shared_ptr<ui::shop_page>& in_page,
    const std::function<std::shared_ptr<platform::display_object>(const T&)>& in_button) {
  const auto rows = in_page->list();
  for (std::size_t i = 0; rows && i < rows->item_count(); ++i) {
    const auto row = std::dynamic_pointer_cast<T>(rows->get_item(static_cast<int>(i)));
    if (auto b = row ? in_button(*row) : nullptr) return b;
  }
  return nullptr;
}

// The button of the first doll row whose tap opens the kind.
button_of doll_button(unsigned in_kind) {
  return [in_kind](const std::shared_ptr<ui::shop_page>& in_page) {
    return first_row_button<ui::goods_row>(
        in_page, [in_kind](const ui::goods_row& in_row) -> std::shared_ptr<platform::display_object> {
          if (in_row.doll_opens() != static_cast<int>(in_kind)) return nullptr;
          return in_row.btn_buy();
        });
  };
}
}  // namespace

shop::shop(int in_type, bool in_is_auto_remove) : tab_window(in_type, in_is_auto_remove, tab_list::TAB_PACKAGE, true) {}

void shop::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("shop", "contents/shop/");
}

void shop::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  add_tabs(24, 64);
  img_desc_bg_ = texts::init_fitted(g, atlas_, "desc_bg", PAGE_X, PAGE_Y, WIDTH - 2 * PAGE_X, 60);
  img_line_ = texts::init_fitted(g, atlas_, "line", PAGE_X, 116, WIDTH - 2 * PAGE_X, 4);
  add_title(WIDTH, vesk::logic::lang::lang_manager::getInstance().get_text_using_str("SHOP"),
            {.x = 24, .y = 8, .height = 48, .size = 28, .outlined = false, .width = 500, .align = "left"});
  for (int tab : PAGE_ORDER) (void)place_part(tab, ui::shop_page::create(tab, atlas_), PAGE_X, PAGE_Y);
  add_text_close(WIDTH - 70, 8);
  join_openers();
  complete_init();
}

void shop::join_openers() {
  namespace special = ui::special_equipment::list;
  std::weak_ptr<shop> weak = self<shop>();
  join_opener(ui::blood_tear_count::JOIN,
              on_page(weak, tab_list::TAB_BLOOD_TEAR,
                      [](const std::shared_ptr<ui::shop_page>& in_page) -> std::shared_ptr<platform::display_object> {
                        return in_page->blood_tear() ? in_page->blood_tear()->btn_bg() : nullptr;
                      }),
              ui::blood_tear_count::OPENS);
  // An armour row's question opens the details of the tapped row's armour: the window and its
  // argument as the equipment's screens give them (none without the screens: nothing opens).
  const auto question = [weak]() -> std::optional<common_lib::popup::popup_call> {
    auto window = weak.lock();
    auto page = window ? window->page(tab_list::TAB_SPECIAL_EQUIPMENT) : nullptr;
    const int32_t armour = page ? page->tapped_armour() : -1;
    if (armour < 0) return std::nullopt;
    return ::vesk::contents::equipment::api::screens().detail_call_equipment(armour, -1);
  };
  join_opener(
      special::item::QUESTION_JOIN,
      on_page(weak, tab_list::TAB_SPECIAL_EQUIPMENT,
              [](const std::shared_ptr<ui::shop_page>& in_page) {
                return first_row_button<special::item>(
                    in_page, [](const special::item& in_row) -> std::shared_ptr<platform::display_object> {
                      return in_row.btn_question() ? in_row.btn_question()->btn() : nullptr;
                    });
              }),
      special::item::QUESTION_OPENS,
      [question] {
        auto call = question();
        return call ? std::move(call->arg) : std::any();
      },
      [question](const std::function<void()>& in_show) {
        if (const auto call = question(); call && call->kind == special::item::QUESTION_OPENS) in_show();
      });
  // Each doll window is given the doll of the row tapped.
  const auto tapped_doll = [weak] {
    auto window = weak.lock();
    auto page = window ? window->page(tab_list::TAB_BUFF_DOLL) : nullptr;
    return std::any(static_cast<int>(page ? page->tapped_doll() : -1));
  };
  for (const unsigned opens :
       {ui::goods_row::DOLL_AD_OPENS, ui::goods_row::DOLL_DETAIL_OPENS, ui::goods_row::DOLL_SELECT_OPENS})
    join_opener(ui::goods_row::doll_join(opens), on_page(weak, tab_list::TAB_BUFF_DOLL, doll_button(opens)), opens,
                tapped_doll);
  // The advert offer's own layer is the battle field doll's, beneath the shop: opened here it
  // shows over the shop.
  open_over_this(ui::goods_row::doll_join(ui::goods_row::DOLL_AD_OPENS));
}

void shop::complete_init() {
  popup::complete_init();
  // Clear of the currency bar's band: the bar stays bright above the shop.
  refresh_pos_except_stat();
  init_parts();
}

void shop::on_open() {
  add_event();
  // The shop closes only by its close button or the back key.
  remove_click_event();
}

void shop::on_select(int in_type) {
  if (show_page(in_type)) logic::shop_manager::getInstance().set_reserved_tab(in_type);
}

void shop::dispose() {
  if (is_disposed()) return;
  img_desc_bg_ = kit::clear_img(img_desc_bg_, false);
  img_line_ = kit::clear_img(img_line_, false);
  tab_window::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_SHOP, .make = make_window<shop>, .layer = 4, .atlas_file = "shop",
                  .atlas_folder = "contents/shop/")

}  // namespace vesk::contents::shop::ui::shop
