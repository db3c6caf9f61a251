/*
 * Shows the skills equipped in one skill set as a row of cells, and lets the player step through
 * the sets. A cell learns what it holds from the skill manager in refresh(), and unequipping goes
 * back to that manager. A completed touch on a filled cell becomes a click event; the row hears
 * it, moves the selection and sends the skill index on through the game manager. The set switch
 * works apart from the row: it writes the current index to the set manager, while a row keeps the
 * set index it was constructed with. Each object needs build() after construction, and a row shows
 * no skills until refresh().
 */
#include "contents/skill/ui/widget/equip_skill_group.h"

#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "contents/skill/ui/widget/skill_ui_util.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic_skill.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::widget {

using kit = ::vesk::ui::util::gpu::util;
using util = skill_ui_util;
using ::vesk::obj::unit::skill_record::skill_enum;
using ::vesk::ui::common::pic::pic_skill;

namespace {
logic::skill_manager& rules() { return logic::skill_manager::getInstance(); }
bool has_passive_slot() { return logic::info::skill_info_manager::getInstance().has_passive_slot(); }
}  // namespace

// --- equip_skill ---

equip_skill::equip_skill(int32_t in_slot, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                         int32_t in_set_index)
    : slot_(in_slot), set_index_(in_set_index), atlas_(in_atlas) {}

// Kept out of the constructor because shared_from_this() needs a shared_ptr that already owns the
// cell. It ends in reset(), so the cell starts empty.
void equip_skill::build() {
  img_slot_ = util::img(this, atlas_, "card/slot", 0, 0, 104, 103);
  pic_ = pic_skill::create(slot_);
  add_child(pic_);
  pic_->set_touchable(true);
  // The callbacks below are held by parts this cell owns; a strong pointer in them would form a
  // cycle and keep the cell alive.
  std::weak_ptr<equip_skill> weak = std::static_pointer_cast<equip_skill>(shared_from_this());
  touch_ = platform::listen(*pic_, platform::display_events::TOUCH,
                            platform::weak_call(weak, [](equip_skill& in_self, const platform::common_event& in_e) {
                              if (kit::is_touch_end(in_e, in_self.pic_.get())) in_self.on_tap();
                            }));
  if (slot_ == ::vesk::obj::unit::skill_record::skill_enum::SLOT_PASSIVE) {
    txt_passive_ = util::txt(this, 0, 106, pic_->width(), 22, 15, 0xFFCC00, "center");
    kit::set_text(txt_passive_.get(), util::text("SKILL_PASSIVE"));
  }
  btn_unequip_ = util::text_btn(this, atlas_, "card/btn_unequip", util::text("UNEQUIP2"),
                                platform::weak_call(weak,
                                                    [](equip_skill& in_self) {
                                                      ::vesk::ui::popups::popups_util::play_click();
                                                      in_self.on_unequip();
                                                    }),
                                2, 130, 100, 36);
  kit::set_visible(btn_unequip_.get(), false);
  reset();
}

// Reads the slot's skill anew from the manager. Both paths return true, so the result does not
// tell a filled cell from an empty one.
bool equip_skill::refresh() {
  const int32_t index = rules().get_equip_index(slot_, set_index_);
  // Done before the early return below, so that a passive cell without a skill is dimmed or
  // restored too.
  if (slot_ == ::vesk::obj::unit::skill_record::skill_enum::SLOT_PASSIVE)
    pic_->set_alpha(has_passive_slot() ? 1.0F : 0.5F);
  // A negative index means nothing is equipped; an index without skill info is treated the same
  // way.
  if (index < 0 || !logic::info::skill_info_manager::getInstance().get_info(index)) return reset();
  skill_index_ = index;
  pic_->set_info(index, false);
  kit::set_visible(btn_unequip_.get(), is_selected_);
  return true;
}

