/*
 * Builds the album window with its two pages and tab bar, and turns taps inside those pages into
 * openings of other popups. init_contents creates the pages hidden, and a select event from the
 * tab bar reaches on_select, which swaps the visible one. A tapped slot or cell first records
 * itself on the album and then runs a join by name; the callbacks registered in join_openers read
 * that record back, so the record must be written before the join runs. Callbacks hold the album
 * weakly, so a registered one doesn't keep the window alive.
 */
#include "contents/equipment/ui/album/equipment_album.h"

#include <cstddef>
#include <nlohmann/json.hpp>

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/album/equipment_album_slot_group.h"
#include "contents/equipment/ui/album/inventory/equipment_album_inventory.h"
#include "contents/equipment/ui/album/inventory/list/item.h"
#include "contents/equipment/ui/album/overview/equipment_album_overview.h"
#include "contents/equipment/ui/album/overview/list/item.h"
#include "contents/equipment/ui/album/tab/tab_list.h"
#include "contents/equipment/ui/screen_text.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::album {

using kit = ::vesk::ui::util::gpu::util;
namespace eq = ::vesk::contents::equipment::logic;

namespace {
constexpr double PAD = 20;
constexpr double TAB_Y = 60;
// Top edge of both pages; in the 680-high frame it leaves 556 below for page content.
constexpr double PART_Y = 124;
}  // namespace

equipment_album::equipment_album(int in_type, bool in_is_auto_remove)
    : screen_popup(in_type, in_is_auto_remove, "equipment_album", "contents/equipment_album/") {}

// The group has to exist first, because the pages, the tab bar and the close button are all added
// to it. The close button goes in after them, which puts it last in the child order.
void equipment_album::init_contents() {
  init_group();
  build_frame(WIDTH, HEIGHT, screen_text::text("ALBUM"));
  auto* g = group_.get();
  parts_[tab::tab_list::TAB_OVERVIEW] = overview::equipment_album_overview::create(tab::tab_list::TAB_OVERVIEW, atlas_);
  parts_[tab::tab_list::TAB_INVENTORY] =
      inventory::equipment_album_inventory::create(tab::tab_list::TAB_INVENTORY, atlas_);
  // Both pages share one position, so they start hidden and on_select shows one at a time.
  for (auto& [t, p] : parts_) {
    p->set_position(static_cast<float>(PAD), static_cast<float>(PART_Y));
    p->hide();
    g->add_child(p);
  }
  tab_list_ = tab::tab_list::create(atlas_);
  tab_list_->set_position(static_cast<float>(PAD), static_cast<float>(TAB_Y));
  g->add_child(tab_list_);
  std::weak_ptr<equipment_album> weak = self<equipment_album>();
  // The handle is kept in child_listeners_ so that dispose can drop the subscription before the
  // tab bar itself is cleared. An event that carries no int is ignored.
  child_listeners_.push_back(
      platform::listen(*tab_list_, tab::tab_list::EVENT_SELECT,
                       platform::weak_call(weak, [](equipment_album& in_self, const platform::common_event& in_event) {
                         if (const int* t = in_event.get<int>()) in_self.on_select(*t);
                       })));
  if (btn_close_) g->add_child(btn_close_);
  join_openers();
  complete_init();
  for (auto& [t, p] : parts_) p->init_etc();
}

