/*
 * Fans a single call out to the parts of a big boss. The public methods wrap a part operation in a
 * lambda and hand it to one shared loop, which checks the list and gives the answer. No state is
 * kept between calls, so the caller's vector decides which parts are reached and in what order.
 */
#include "obj/monster_big/ui/util/util_monster_big.h"

#include "obj/monster_big/ui/part/monster_big_obj.h"

namespace vesk::obj::monster_big::ui::util {

namespace {

// The answer tells whether the list had entries, not whether a part was reached: a vector holding
// just one null entry runs nothing and still gives true. The loop walks the caller's own vector,
// so in_fn must not add or remove entries in it.
template <class F>
bool each(const util_monster_big::items* in_items, F in_fn) {
  if (!in_items || in_items->empty()) return false;
  for (const auto& part : *in_items)
    if (part) in_fn(*part);
  return true;
}

}  // namespace

using part = ::vesk::obj::monster_big::ui::part::monster_big_obj;

bool util_monster_big::reset_target(const items* in_items) const {
  return each(in_items, [](part& in_p) { in_p.reset_target(); });
}
bool util_monster_big::start_move(const items* in_items) const {
  return each(in_items, [](part& in_p) { in_p.start_move(); });
}
bool util_monster_big::reset(const items* in_items) const {
  return each(in_items, [](part& in_p) { in_p.reset(); });
}
bool util_monster_big::ani_tint(const items* in_items, unsigned in_color, double in_duration, double in_value,
                                bool in_is_force, bool in_is_restore) const {
  // Capturing by reference is fine because the loop finishes before this method returns. The last
  // argument is fixed to false for the parts.
  return each(in_items,
              [&](part& in_p) { in_p.ani_tint(in_color, in_duration, in_value, in_is_force, in_is_restore, false); });
}
bool util_monster_big::ani_attack_start(const items* in_items) const {
  return each(in_items, [](part& in_p) { in_p.ani_attack_start(); });
}
bool util_monster_big::ani_skill(const items* in_items) const {
  return each(in_items, [](part& in_p) { in_p.ani_skill(); });
}
bool util_monster_big::ani_using_name(const items* in_items, const std::string& in_name) const {
  return each(in_items, [&in_name](part& in_p) { in_p.ani_using_name(in_name); });
}
bool util_monster_big::set_idle(const items* in_items) const {
  return each(in_items, [](part& in_p) { in_p.set_idle(); });
}
bool util_monster_big::show(const items* in_items, bool in_use_tween) const {
  return each(in_items, [in_use_tween](part& in_p) { in_p.show(in_use_tween); });
}
bool util_monster_big::hide(const items* in_items, bool in_use_tween) const {
  return each(in_items, [in_use_tween](part& in_p) { in_p.hide(in_use_tween); });
}
bool util_monster_big::add_pos_x(const items* in_items, double in_dx) const {
  // The shift is relative to each part's own x: parts at 470 and -470 shifted by 10 land at 480
  // and -460. The sum is made in double and then narrowed to float.
  return each(in_items, [in_dx](part& in_p) { in_p.set_x(static_cast<float>(in_p.x() + in_dx)); });
}
bool util_monster_big::move(const items* in_items, double in_dx) const {
  // Tested before the list, so 0 gives false even with parts present, whereas add_pos_x with 0
  // gives true for them.
  if (in_dx == 0) return false;
  return add_pos_x(in_items, in_dx);
}

}  // namespace vesk::obj::monster_big::ui::util
