/*
 * Joins two panes into one popup: a grid that picks an item and a view that shows it and starts
 * the re-roll. init_contents builds both from the same atlas, show stores the reset type, and
 * refresh starts both panes over with it. A touch event from the equipment manager carries the
 * picked inventory index into the view. The view's hide event comes back here and closes the
 * popup.
 */
#include "contents/equipment/ui/reset/equipment_reset.h"

#include <algorithm>
#include <string>

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/reset/select/equipment_select.h"
#include "contents/equipment/ui/reset/view/equipment_view.h"
#include "loading/loading_manager.h"
#include "platform/display/image.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/blood_tear/blood_tear_count.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reset {

namespace {
constexpr double GAP = 10;

// Takes an int as it is, cuts a double towards zero (2.9 gives 2) and parses the leading number of
// a std::string ("2" gives 2). std::stoi throws on text without a number or out of range, and that
// ends in the default, as does an empty or other value.
int32_t to_int(const std::any& in_arg, int32_t in_default) {
  if (const auto* v = std::any_cast<int>(&in_arg)) return *v;
  if (const auto* v = std::any_cast<double>(&in_arg)) return static_cast<int32_t>(*v);
  if (const auto* v = std::any_cast<std::string>(&in_arg)) {
    try {
      return std::stoi(*v);
    } catch (...) {
      return in_default;
    }
  }
  return in_default;
}
}  // namespace

equipment_reset::equipment_reset(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

equipment_reset::~equipment_reset() = default;

void equipment_reset::init() {
  vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("pet_card", "contents/pet_card/");
}

void equipment_reset::init_contents() {
  init_group();
  auto* g = group_.get();
  select_ = select::equipment_select::create(atlas_);
  g->add_child(select_);
  view_ = view::equipment_view::create(atlas_);
  view_->set_x(static_cast<float>(select::equipment_select::WIDTH + GAP));
  g->add_child(view_);
  // The blood tear balance of the pane opens the blood tears' detail.
  if (const auto& balance = view_->blood_tear(); balance && balance->img_bg())
    join_opener(balance->join_name(), balance->img_bg(), ::vesk::ui::common::blood_tear::blood_tear_count::OPENS);
  group_width_ = view_->x() + view::equipment_view::WIDTH;
  group_height_ = std::max(select::equipment_select::HEIGHT, view::equipment_view::HEIGHT);
  // A strong pointer in the listener would let the popup keep itself alive through the view it
  // owns.
  std::weak_ptr<display_object> weak = weak_from_this();
  hide_listener_ = platform::listen(*view_, view::equipment_view::EVENT_HIDE, [weak](const platform::common_event&) {
    auto self = std::static_pointer_cast<equipment_reset>(weak.lock());
    if (self && !self->is_disposed()) self->on_close();
  });
  complete_init();
  select_->init_etc();
}

bool equipment_reset::show(const std::any& in_arg) {
  // An empty argument keeps the type already stored; one that can't be read becomes -1, which
  // refresh refuses.
  if (in_arg.has_value()) reset_type_ = to_int(in_arg, -1);
  if (!popup::show(in_arg)) return false;
  did_click_ = false;
  if (!refresh())
    hide(false);
  else
    (void)add_event();
  return true;
}

// The view gets the index -1, so its chosen item is forgotten and a re-roll needs a new pick.
bool equipment_reset::refresh() {
  if (reset_type_ < 0 || !select_ || !view_) return false;
  (void)select_->set_info(reset_type_);
  (void)view_->set_info(reset_type_, -1);
  return true;
}

bool equipment_reset::add_event() {
  if (!popup::add_event()) return false;
  std::weak_ptr<display_object> weak = weak_from_this();
  touch_listener_ = platform::listen(logic::equipment_manager::getInstance(), logic::equipment_manager::EVENT_TOUCH,
                                     [weak](const platform::common_event& e) {
                                       auto self = std::static_pointer_cast<equipment_reset>(weak.lock());
                                       const auto* touch = e.get<logic::touch_event>();
                                       // An empty slot announces -1; it is dropped here, so the
                                       // view stays on the item picked before.
                                       if (!self || self->is_disposed() || !touch || touch->index < 0 || !self->view_)
                                         return;
                                       (void)self->view_->set_stat(touch->index);
                                     });
  return true;
}

bool equipment_reset::remove_event() {
  touch_listener_.reset();
  return popup::remove_event();
}

void equipment_reset::on_close() {
  // A second close before the next show is ignored; show clears the flag again.
  if (did_click_) return;
  did_click_ = true;
  hide();
}

void equipment_reset::dispose() {
  if (is_disposed()) return;
  // The listeners go first, so no event reaches a pane that is being taken down.
  touch_listener_.reset();
  hide_listener_.reset();
  select_ = platform::dispose(select_);
  view_ = platform::dispose(view_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_RESET, .make = make_window<equipment_reset>, .atlas_file = "pet_card",
                  .atlas_folder = "contents/pet_card/")

}  // namespace vesk::contents::equipment::ui::reset