// Registers two joins, each made of a finder for the node to tap, the popup kind, a maker for its
// argument, and a gate that decides whether to show. The lambdas look everything up when called,
// so they follow later page rebuilds and taps.
void equipment_album::join_openers() {
  using node = std::shared_ptr<platform::display_object>;
  std::weak_ptr<equipment_album> weak = self<equipment_album>();
  // The rows of a page's list as they stand, while the page shows.
  const auto rows = [weak](int in_tab) -> std::shared_ptr<::vesk::ui::gpu::list::list> {
    // A destroyed album, an unknown tab and a hidden page all give null, so the finders below need
    // only one check.
    auto self = weak.lock();
    auto p = self ? self->part(in_tab) : nullptr;
    return p && p->visible() ? p->list() : nullptr;
  };
  // Shown through the popup service, as the equipment manager's album openers do: as a json
  // record, and only once the kind is built.
  const auto built = [](unsigned in_kind) {
    return ::vesk::ui::popup::gpu::popup_factory::getInstance().is_built(in_kind);
  };
  join_opener(
      SLOT_JOIN,
      [rows]() -> node {
        const auto pages = rows(tab::tab_list::TAB_OVERVIEW);
        // Only row 0 is looked at, and an empty list is ruled out before get_item is called.
        const auto first = pages && pages->item_count() > 0
                               ? std::dynamic_pointer_cast<overview::list::item>(pages->get_item(0))
                               : nullptr;
        const auto* slots = first && first->slots() ? &first->slots()->slots() : nullptr;
        // Buttons of a slot group are reused and may be hidden, so the first one counts only while
        // visible.
        return slots && !slots->empty() && slots->front()->visible() ? slots->front() : nullptr;
      },
      SLOT_OPENS,
      [weak] {
        auto self = weak.lock();
        // Uses the values left by set_tapped_slot; both are -1 when the album is gone.
        return std::any(nlohmann::json{{"album_index", self ? self->tapped_page_ : -1},
                                       {"equipment_index", self ? self->tapped_equipment_ : -1}});
      },
      // No page opens nothing.
      [weak, built](const std::function<void()>& in_show) {
        // in_show is called only for a recorded page. Index 0 is a valid page, hence the test
        // against 0 and not for non-zero.
        if (auto self = weak.lock(); self && self->tapped_page_ >= 0 && built(SLOT_OPENS)) in_show();
      });
  // The catalogue's first placed cell of a kind the album holds (a cell of a kind it lacks
  // opens nothing); the brief is given the cell's album index as a json record.
  join_opener(
      CELL_JOIN,
      [rows]() -> node {
        const auto cells = rows(tab::tab_list::TAB_INVENTORY);
        // The null test sits in the loop condition, so a missing list falls through to the null
        // return.
        for (std::size_t i = 0; cells && i < cells->item_count(); ++i) {
          const auto cell = std::dynamic_pointer_cast<inventory::list::item>(cells->get_item(static_cast<int>(i)));
          // inventory_index() is -1 for a kind the album lacks, which is why dimmed cells are
          // passed over.
          if (cell && cell->sprite() && cell->btn_pic() && cell->btn_pic()->visible() && cell->inventory_index() >= 0)
            return cell->btn_pic();
        }
        return nullptr;
      },
      CELL_OPENS,
      [weak] {
        auto self = weak.lock();
        return std::any(nlohmann::json(self ? self->tapped_cell_ : -1));
      },
      // A cell without an album entry opens nothing.
      [weak, built](const std::function<void()>& in_show) {
        if (auto self = weak.lock(); self && self->tapped_cell_ >= 0 && built(CELL_OPENS)) in_show();
      });
}

bool equipment_album::show(const std::any& in_arg) {
  // Stored before the base show, so the request is kept even if that returns false. Without an
  // argument the tab from the previous call stays in place.
  if (in_arg.has_value()) tab_to_open_ = screen_text::int_arg(in_arg);
  if (!popup::show(in_arg)) return false;
  std::weak_ptr<equipment_album> weak = self<equipment_album>();
  // Only marks the pages stale. The redraw waits for the next tab selection in on_select, so
  // several item changes in a row cost one refresh there.
  item_listener_ = platform::listen(
      eq::equipment_manager::getInstance(), eq::equipment_manager::EVENT_REFRESH_ITEM,
      platform::weak_call(
          weak, [](equipment_album& in_self, const platform::common_event&) { in_self.need_refresh_ = true; }));
  // part() returns null for a tab without a page, including the initial -1, and the overview is
  // used instead. For example, 1 opens the catalogue, while 7 opens the overview.
  tab_list_->reset(part(tab_to_open_) ? tab_to_open_ : tab::tab_list::TAB_OVERVIEW);
  return true;
}

bool equipment_album::hide(bool in_use_tween) {
  // Ends the subscription made in show, so item changes no longer set need_refresh_ once hiding
  // begins.
  item_listener_.reset();
  return popup::hide(in_use_tween);
}

std::shared_ptr<album_part> equipment_album::part(int in_tab) const {
  const auto it = parts_.find(in_tab);
  return it == parts_.end() ? nullptr : it->second;
}

void equipment_album::on_select(int in_tab) {
  if (in_tab < 0) return;
  auto next = part(in_tab);
  if (!next) return;
  // Hide comes before show because both may be the same page: when the current tab is selected
  // again, the reverse order would leave it invisible.
  if (current_part_) current_part_->hide();
  next->show();
  next->set_info({});
  // One flag serves both pages and is cleared by whichever is selected next.
  if (need_refresh_) {
    next->refresh();
    need_refresh_ = false;
  }
  current_part_ = next;
}

bool equipment_album::refresh() { return current_part_ && current_part_->refresh(); }

// Safe to repeat through the is_disposed check. Listeners go first so that no event reaches a
// half-cleared album, and current_part_ is released because it shares ownership with an entry of
// parts_.
void equipment_album::dispose() {
  if (is_disposed()) return;
  item_listener_.reset();
  child_listeners_.clear();
  current_part_.reset();
  for (auto& [t, p] : parts_) p = kit::clear_sprite(p);
  parts_.clear();
  tab_list_ = kit::clear_sprite(tab_list_);
  tab_to_open_ = -1;
  need_refresh_ = false;
  // Back to "none tapped", the value on which both join gates refuse to open.
  tapped_page_ = tapped_equipment_ = tapped_cell_ = -1;
  screen_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_ALBUM, .make = make_window<equipment_album>, .atlas_file = "equipment_album",
                  .atlas_folder = "contents/equipment_album/")

}  // namespace vesk::contents::equipment::ui::album
