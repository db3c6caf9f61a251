/*
 * Shows the enemies of an act as a row of pictures with their hp. A refresh disposes the old
 * entries and builds new ones; later hp changes find their entry by unit id and rewrite it in
 * place. Grey is set by set_hp but taken off only by set_info, so it stays on a fallen unit's
 * entry until the next refresh.
 */
#include "stages/dungeon_time_attack/game_ui/hud/monster_stat/monster_stat_group.h"

#include <cmath>
#include <sstream>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/services/registry.h"
#include "logic/services/unit_record_service.h"
#include "obj/unit/unit.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::dungeon_time_attack::game_ui::hud::monster_stat {

namespace {

// Whole values with thousands separators; a fraction is kept as it stands.
std::string str_hp(double in_hp) {
  // A whole number equals its own floor: 1500 takes the separator path, while 0.5 goes through the
  // stream and stays "0.5".
  if (std::floor(in_hp) == in_hp) return ui::popups::popups_util::thousands(static_cast<long long>(in_hp));
  std::ostringstream out;
  out << in_hp;
  return out.str();
}

// hp_text returns a reference, so its fallback has to be an object that outlives the call.
const std::string EMPTY;

}  // namespace

std::shared_ptr<monster_stat> monster_stat::create() {
  auto item = platform::make_node<monster_stat>();
  item->build();
  return item;
}

void monster_stat::build() {
  using kit = ui::util::gpu::util;
  pic_ = ui::common::pic::pic::create();
  pic_->set_pic_width(PIC_SIZE);
  pic_->set_position(0, 18);
  add_child(pic_);
  txt_hp_ = kit::init_text(this, 5, 0, 108, 31, 18, 0xFFFFFF,
                           common_lib::font::font_finder::getInstance().noto_medium(), "center", "top");
}

bool monster_stat::set_info(const obj::unit::unit& in_unit) {
  if (!pic_) return false;
  unit_id_ = in_unit.id();
  const std::string path = logic::services::unit_records().get_pic(in_unit.unit_type(), in_unit.index());
  // Without a picture path only the picture is left unset; the id and the hp are still filled in.
  if (!path.empty()) (void)pic_->set_pic_using_url("", path);
  (void)set_hp(in_unit.max_hp());
  (void)pic_->reset_filter();
  // The filter and this flag are cleared after set_hp, which would itself grey the entry of a unit
  // whose maximum hp is below 1.
  is_gray_ = false;
  return true;
}

bool monster_stat::set_hp(double in_hp) {
  if (!txt_hp_) return false;
  ui::util::gpu::util::set_text(txt_hp_.get(), str_hp(in_hp));
  // The limit is 1 rather than 0, so a unit with 0.4 hp is already shown grey.
  if (in_hp < 1 && pic_) {
    (void)pic_->set_gray_filter();
    is_gray_ = true;
  }
  return true;
}

const std::string& monster_stat::hp_text() const { return txt_hp_ ? txt_hp_->text() : EMPTY; }

void monster_stat::dispose() {
  pic_ = platform::dispose(pic_);
  txt_hp_ = platform::dispose(txt_hp_);
  platform::display_object_container::dispose();
}

std::shared_ptr<monster_stat_group> monster_stat_group::create() { return platform::make_node<monster_stat_group>(); }

void monster_stat_group::clear_items() {
  // Clearing the vector alone would only drop its pointers and dispose nothing.
  for (auto& item : items_) item = platform::dispose(item);
  items_.clear();
}

bool monster_stat_group::refresh(const std::vector<std::shared_ptr<obj::unit::unit>>& in_units) {
  clear_items();
  if (in_units.empty()) return false;
  for (const auto& unit : in_units) {
    if (!unit) continue;
    auto item = monster_stat::create();
    // The position follows the entries made so far, not the index in the unit list, so a null unit
    // leaves no gap: for a unit, a null and a unit the entries stand at 0 and 126.
    item->set_position(ITEM_GAP * static_cast<double>(items_.size()), 0);
    (void)item->set_info(*unit);
    add_child(item);
    items_.push_back(item);
  }
  return true;
}

bool monster_stat_group::set_hp(int in_id, double in_hp) {
  for (const auto& item : items_)
    if (item->unit_id() == in_id) return item->set_hp(in_hp);
  return false;
}

void monster_stat_group::dispose() {
  clear_items();
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::dungeon_time_attack::game_ui::hud::monster_stat
