/*
 * Wraps an equipment inventory panel as a growth page and forwards the page's calls to it. init
 * gets the panel from make_panel, which a subclass can override, and the other methods test panel_
 * first, so a page without a panel does nothing and reports false.
 */
#include "contents/pet/contents/growth/inventory/inventory.h"

#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/api/inventory_panel.h"

namespace vesk::contents::pet::contents::growth::inventory {

std::shared_ptr<inventory> inventory::create(std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto made = platform::make_node<inventory>(TYPE, std::move(in_atlas));
  made->construct();
  return made;
}

std::shared_ptr<equipment::api::inventory_panel> inventory::make_panel() {
  return equipment::api::screens().make_ring_inventory(atlas_);
}

void inventory::init() {
  // make_panel is virtual, so inventory_ring gets its own kind of panel from this same code.
  panel_ = make_panel();
  if (panel_) add_child(panel_);
}

void inventory::init_etc() {
  if (panel_) (void)panel_->init_etc();
}

bool inventory::set_info(const std::any&) { return refresh(); }

bool inventory::refresh() { return panel_ && panel_->refresh(); }

void inventory::show() {
  // Copied before part_abstract::show runs, because the test below needs to know whether this was
  // the first show as it stood on entry.
  const bool is_first = is_first_;
  if (panel_) panel_->show();
  part_abstract::show();
  // The base refreshes on the first show only; the list follows every change since.
  if (!is_first) (void)refresh();
}

void inventory::hide() {
  if (panel_) panel_->hide();
  part_abstract::hide();
}

bool inventory::set_list_info(int32_t in_pet_index, int32_t in_dungeon_index) {
  return panel_ && panel_->set_list_info(in_pet_index, in_dungeon_index);
}

bool inventory::unselect_item() { return panel_ && panel_->unselect_item(); }

void inventory::reset_list_rect() {
  if (panel_) panel_->reset_list_rect();
}

// The panel is disposed before the base, and the guard makes a second call harmless to panel_.
void inventory::dispose() {
  if (is_disposed()) return;
  panel_ = platform::dispose(panel_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::pet::contents::growth::inventory
