#include "contents/equipment/ui/ring_pet/inventory/list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/align_btn/align_btn_equipment.h"
#include "ui/common/pic/pic_ring_pet_with_bg.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::inventory {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::ui::common::align_btn::align_btn_equipment;
namespace rp = ::vesk::contents::equipment::logic::ring_pet;

namespace {
constexpr float RING_PET_PIC_SCALE = 0.75f;
// The equip state a touch from the inventory list carries (not from a worn slot).
constexpr int32_t EQUIP_STATE_LIST = -1;
}  // namespace

item::item(std::shared_ptr<platform::texture_atlas> in_atlas, list* in_owner)
    : list_item(std::move(in_atlas), in_owner), grid_(in_owner) {}

void item::init() {
  auto* l = layer_.get();
  btn_ = kit::init_btn_using_texture(
      l, kit::solid_texture(static_cast<int>(WIDTH) - 4, static_cast<int>(HEIGHT) - 4, 0x2A2E3C), nullptr,
      alive_.guard([this](const platform::common_event&) { on_tap(); }), 2, 2);
  pic_ = ::vesk::ui::common::pic::pic_ring_pet_with_bg::create();
  pic_->set_scale_x(RING_PET_PIC_SCALE);
  pic_->set_scale_y(RING_PET_PIC_SCALE);
  pic_->set_position(4, 4);
  pic_->set_touchable(false);
  l->add_child(pic_);
  txt_lv_ = kit::init_text(l, 4, HEIGHT - 22, WIDTH - 8, 18, 14, 0xFFFFFF, ::vesk::ui::popups::popups_util::font(),
                           "right", "center");
  if (txt_lv_) txt_lv_->set_touchable(false);
  img_select_ = kit::init_img_using_texture(
      l, kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0xFFD200), 0, 0);
  if (img_select_) {
    img_select_->set_alpha(0.35f);
    img_select_->set_touchable(false);
  }
  (void)refresh();
}

bool item::set_info(const std::any& in_data) {
  const auto* index = std::any_cast<int32_t>(&in_data);
  if (!index) return false;
  inventory_index_ = *index;
  is_select_ = false;
  (void)refresh();
  return true;
}

bool item::refresh() {
  if (!layer_) return false;
  const auto info = rp::info::ring_pet_info_manager::getInstance().get_info_using_inventory_index(inventory_index_);
  if (pic_) {
    pic_->set_visible(info != nullptr);
    if (info) (void)pic_->set_info(info->ring_pet_index(), info->grade(), true);
  }
  kit::set_text(txt_lv_.get(), info ? "+" + std::to_string(info->reinforcement_lv()) : std::string());
  kit::set_visible(img_select_.get(), is_select_);
  return true;
}

void item::select() {
  is_select_ = true;
  kit::set_visible(img_select_.get(), true);
}

void item::unselect() {
  is_select_ = false;
  kit::set_visible(img_select_.get(), false);
}

void item::on_tap() {
  if (!enable_click_list() || !grid_ || inventory_index_ < 0) return;
  (void)grid_->select(this);
}

bool item::clear() {
  alive_.renew();
  btn_ = kit::clear_btn(btn_);
  pic_ = platform::dispose(pic_);
  txt_lv_ = kit::clear_text(txt_lv_);
  img_select_ = kit::clear_img(img_select_, true);
  return list_item::clear();
}

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS, GAP, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  unselect();
  reset();
  const auto* req = std::any_cast<request>(&in_data);
  if (!req || !req->align_data) return false;
  auto& inventory = rp::info::ring_pet_info_manager::getInstance();
  std::vector<std::shared_ptr<rp::info::ring_pet_info>> held;
  for (int32_t index : inventory.index_vec())
    if (auto info = inventory.get_info_using_inventory_index(index)) held.push_back(std::move(info));
  const bool by_lv = req->align_data->type() == align_btn_equipment::TYPE_REINFORCEMENT_LV;
  const bool ascending = req->align_data->sort() == 0;
  std::stable_sort(held.begin(), held.end(), [by_lv, ascending](const auto& in_a, const auto& in_b) {
    const int32_t a = by_lv ? in_a->reinforcement_lv() : in_a->grade();
    const int32_t b = by_lv ? in_b->reinforcement_lv() : in_b->grade();
    return ascending ? a < b : a > b;
  });
  std::vector<std::any> entries;
  for (const auto& info : held) entries.emplace_back(info->inventory_index());
  while (entries.size() < DEFAULT_ITEM_COUNT) entries.emplace_back(int32_t{-1});
  return fill(in_atlas, entries);
}

bool list::select(item* in_cell) {
  if (!in_cell) return false;
  if (in_cell == selected_) return true;
  if (selected_) selected_->unselect();
  in_cell->select();
  selected_ = in_cell;
  rp::ring_pet_manager::getInstance().dispatch_touch(in_cell->inventory_index(), EQUIP_STATE_LIST);
  return true;
}

bool list::unselect() {
  if (!selected_) return false;
  selected_->unselect();
  selected_ = nullptr;
  return true;
}

item* list::get_cell(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return nullptr;
  for (std::size_t i = 0; i < item_count(); ++i) {
    auto* cell = dynamic_cast<item*>(get_item(static_cast<int>(i)).get());
    if (cell && cell->inventory_index() == in_inventory_index) return cell;
  }
  return nullptr;
}

bool list::clear() {
  selected_ = nullptr;
  return listvh::clear();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::inventory
