/*
 * Shows, places and retires the buff marks of one unit. A mark comes from the active list, else
 * from the pool, else from the factory, and is positioned from its table row and the parent's
 * height. When its fade ends, the mark's own event leads to on_mark_dispose, which moves it from
 * the active list to the pool. A mark is in one of the two at a time, and putting it away hides it
 * but leaves it a child of the list.
 */
#include "obj/buff/ui/buff_list.h"

#include "obj/buff/logic/buff_enum.h"
#include "obj/buff/logic/buff_manager.h"
#include "obj/buff/logic/data/buff_data.h"
#include "obj/buff/ui/buff_factory.h"
#include "obj/buff/ui/buff_pool.h"
#include "obj/buff/ui/item/buff_abstract.h"
#include "obj/buff/ui/item/buff_shield.h"
#include "obj/unit/ui/ui_scene.h"
#include "ui/util/skeleton/util.h"

namespace vesk::obj::buff::ui {

std::shared_ptr<buff_list> buff_list::create() { return platform::make_node<buff_list>(); }

buff_list::buff_list() : factory_(std::make_unique<buff_factory>()), pool_(std::make_unique<buff_pool>()) {
  set_touchable(false);
}

buff_list::~buff_list() = default;

std::shared_ptr<platform::display_object> buff_list::get_mark(int32_t in_type) const { return get_buff(in_type); }

bool buff_list::show_buff(int32_t in_type) {
  if (auto mark = get_buff(in_type)) {
    mark->show("", false);
    return true;
  }
  auto row = logic::buff_manager::getInstance().get_data(in_type);
  // A negative show position means the kind has no mark to draw, so the caller gets false.
  if (!row || row->show_position() < 0) return false;
  if (auto pooled = pool_ ? pool_->pop(in_type) : nullptr) {
    // A reused mark is placed afresh because the parent's height or position may have changed. It
    // needs no add_child or new listener, having kept both from its first use.
    place(*pooled, in_type);
    pooled->show();
    marks_.emplace_back(in_type, pooled);
    return true;
  }
  if (!factory_) return false;
  auto mark = factory_->make(in_type, SKELETON_FOLDER + row->filename(), row->filename());
  place(*mark, in_type);
  // The mark holds this listener itself, so capturing it by shared pointer would keep it alive for
  // good; the raw pointer avoids that cycle. The list is held weakly, so an event after its end
  // does nothing.
  std::weak_ptr<platform::display_object> weak = weak_from_this();
  item::buff_abstract* raw = mark.get();
  mark->hold(platform::listen(*mark, item::buff_abstract::EVENT_DISPOSE, [weak, raw](const platform::common_event&) {
    if (auto self = std::static_pointer_cast<buff_list>(weak.lock())) self->on_mark_dispose(raw);
  }));
  add_child(mark);
  marks_.emplace_back(in_type, mark);
  return true;
}

void buff_list::place(item::buff_abstract& in_mark, int32_t in_type) {
  auto row = logic::buff_manager::getInstance().get_data(in_type);
  // The height comes from the parent, so a list that is not yet attached leaves the mark where it
  // was.
  if (!row || !parent()) return;
  // The overhead layer reports the unit's height; any other parent its drawn height.
  const auto* scene = dynamic_cast<const ::vesk::obj::unit::ui::ui_scene*>(parent());
  const double h_parent = scene ? scene->unit_height() : parent()->height();
  const double w = row->width();
  const double h = row->height();
  double x = -w / 2;
  // Up is negative y. With a unit 100 high and a mark 40 high, the top position gives -140 and the
  // middle one -70. The row's offsets are then subtracted, so positive ones move the mark left and
  // up.
  double y = row->show_position() == logic::buff_enum::SHOW_POS_TOP ? -(h_parent + h) : -(h_parent + h) / 2;
  x -= row->offset_x();
  y -= row->offset_y();
  // Keep the mark out of the top edge of the screen.
  double screen_y = y;
  // Adds the y of the list and of its ancestors to get the height on screen; scaling is not taken
  // into account. A result of 60 lies 40 above the limit, so y grows by 40.
  for (const platform::display_object* p = this; p; p = p->parent()) screen_y += p->y();
  if (screen_y <= TOP_EDGE) y += TOP_EDGE - screen_y;
  in_mark.set_rect_info(x, y, 1, 1);
}

bool buff_list::hide_buff(int32_t in_type) {
  auto mark = get_buff(in_type);
  if (!mark) return false;
  // When no fade can start, the event fires inside this call and the mark leaves the list before
  // it returns.
  mark->hide_ani();
  return true;
}

std::shared_ptr<item::buff_abstract> buff_list::get_buff(int32_t in_type) const {
  if (in_type < 0) return nullptr;
  for (const auto& [type, mark] : marks_)
    if (type == in_type) return mark;
  return nullptr;
}

bool buff_list::hurt_ani(int32_t in_type) {
  // The cast gives null both for a missing mark and for one that is not a shield, so either case
  // returns false.
  auto shield = std::dynamic_pointer_cast<item::buff_shield>(get_buff(in_type));
  return shield && shield->hurt_ani();
}

void buff_list::on_mark_dispose(item::buff_abstract* in_mark) {
  const int32_t type = in_mark->type();
  auto mark = get_buff(type);
  // An event from a mark that is no longer listed, such as one already put away by reset, must not
  // pool it a second time.
  if (!mark || mark.get() != in_mark) return;
  mark->hide();
  // The local pointer keeps the mark alive between leaving the list and entering the pool.
  std::erase_if(marks_, [type](const auto& in_entry) { return in_entry.first == type; });
  if (pool_) pool_->push(mark);
  dispatch_event_with(EVENT_DISPOSE);
}

bool buff_list::reset() {
  if (marks_.empty()) return false;
  // The list is emptied first, so an event raised while the marks are hidden finds nothing to
  // retire. Unlike on_mark_dispose, this does not itself announce the departures.
  auto marks = std::move(marks_);
  marks_.clear();
  for (auto& [type, mark] : marks) {
    mark->hide();
    if (pool_) pool_->push(mark);
  }
  return true;
}

void buff_list::dispose() {
  auto marks = std::move(marks_);
  marks_.clear();
  for (auto& [type, mark] : marks) vesk::ui::util::skeleton::util::clear_deco(mark);
  // With pool and factory gone, show_buff can make no further marks and returns false.
  if (pool_) pool_->dispose();
  pool_.reset();
  factory_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::obj::buff::ui