// Empties the cell but leaves is_selected_ alone, so a selected cell that is filled again by
// refresh() shows its unequip button again.
bool equip_skill::reset() {
  skill_index_ = -1;
  if (pic_) pic_->reset();
  kit::set_visible(btn_unequip_.get(), false);
  return true;
}

bool equip_skill::select() {
  if (skill_index_ < 0) return false;
  is_selected_ = true;
  kit::set_visible(btn_unequip_.get(), true);
  return true;
}

bool equip_skill::unselect() {
  is_selected_ = false;
  kit::set_visible(btn_unequip_.get(), false);
  return true;
}

// The missing passive slot is tested before the empty cell; the other way round, a tap on an empty
// locked cell would never open the purchase popup.
void equip_skill::on_tap() {
  if (slot_ == ::vesk::obj::unit::skill_record::skill_enum::SLOT_PASSIVE && !has_passive_slot()) {
    (void)rules().show_passive_slot_buy_popup();
    return;
  }
  if (skill_index_ < 0) return;
  // The payload is a plain equip_skill*, the exact type the row's any_cast asks for; another
  // pointer type would be ignored there.
  dispatch_event_with(EVENT_CLICK, this);
}

// Passes -1 in place of a skill index to clear the slot. Picture and skill_index_ are not touched
// here; they change when refresh() runs.
void equip_skill::on_unequip() {
  if (skill_index_ < 0) return;
  (void)rules().set_equip(slot_, -1, set_index_, true, true, true);
}

// The touch listener goes before the picture it listens on, and the base class is disposed last,
// after the cell's own parts.
void equip_skill::dispose() {
  if (is_disposed()) return;
  touch_.reset();
  img_slot_ = kit::clear_img(img_slot_, false);
  pic_ = kit::clear_sprite(pic_);
  txt_passive_ = kit::clear_text(txt_passive_);
  btn_unequip_ = kit::clear_text_btn(btn_unequip_);
  atlas_.reset();
  display_object_container::dispose();
}

// --- equip_skill_group ---

equip_skill_group::equip_skill_group(const std::shared_ptr<platform::texture_atlas>& in_atlas, int32_t in_set_index)
    : atlas_(in_atlas), set_index_(in_set_index) {}

// Like the cells, the row must already be owned by a shared_ptr. Positions follow ORDER, so
// items_[0] holds slot 3 and items_[1] holds slot 0: an items_ index is not a slot number.
void equip_skill_group::build() {
  std::weak_ptr<equip_skill_group> weak = std::static_pointer_cast<equip_skill_group>(shared_from_this());
  for (std::size_t i = 0; i < ORDER.size(); ++i) {
    auto cell = platform::make_node<equip_skill>(ORDER[i], atlas_, set_index_);
    cell->build();
    // Cells stand 114 apart (110 plus a gap of 4), at x 0, 114, 228 and 342.
    cell->set_x(static_cast<float>(i * (equip_skill::WIDTH + 4)));
    add_child(cell);
    listeners_[i] =
        platform::listen(*cell, equip_skill::EVENT_CLICK,
                         platform::weak_call(weak, [](equip_skill_group& in_self, const platform::common_event& in_e) {
                           // The pointer form of any_cast gives null for a payload of another type
                           // instead of throwing.
                           if (const auto* c = std::any_cast<equip_skill*>(&in_e.object_)) in_self.on_click(*c);
                         }));
    items_[i] = cell;
  }
}

// Keeps at most one cell selected. Tapping the selected cell again skips the unselect but still
// sends the detail event, whose payload is an int32_t.
void equip_skill_group::on_click(equip_skill* in_cell) {
  if (!in_cell) return;
  if (selected_ && selected_ != in_cell) selected_->unselect();
  selected_ = in_cell;
  in_cell->select();
  ::vesk::logic::game::game_manager::getInstance().dispatch_event(
      ::vesk::logic::game::game_enum::EVENT_SHOW_SKILL_DETAIL, std::any(in_cell->skill_index()));
}

