/*
 * Builds the row of ingredient needs and keeps it in step with the player's stock. The group makes
 * its slots once; each set_info empties them and refills them from the left, reading owned counts
 * from the ingredient service. A tapped slot passes its type up to the enclosing reinforcement
 * window and then opens the window's join, which reads that type back. The frame and count
 * builders are static because the shared slot base calls them too.
 */
#include "contents/equipment/ui/reinforcement/ingredient/ingredient_group.h"

#include <string>

#include "common_lib/image/image_manager.h"
#include "contents/equipment/ui/reinforcement/reinforcement_popup.h"
#include "logic/services/ingredient_service.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reinforcement::ingredient {

namespace {

using kit = ::vesk::ui::util::gpu::util;

// The common atlas's icon of an ingredient type; none outside 0 to 3.
std::shared_ptr<platform::texture> icon_of(int32_t in_type) {
  static constexpr const char* NAMES[] = {"ingredient/stone", "ingredient/tear", "ingredient/cube",
                                          "ingredient/red_stone"};
  // Keeps the index inside NAMES; a null result makes show_need leave the slot's present picture.
  if (in_type < 0 || in_type > 3) return nullptr;
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, NAMES[in_type]);
}

}  // namespace

std::shared_ptr<platform::image> ingredient_item::init_slot_frame(platform::display_object_container* in_parent,
                                                                  double in_size) {
  auto slot = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, "ingredient/slot");
  // Without the atlas frame a solid square stands in, so the slot still has something to receive
  // touches.
  if (!slot) slot = kit::solid_texture(static_cast<int>(in_size), static_cast<int>(in_size), 0x3A3F52);
  auto frame = kit::init_img_using_texture(in_parent, slot);
  frame->set_width(static_cast<float>(in_size));
  frame->set_height(static_cast<float>(in_size));
  frame->set_touchable(true);
  return frame;
}

std::shared_ptr<platform::text_field> ingredient_item::init_count(platform::display_object_container* in_parent,
                                                                  double in_size, double in_y) {
  // The field is 4 narrower than the slot, so right-aligned digits end short of the edge: at 66 in
  // a slot of 70.
  auto count = kit::init_text(in_parent, 0, in_y, in_size - 4, 22, 16, 0xFFFFFF,
                              ::vesk::ui::popups::popups_util::font(), "right", "center");
  count->set_touchable(false);
  count->set_outline(2, 0x000000);
  count->set_visible(false);
  return count;
}

std::shared_ptr<ingredient_item> ingredient_item::create() {
  auto item = platform::make_node<ingredient_item>();
  // The background takes the slot's touches; the icon and count above it never do.
  auto first = icon_of(0);
  // An icon texture is needed even though the icon starts hidden, hence the grey square when the
  // atlas has none. The count starts at 70 - 24 = 46 and, being 22 high, ends at 68.
  item->build_slot(SIZE, first ? first : kit::solid_texture(54, 54, 0x808080), 8, 4, SIZE - 24);
  // A touch shows the ingredient's description through the window's join.
  ::vesk::ui::popup::gpu::declare_join(*item, reinforcement_popup::INGREDIENT_JOIN);
  return item;
}

bool ingredient_item::set_info(int32_t in_type, int32_t in_have, int32_t in_need) {
  // Returns before type_ is written, so a refused need leaves the former type in place.
  if (in_need < 1) return false;
  type_ = in_type;
  show_need(icon_of(in_type), SIZE - 16, in_have, in_need);
  return true;
}

void ingredient_item::on_touch(const platform::common_event& in_event) {
  if (type_ < 0 || !kit::is_touch_end(in_event, this)) return;
  // The window's join shows the description of the ingredient it says was tapped.
  for (auto* node = parent(); node; node = node->parent()) {
    // The type must reach the window before open_joined runs, because the join's argument and its
    // condition are both read from the window.
    if (auto* window = dynamic_cast<reinforcement_popup*>(node)) {
      window->set_tapped_ingredient(type_);
      break;
    }
  }
  (void)::vesk::ui::popup::gpu::open_joined(*this, reinforcement_popup::INGREDIENT_JOIN);
}

void ingredient_item::dispose() {
  if (is_disposed()) return;
  type_ = -1;
  need_slot::dispose();
}

std::shared_ptr<ingredient_group> ingredient_group::create(int in_size) {
  auto group = platform::make_node<ingredient_group>();
  for (int i = 0; i < in_size; ++i) {
    auto item = ingredient_item::create();
    // Slots step by 70 + 16 = 86, so three stand at 0, 86 and 172.
    item->set_x(static_cast<float>(i * (ingredient_item::SIZE + GAP)));
    group->add_child(item);
    group->items_.push_back(item);
  }
  return group;
}

double ingredient_group::row_width() const {
  if (items_.empty()) return 0;
  // The last slot has no gap after it: three slots give 3 * 86 - 16 = 242.
  return static_cast<double>(items_.size()) * (ingredient_item::SIZE + GAP) - GAP;
}

bool ingredient_group::set_info(const std::vector<logic::blacksmith::type_count_data>& in_needs) {
  // Resetting comes before the empty check, so passing an empty list is the way to clear the row.
  for (const auto& item : items_) (void)item->reset();
  if (items_.empty() || in_needs.empty()) return false;
  auto& stock = ::vesk::logic::services::ingredients();
  std::size_t cursor = 0;
  for (const auto& need : in_needs) {
    if (cursor >= items_.size()) break;
    const auto type = static_cast<int32_t>(need.type);
    (void)items_[cursor]->set_info(type, stock.get_count(type), static_cast<int32_t>(need.count));
    // The cursor moves on even when set_info refused the need: counts 5, 0, 3 fill the first and
    // third slots and leave the second empty.
    ++cursor;
  }
  return true;
}

void ingredient_group::dispose() {
  if (is_disposed()) return;
  for (auto& item : items_) item = kit::clear_sprite(item);
  items_.clear();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::reinforcement::ingredient
