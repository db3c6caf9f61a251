/*
 * Assembles the tabbed dungeon window and connects buttons deep inside its pages to the windows
 * they open. init only starts the atlas, init_contents builds the frame and places the four pages,
 * and complete_init then initialises those parts. join_openers registers lookups instead of
 * buttons: each one walks from the window through page and card when it is called, so it copes
 * with cards that do not exist yet or have been replaced.
 */
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "contents/dungeon/ui/dungeon_select/dungeon_normal/dungeon_select_dungeon_normal.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/item.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/dungeon_select_dungeon_special.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_bolteron.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_time_attack.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/item.h"
#include "contents/dungeon/ui/dungeon_select/expedition/dungeon_select_expedition.h"
#include "contents/dungeon/ui/dungeon_select/expedition/list/item.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/berry_inven.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/list/item.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/dungeon_select_infinity_tower.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

namespace {
constexpr double PAGE_X = 15;
// The tab line covers y 120 to 124, so the pages, which share this origin, start 4 units below it.
constexpr double PAGE_Y = 128;
}  // namespace

dungeon_select::dungeon_select(int in_type, bool in_is_auto_remove)
    : tab_window(in_type, in_is_auto_remove, tab_list::TAB_INFINITY_TOWER) {}

// Nothing is drawn here, since the contents need atlas_; they are built in init_contents.
void dungeon_select::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("dungeon_select", "contents/dungeon_select/");
}

// The order matters at the end: the pages must be placed before complete_init, which initialises
// them.
void dungeon_select::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  add_tabs(25, 70);
  img_tab_line_ = dungeon_select_util::img(g, atlas_, "tab/tab_line", 15, 120, WIDTH - 30, 4);
  add_title(WIDTH, dungeon_select_util::text(lang_enum::DUNGEON),
            {.x = 25, .y = 12, .height = 44, .size = 28, .outlined = false, .width = 500, .align = "left"});
  // The box ends at WIDTH - 625 + 600 = WIDTH - 25, the same margin that the tabs and title have
  // on the left.
  txt_note_ = kit::init_text(g, WIDTH - 625, 78, 600, 30, 16, 0xCCCCCC, texts::font(), "right", "center");
  kit::set_text(txt_note_.get(), dungeon_select_util::text(lang_enum::DUNGEON_UNIT_LV));
  (void)place_part(tab_list::TAB_INFINITY_TOWER, infinity_tower::dungeon_select_infinity_tower::create(0, atlas_),
                   PAGE_X, PAGE_Y);
  (void)place_part(tab_list::TAB_NORMAL_DUNGEON, dungeon_normal::dungeon_select_dungeon_normal::create(1, atlas_),
                   PAGE_X, PAGE_Y);
  (void)place_part(tab_list::TAB_SPECIAL_DUNGEON, dungeon_special::dungeon_select_dungeon_special::create(2, atlas_),
                   PAGE_X, PAGE_Y);
  (void)place_part(tab_list::TAB_EXPEDITION, expedition::dungeon_select_expedition::create(3, atlas_), PAGE_X, PAGE_Y);
  add_text_close(WIDTH - 70, 14);
  join_openers();
  complete_init();
}

