/*
 * Lets the player pick one of a doll's abilities from a list. Showing stores the type, opens the
 * base window and starts the shared countdown, whose refresh fills the rows from the doll's table
 * entry and marks the ability in its record. A tap goes from the list through a weak callback to
 * on_row_click, which changes the record first and moves the check mark only if that succeeded.
 * The list remembers the doll type it was filled for, and the tap uses that.
 */
#include "contents/buff_doll/ui/buff_doll_select/buff_doll_select.h"

#include <vector>

#include "contents/buff_doll/logic/buff_doll_data_manager.h"
#include "contents/buff_doll/logic/buff_doll_enum.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "platform/display/text_field.h"
#include "ui/common/ability_list/ability_item.h"
#include "ui/common/ability_list/ability_list.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::buff_doll::ui::buff_doll_select {

namespace {
constexpr double WIDTH = 640;
constexpr double HEIGHT = 420;

logic::buff_doll_info_manager& store() { return logic::buff_doll_info_manager::getInstance(); }
}  // namespace

buff_doll_select::buff_doll_select(int in_type, bool in_is_auto_remove)
    : buff_doll_popup(in_type, in_is_auto_remove, "buff_doll_select", "contents/buff_doll_select/", WIDTH, HEIGHT) {}

buff_doll_select::~buff_doll_select() = default;

void buff_doll_select::init_contents() {
  init_frame(true, 30, 80);
  init_time_text(30, 250, 160);
  // The window owns the list and the list holds this callback, so a strong pointer here would form
  // a cycle that keeps both alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  ability_list_ = ability_list::create(atlas_, [weak](ability_item& in_item) {
    auto self = std::static_pointer_cast<buff_doll_select>(weak.lock());
    if (self && !self->is_disposed()) self->on_row_click(in_item);
  });
  // Clears the left column: the time label starts at 30 and is 160 wide, so it ends at 190, 10
  // before the list.
  ability_list_->set_x(200);
  ability_list_->set_y(80);
  group_->add_child(ability_list_);
  // Comes last, when the frame, the time label and the list that refresh writes to all exist.
  complete_init();
}

bool buff_doll_select::show(const std::any& in_arg) {
  // Stored before the base show, so the type survives even when that returns false and a later
  // show comes without an argument.
  keep_type(in_arg);
  if (!popup::show(in_arg)) return false;
  return show_countdown();
}

bool buff_doll_select::refresh() {
  // refresh_frame has already found the table entry for this type, which is why the table pointer
  // below is used without a null check. A doll without a record fails the refresh, and
  // show_countdown then hides the window.
  if (!is_built() || !refresh_frame()) return false;
  const auto* table = logic::buff_doll_data_manager::getInstance().get_item(buff_doll_type_);
  const auto* item = store().get_item(buff_doll_type_);
  if (!item) return false;
  set_remain_time(item->remain_sec());
  // Each row tells what the player would get: the period's ratio at the range's top values.
  const auto& abilities = vesk::logic::ability::ability_manager::getInstance();
  std::vector<ability_list::row> rows;
  for (const auto& range : table->ability_vec()) {
    const vesk::logic::ability::ability_stat_data got(range.index(), logic::buff_doll_enum::BUFF_RATIO_USING_PERIOD,
                                                      range.probability_max(), range.cooltime_max(),
                                                      range.duration_max());
    rows.emplace_back(range.index(), abilities.str_ability_using_data(&got));
  }
  (void)ability_list_->set_info(buff_doll_type_, rows, item->ability_index());
  return true;
}

void buff_doll_select::on_row_click(ability_item& in_item) {
  const int32_t type = ability_list_->owner();
  // Checked again at each tap, because the period's or the doll's record may have gone since the
  // rows were built.
  if (type < 0 || !store().get_item(logic::buff_doll_enum::TYPE_PERIOD) || !store().get_item(type)) return;
  // A refused change leaves the check mark on the old row, so the list keeps matching the record.
  if (!store().change_ability(type, in_item.ability_index())) return;
  ability_list_->select(&in_item);
}

void buff_doll_select::dispose() {
  if (is_disposed()) return;
  // The list may be null if the window is disposed before its contents were built.
  if (ability_list_) ability_list_->dispose();
  ability_list_.reset();
  buff_doll_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_BUFF_DOLL_SELECT, .make = make_window<buff_doll_select>, .layer = 5,
                  .atlas_file = "buff_doll_select", .atlas_folder = "contents/buff_doll_select/")

}  // namespace vesk::contents::buff_doll::ui::buff_doll_select
