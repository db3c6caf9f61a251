/*
 * Runs the show and hide cycle shared by typed parts, with a flag that lets event registration
 * change state once per switch.
 */
#include "ui/common/part_abstract.h"

namespace vesk::ui::common {

part_abstract::part_abstract(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
    : atlas_(std::move(in_atlas)), type_(in_type) {}

bool part_abstract::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  return true;
}

bool part_abstract::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  return true;
}

void part_abstract::show() {
  set_visible(true);
  add_event();
  // The flag falls after refresh returns, so an override can still read is_first_ as true during
  // the first fill.
  if (is_first_) {
    refresh();
    is_first_ = false;
  }
}

void part_abstract::hide() {
  remove_event();
  set_visible(false);
}

void part_abstract::dispose() {
  if (is_disposed()) return;
  remove_event();
  atlas_.reset();  // borrowed: the window disposes it
  type_ = -1;
  is_first_ = false;
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::common