// Each join has a name, a function that finds the touched object and the window to open, plus
// optionally a function for that window's data and a gate that decides whether to show it. A
// finder answers null when any link on its path is missing, so a page without cards is no error.
void dungeon_select::join_openers() {
  using platform::display_object;
  // The stored functions hold the window weakly; a shared pointer kept inside the window's own
  // joins would stop it from ever being freed.
  std::weak_ptr<dungeon_select> weak = self<dungeon_select>();
  // Gives null both when the window is gone and when the page is missing or of another type, so
  // callers need a single test.
  const auto tower = [weak]() -> std::shared_ptr<infinity_tower::dungeon_select_infinity_tower> {
    auto self = weak.lock();
    return self ? std::dynamic_pointer_cast<infinity_tower::dungeon_select_infinity_tower>(
                      self->page(tab_list::TAB_INFINITY_TOWER))
                : nullptr;
  };
  join_opener(
      infinity_tower::berry_inven::list::item::JOIN,
      [tower]() -> std::shared_ptr<display_object> {
        const auto page = tower();
        const auto& rows =
            page && page->berries() && page->berries()->list_obj() ? page->berries()->list_obj()->get_list() : nullptr;
        // Row 0 gives the touch area for the join, while the berry to show is asked from the page
        // separately, so the two need not be the same row.
        const auto row =
            rows ? std::dynamic_pointer_cast<infinity_tower::berry_inven::list::item>(rows->get_item(0)) : nullptr;
        return row ? row->touch_area() : nullptr;
      },
      infinity_tower::berry_inven::list::item::OPENS,
      [tower] {
        const auto page = tower();
        // -1 stands for no berry when the page or its inventory is missing.
        return std::any(page && page->berries() ? page->berries()->tapped_berry() : -1);
      });
  // A page's party buttons: the window is given the dungeon of the box tapped, whose
  // expedition, while it runs, refuses the change.
  const auto join_party = [this, weak](const char* in_name, std::function<std::shared_ptr<display_object>()> in_find) {
    // Read at the time of use, so the data and the gate both follow the latest tapped box; -1
    // means the window is gone.
    const auto tapped = [weak] {
      auto self = weak.lock();
      return self ? self->tapped_party() : -1;
    };
    // The cast fixes the type inside the std::any to int32_t, since any_cast needs the exact type.
    join_opener(
        in_name, std::move(in_find), obj::party_overview::party_overview::OPENS,
        [tapped] { return std::any(static_cast<int32_t>(tapped())); },
        [tapped](const std::function<void()>& in_show) {
          // If no dungeon is known or its party may not change, in_show is not called and the
          // window stays closed.
          if (const int32_t dungeon = tapped();
              dungeon >= 0 && obj::party_overview::party_overview::may_change(dungeon))
            in_show();
        });
  };
  // Unwraps the party's change button to the inner button that takes the touch, or null if either
  // is absent.
  const auto button_of =
      [](const std::shared_ptr<obj::party_overview::party_overview>& in_party) -> std::shared_ptr<display_object> {
    return in_party && in_party->btn_change() ? in_party->btn_change()->btn() : nullptr;
  };
  // The first card of a list page for which in_pick answers a button.
  const auto first_of = [weak](int in_tab, const auto& in_pick) -> std::shared_ptr<display_object> {
    auto self = weak.lock();
    const auto page = self ? std::dynamic_pointer_cast<list_page_abstract>(self->page(in_tab)) : nullptr;
    const auto cards = page ? page->list() : nullptr;
    // Testing cards in the loop condition also covers a missing page, since the loop then does not
    // start.
    for (std::size_t i = 0; cards && i < cards->item_count(); ++i)
      if (auto button = in_pick(cards->get_item(static_cast<int>(i)))) return button;
    return nullptr;
  };
  // The tower page holds its party itself, so no search through cards is needed.
  join_party(infinity_tower::dungeon_select_infinity_tower::PARTY_JOIN, [tower, button_of] {
    const auto page = tower();
    return button_of(page ? page->party() : nullptr);
  });
  join_party(dungeon_normal::list::item::PARTY_JOIN, [first_of, button_of] {
    return first_of(tab_list::TAB_NORMAL_DUNGEON, [button_of](const auto& in_card) {
      const auto card = std::dynamic_pointer_cast<dungeon_normal::list::item>(in_card);
      return button_of(card ? card->party() : nullptr);
    });
  });
  join_party(expedition::list::item::PARTY_JOIN, [first_of, button_of] {
    return first_of(tab_list::TAB_EXPEDITION, [button_of](const auto& in_card) {
      const auto card = std::dynamic_pointer_cast<expedition::list::item>(in_card);
      return button_of(card ? card->party() : nullptr);
    });
  });
  // On the special page the party belongs to the card's contents, one level deeper than on the
  // normal and expedition cards.
  join_party(dungeon_special::list::contents::contents_abstract::PARTY_JOIN, [first_of, button_of] {
    return first_of(tab_list::TAB_SPECIAL_DUNGEON, [button_of](const auto& in_card) {
      const auto card = std::dynamic_pointer_cast<dungeon_special::list::item>(in_card);
      return button_of(card && card->contents() ? card->contents()->party() : nullptr);
    });
  });
  namespace special = dungeon_special::list::contents;
  join_opener(
      special::contents_time_attack::REWARD_JOIN,
      [first_of] {
        return first_of(tab_list::TAB_SPECIAL_DUNGEON, [](const auto& in_card) -> std::shared_ptr<display_object> {
          const auto card = std::dynamic_pointer_cast<dungeon_special::list::item>(in_card);
          // The cast fails for the other contents, so the search goes on until it meets the time
          // attack card.
          const auto inside =
              card ? std::dynamic_pointer_cast<special::contents_time_attack>(card->contents()) : nullptr;
          return inside && inside->btn_reward() ? inside->btn_reward()->btn() : nullptr;
        });
      },
      special::contents_time_attack::REWARD_OPENS);
  // The bolteron card's enter button after the climb's last level; below it the button
  // enters the tower and opens nothing.
  const auto bolteron = [first_of] {
    return std::dynamic_pointer_cast<special::contents_bolteron>(
        first_of(tab_list::TAB_SPECIAL_DUNGEON, [](const auto& in_card) -> std::shared_ptr<display_object> {
          const auto card = std::dynamic_pointer_cast<dungeon_special::list::item>(in_card);
          return card && std::dynamic_pointer_cast<special::contents_bolteron>(card->contents()) ? card->contents()
                                                                                                 : nullptr;
        }));
  };
  join_opener(
      special::contents_bolteron::RETURN_JOIN,
      [bolteron]() -> std::shared_ptr<display_object> {
        const auto inside = bolteron();
        return inside && inside->btn_enter() ? inside->btn_enter()->btn() : nullptr;
      },
      special::contents_bolteron::RETURN_OPENS, {},
      [bolteron](const std::function<void()>& in_show) {
        // The card is looked up again at the tap, so the gate judges the climb as it stands then,
        // and a missing card opens nothing.
        const auto inside = bolteron();
        if (inside && special::contents_bolteron::is_climb_done(inside->dungeon_index())) in_show();
      });
}

// The base step runs first, then the parts placed by init_contents are initialised.
void dungeon_select::complete_init() {
  popup::complete_init();
  init_parts();
}

// Clears the two children this class made itself and leaves the rest to the base; the first test
// makes a repeated call harmless.
void dungeon_select::dispose() {
  if (is_disposed()) return;
  img_tab_line_ = kit::clear_img(img_tab_line_, false);
  txt_note_ = kit::clear_text(txt_note_);
  tab_window::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DUNGEON_SELECT, .make = make_window<dungeon_select>, .atlas_file = "dungeon_select",
                  .atlas_folder = "contents/dungeon_select/")

}  // namespace vesk::contents::dungeon::ui::dungeon_select
