/*
 * Shows the items worn in one loadout and turns presses on them into item announcements. Data runs
 * downwards: the group's refresh has each slot look up the inventory index of its part and redraw
 * itself. Presses run upwards: a touch on the picture becomes the slot's click event, which the
 * group answers by selecting, announcing again or taking off. The slot's inventory index ties the
 * two paths together, with -1 meaning that there is nothing to announce. Both classes are built in
 * a second step after construction, because build calls shared_from_this and that needs a node
 * already held by a shared_ptr.
 */
#include "contents/equipment/ui/hero/card/equipment_group.h"

#include <string>

#include "common_lib/image/image_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::hero::card {

namespace {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::common_lib::image::image_manager;
using ::vesk::contents::equipment::logic::equipment_manager;

// The common atlas's icon of an equipment type (0 weapon, 1 shield, 2 ring, 3 armour).
const char* type_icon(int32_t in_type) {
  // These are type numbers, not slot numbers: slot 2 holds armour, while type 2 is a ring. Any
  // value outside 0 to 2 gets the armour icon.
  switch (in_type) {
    case 0:
      return "equipment/type/weapon";
    case 1:
      return "equipment/type/shield";
    case 2:
      return "equipment/type/ring";
    default:
      return "equipment/type/armor";
  }
}

// The wearer handed to toggle_equip. The hero card window passes the same pair to its item detail,
// so the two places have to agree.
constexpr int32_t HERO_UNIT_TYPE = 0;
constexpr int32_t HERO_UNIT_INDEX = 9999;

}  // namespace

// The part is stored before build runs, since build picks the type icon from it.
std::shared_ptr<equipment_item> equipment_item::create(int32_t in_part,
                                                       const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                       const std::string& in_check_texture) {
  auto made = platform::make_node<equipment_item>();
  made->part_ = in_part;
  made->build(in_atlas, in_check_texture);
  return made;
}

void equipment_item::build(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                           const std::string& in_check_texture) {
  pic_ = ::vesk::ui::common::pic::pic_equipment_with_bg::create();
  add_child(pic_);
  // The part must be converted to a type first, because both rings share one icon and the two
  // numberings differ.
  auto icon = image_manager::getInstance().get_texture_from_atlas(
      image_manager::TEXTURE_ATLAS_COMMON, type_icon(equipment_manager::convert_part_to_type(part_)));
  // A plain 40x40 square stands in for a missing icon, so the centring below always has a size to
  // work with: (89 - 40) / 2 = 24.5 across and (102 - 40) / 2 = 31 down.
  if (!icon) icon = kit::solid_texture(40, 40, 0x555A6E);
  img_type_ = kit::init_img_using_texture(this, icon, (WIDTH - icon->width()) / 2, (HEIGHT - icon->height()) / 2);
  // The listener sits on the picture alone, so the icon, the level text and the check mark are
  // untouchable and leave the touch to it.
  img_type_->set_touchable(false);
  // Covers y 72 to 98, which ends 4 above the slot's lower edge.
  txt_reinforcement_ = kit::init_text(this, 0, HEIGHT - 30, WIDTH, 26, 18, 0xFFFFFF,
                                      ::vesk::ui::popups::popups_util::font(), "center", "center");
  txt_reinforcement_->set_touchable(false);
  // Without a texture name no check mark is made and img_check_ stays null, which is why it is
  // tested before use.
  if (!in_check_texture.empty()) {
    img_check_ = kit::init_img(this, in_atlas, in_check_texture, WIDTH - 30, 0);
    if (img_check_) {
      img_check_->set_touchable(false);
      img_check_->set_visible(false);
    }
  }
  // The slot owns the listener handle, so a strong pointer in the callback would keep the slot
  // alive through itself.
  std::weak_ptr<equipment_item> weak = std::static_pointer_cast<equipment_item>(shared_from_this());
  auto* target = pic_.get();
  touch_ =
      platform::listen(*pic_, platform::display_events::TOUCH,
                       platform::weak_call(weak, [target](equipment_item& in_self, const platform::common_event& e) {
                         if (kit::is_touch_end(e, target)) in_self.on_touch();
                       }));
  (void)empty();
}

// Puts the slot back to its bare look and forgets the item. Returns true so that refresh can pass
// it on: an unfilled slot is a normal result, not a failure.
bool equipment_item::empty() {
  inventory_index_ = -1;
  if (pic_) {
    (void)pic_->pic_item()->reset();
    pic_->pic_grade()->hide();
    (void)pic_->pic_symbol()->reset();
  }
  if (img_type_) img_type_->set_visible(true);
  if (txt_reinforcement_) txt_reinforcement_->set_visible(false);
  return true;
}

// Ends in one of three ways: nothing worn empties the slot and succeeds, an item lacking data
// empties it and fails, and anything else is drawn and succeeds.
bool equipment_item::refresh(int32_t in_set_index) {
  if (is_disposed()) return false;
  const int32_t index =
      logic::set_info::equipment_set_info_manager::getInstance().get_inventory_index(in_set_index, part_);
  // A negative index means nothing is worn and is not looked up. An index with no info behind it
  // ends the same way, as an empty slot.
  const auto item =
      index < 0 ? nullptr : logic::info::equipment_info_manager::getInstance().get_info_using_inventory_index(index);
  if (!item) return empty();
  if (!item->data() || !item->base_data()) {
    (void)empty();
    // The slot was emptied first, so a press now gives the empty-slot notice instead of announcing
    // an item that is not drawn.
    return false;
  }
  // Stored only once the item is known to be drawable, because on_touch and the group take a
  // non-negative index as a filled slot.
  inventory_index_ = index;
  img_type_->set_visible(false);
  (void)pic_->set_info(item->equipment_index(), item->base_index(), item->grade());
  const int32_t lv = item->reinforcement_lv();
  // Level 0 shows no text; level 1 is the first to show one.
  txt_reinforcement_->set_visible(lv >= 1);
  if (lv >= 1)
    kit::set_text(txt_reinforcement_.get(), ::vesk::obj::unit::stat::stat_manager::getInstance().str_reinforcement(lv));
  return true;
}