bool equip_skill_group::refresh() {
  for (auto& c : items_)
    if (c) c->refresh();
  return true;
}

// Finds the cell by the skill it showed at its last refresh, so a newly equipped skill is not
// found here; use the slot lookup for that. The test for a negative index keeps -1 from matching
// empty cells.
bool equip_skill_group::refresh_item(int32_t in_skill_index) {
  for (auto& c : items_)
    if (c && c->skill_index() == in_skill_index && in_skill_index >= 0) return c->refresh();
  return false;
}

bool equip_skill_group::refresh_item_using_slot(int32_t in_slot) {
  if (in_slot < 0) return false;
  auto* c = get_item_using_slot(in_slot);
  return c && c->refresh();
}

equip_skill* equip_skill_group::get_item_using_slot(int32_t in_slot) const {
  for (const auto& c : items_)
    if (c && c->slot() == in_slot) return c.get();
  return nullptr;
}

// Clears both the cell's own flag and the row's pointer, which have to agree.
bool equip_skill_group::unselect() {
  if (selected_) selected_->unselect();
  selected_ = nullptr;
  return true;
}

// selected_ is a raw pointer into items_, so it is cleared before the cells are released.
void equip_skill_group::dispose() {
  if (is_disposed()) return;
  for (auto& l : listeners_) l.reset();
  selected_ = nullptr;
  for (auto& c : items_) c = kit::clear_sprite(c);
  atlas_.reset();
  display_object_container::dispose();
}

// --- set_change ---

set_change::set_change(const std::shared_ptr<platform::texture_atlas>& in_atlas) : atlas_(in_atlas) {}

// The three parts join without gaps: left button 0 to 36, label 36 to 156, right button 156 to
// 192.
void set_change::build() {
  img_bg_ = util::img(this, atlas_, "card/set_bg", 36, 0, 120, 36);
  txt_ = util::txt(this, 36, 0, 120, 36, 19, 0xFFFFFF, "center");
  std::weak_ptr<set_change> weak = std::static_pointer_cast<set_change>(shared_from_this());
  btn_left_ = util::btn(this, atlas_, "card/btn_left", platform::weak_call(weak, &set_change::on_left), 0, 0, 36, 36);
  btn_right_ =
      util::btn(this, atlas_, "card/btn_right", platform::weak_call(weak, &set_change::on_right), 156, 0, 36, 36);
  set_index_ = logic::set_info::skill_set_info_manager::getInstance().current_set_index();
  // An index outside 0 to 2 is shown as the first set; the manager's own value is not rewritten
  // until a button is pressed.
  if (set_index_ < 0 || set_index_ > MAX_INDEX) set_index_ = 0;
  kit::set_text(txt_.get(),
                ::vesk::logic::lang::lang_manager::fill(util::text("SET_NO"), {std::to_string(set_index_ + 1)}));
}

// From index 0, 0 - 1 is below zero, so it goes to 2, the last set.
void set_change::on_left() { apply(set_index_ - 1 < 0 ? MAX_INDEX : set_index_ - 1); }
// From index 2, 2 + 1 exceeds MAX_INDEX, so it goes back to 0.
void set_change::on_right() { apply(set_index_ + 1 > MAX_INDEX ? 0 : set_index_ + 1); }

// Does no range check: both callers wrap the index first. The label counts from one, so index 2
// reads as set 3.
void set_change::apply(int32_t in_index) {
  set_index_ = in_index;
  logic::set_info::skill_set_info_manager::getInstance().set_current_set_index(in_index);
  kit::set_text(txt_.get(),
                ::vesk::logic::lang::lang_manager::fill(util::text("SET_NO"), {std::to_string(set_index_ + 1)}));
}

void set_change::dispose() {
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_, false);
  txt_ = kit::clear_text(txt_);
  btn_left_ = kit::clear_btn(btn_left_);
  btn_right_ = kit::clear_btn(btn_right_);
  atlas_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::contents::skill::ui::widget
