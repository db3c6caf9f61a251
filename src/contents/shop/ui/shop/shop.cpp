#include "contents/shop/ui/shop/shop.h"

#include "contents/shop/logic/shop_manager.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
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
  complete_init();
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