bool equipment_item::select() { return true; }

bool equipment_item::unselect() {
  if (img_check_) img_check_->set_visible(false);
  return true;
}

void equipment_item::on_touch() {
  if (is_disposed()) return;
  if (inventory_index_ < 0) {
    // An empty slot says how it is filled.
    (void)::vesk::logic::services::popups().show_notice(
        ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("EQUIPMENT_SLOT_EMPTY_TAP"));
    return;
  }
  // The event carries a raw pointer to the slot, which owns nothing. The group ignores it and uses
  // the pointer its own listener captured.
  dispatch_event(platform::common_event(EVENT_CLICK, std::any(this)));
}

void equipment_item::dispose() {
  if (is_disposed()) return;
  // The listener goes before the picture, since its callback holds a raw pointer to that picture.
  touch_ = {};
  pic_ = kit::clear_sprite(pic_);
  img_type_ = kit::clear_img(img_type_);
  txt_reinforcement_ = kit::clear_text(txt_reinforcement_);
  img_check_ = kit::clear_img(img_check_, false);
  part_ = -1;
  inventory_index_ = -1;
  platform::display_object_container::dispose();
}

// The toggle flag and the loadout index are set only here, so a group serves the same loadout for
// its whole life.
std::shared_ptr<equipment_group> equipment_group::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                         const std::string& in_check_texture, bool in_is_toggle,
                                                         int32_t in_set_index) {
  auto made = platform::make_node<equipment_group>();
  made->is_toggle_ = in_is_toggle;
  made->set_index_ = in_set_index;
  made->build(in_atlas, in_check_texture);
  return made;
}

void equipment_group::build(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                            const std::string& in_check_texture) {
  // Armour, weapon and ring stand left of the model; shield and second ring right.
  struct place {
    int32_t part;
    double x;
    double y;
  };
  // The columns start at x 0 and 330 and the rows at y 0, 108 and 216, leaving 6 between slots 102
  // high. The top right place stays free.
  constexpr double RIGHT = 330;
  constexpr double ROW = 108;
  constexpr place PLACES[] = {{2, 0, 0}, {0, 0, ROW}, {1, RIGHT, ROW}, {3, 0, 2 * ROW}, {4, RIGHT, 2 * ROW}};
  std::weak_ptr<equipment_group> weak = std::static_pointer_cast<equipment_group>(shared_from_this());
  // The part number is also the position in items_ and clicks_, so each part must appear once and
  // lie within 0 to 4; at() throws beyond that.
  for (const auto& p : PLACES) {
    auto slot = equipment_item::create(p.part, in_atlas, in_check_texture);
    slot->set_position(p.x, p.y);
    add_child(slot);
    // The captured raw pointer stays valid because items_ owns the slot and dispose drops these
    // listeners before it clears the slots.
    clicks_.at(p.part) = platform::listen(
        *slot, equipment_item::EVENT_CLICK,
        platform::weak_call(weak, [raw = slot.get()](equipment_group& in_self, const platform::common_event&) {
          in_self.on_click(*raw);
        }));
    items_.at(p.part) = std::move(slot);
  }
}

// Goes on after a failing slot, so one item without data does not keep the others from being
// redrawn.
bool equipment_group::refresh() {
  bool ok = true;
  for (const auto& slot : items_)
    if (slot && !slot->refresh(set_index_)) ok = false;
  return ok;
}

bool equipment_group::unselect() {
  if (!select_) return false;
  (void)select_->unselect();
  select_ = nullptr;
  return true;
}

// Example with toggling on and item 12 in the slot: the first press selects the slot and announces
// 12, the second announces 12 again, takes it off and clears the selection, and a later press
// counts as a first one. With toggling off, the slot stays selected and further presses only
// announce.
void equipment_group::on_click(equipment_item& in_item) {
  // Read once, so the calls below name the same item even if a listener refreshes the slot in
  // between.
  const int32_t index = in_item.inventory_index();
  if (index < 0 || is_disposed()) return;
  auto& equipments = equipment_manager::getInstance();
  if (select_ == &in_item) {
    (void)equipments.dispatch_touch(index, 0);
    if (!is_toggle_) return;
    // The slot's item is worn in this loadout, so the toggle takes it off.
    (void)equipments.toggle_equip(index, HERO_UNIT_TYPE, HERO_UNIT_INDEX, set_index_, -1);
    (void)unselect();
    return;
  }
  (void)unselect();
  (void)in_item.select();
  // Set before the announcement, so a listener that asks for selected() already gets the new slot.
  select_ = &in_item;
  (void)equipments.dispatch_touch(index, 0);
}

void equipment_group::dispose() {
  if (is_disposed()) return;
  for (auto& c : clicks_) c = {};
  // A borrowed pointer into items_, so it is cleared before the slots go.
  select_ = nullptr;
  for (auto& slot : items_) slot = kit::clear_sprite(slot);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::hero::card
