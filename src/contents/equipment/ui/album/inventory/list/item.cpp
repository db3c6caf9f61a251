/*
 * Shows one equipment kind in the catalogue and opens its album entry when tapped. The cell stores
 * only the kind's index; whether the album holds it, and at what level, is looked up anew on each
 * refresh and tap. set_info therefore only assigns the kind, and refresh must follow for the
 * picture to change. A tap records the album index on the enclosing window before running the cell
 * join, which reads it from there.
 */
#include "contents/equipment/ui/album/inventory/list/item.h"

#include <string>

#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/ui/album/equipment_album.h"
#include "contents/equipment/ui/cell_parts.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::album::inventory::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
namespace eq = ::vesk::contents::equipment::logic;

namespace {
constexpr float DIM_ALPHA = 0.35f;
auto& album() { return eq::equipment_album_info::equipment_album_info_manager::getInstance(); }
}  // namespace

void item::init() {
  auto* l = layer_.get();
  // The guard ties the handler to alive_, a member of this cell, because the lambda captures a
  // bare this.
  btn_pic_ = cell_parts::make_pic_btn(l, WIDTH, WIDTH, alive_.guard([this] { (void)click(); }));
  if (btn_pic_) ::vesk::ui::popup::gpu::declare_join(*btn_pic_, equipment_album::CELL_JOIN);
  // The label spans 48 to 68 of the 70-high cell, and its right-aligned text ends 4 short of the
  // edge.
  txt_lv_ = kit::init_text(l, 0, HEIGHT - 22, WIDTH - 4, 20, 14, 0xFFFFFF, texts::font(), "right", "center");
  txt_lv_->set_outline(1, 0x000000);
  txt_lv_->set_touchable(false);
}

bool item::set_info(const std::any& in_data) {
  // The pointer form of any_cast gives null for another type instead of throwing, so wrong data is
  // refused and the old kind stays.
  const auto* info = std::any_cast<item_info>(&in_data);
  if (!info) return false;
  equipment_index_ = info->equipment_index;
  return true;
}

// An album index, not the equipment index: kind 40 may be held as entry 3, and this then returns
// 3. It is looked up on every call, so it follows changes in the album without a refresh.
int32_t item::inventory_index() const {
  const auto entry = equipment_index_ < 0 ? nullptr : album().get_info_using_equipment_index(equipment_index_);
  return entry ? entry->inventory_index() : -1;
}

bool item::refresh() {
  // Nothing is drawn or counted in refresh_count_ before the cell has both a layer and a kind.
  if (!layer_ || equipment_index_ < 0) return false;
  ++refresh_count_;
  cell_parts::set_pic(btn_pic_.get(),
                      eq::equipment_manager::getInstance().get_pic_tex_using_equipment_index(equipment_index_), WIDTH);
  const auto entry = album().get_info_using_equipment_index(equipment_index_);
  btn_pic_->set_alpha(entry ? 1.0f : DIM_ALPHA);
  // The empty string clears the level of the kind this sprite showed before.
  kit::set_text(txt_lv_.get(), entry ? "+" + std::to_string(entry->reinforcement_lv()) : std::string());
  return true;
}

bool item::click() {
  const int32_t index = inventory_index();
  // A kind the album lacks stops here, before the click sound, as does a tap while the list does
  // not accept clicks.
  if (index < 0 || !enable_click_list()) return false;
  texts::play_click();
  // The album's join shows the album item the album says was tapped.
  for (auto* node = btn_pic_ ? btn_pic_->parent() : nullptr; node; node = node->parent()) {
    if (auto* window = dynamic_cast<equipment_album*>(node)) {
      window->set_tapped_cell(index);
      break;
    }
  }
  return btn_pic_ && ::vesk::ui::popup::gpu::open_joined(*btn_pic_, equipment_album::CELL_JOIN);
}

bool item::clear() {
  btn_pic_ = kit::clear_btn(btn_pic_);
  txt_lv_ = kit::clear_text(txt_lv_);
  // With the kind reset, inventory_index() gives -1 and refresh does nothing until set_info is
  // called again.
  equipment_index_ = -1;
  return list_item::clear();
}

}  // namespace vesk::contents::equipment::ui::album::inventory::list
