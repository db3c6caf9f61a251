/*
 * Keeps an ordered list of owned children and carries placing, bounds, hit testing, drawing and
 * disposal down to them. Insertions and removals keep three things in step: the list, the child's
 * plain parent pointer and the frame listener counts that run up to the root. Stage events are
 * sent from inside these edits, after a child is linked in and before it is unlinked, so listeners
 * see it attached. Those listeners may change the tree themselves, which is why the code following
 * a removal broadcast checks the state again.
 */
#include "platform/display/display_object_container.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/display_events.h"
#include "platform/display/display_stage.h"
#include "platform/display/render_support.h"

namespace vesk::platform {

namespace {
// Every node of the subtree that listens for in_type, collected before any listener runs.
void collect_listeners(const std::shared_ptr<display_object>& in_node, event_key in_type,
                       std::vector<std::shared_ptr<display_object>>& out) {
  // Parents go before their children and siblings in list order, which becomes the order of
  // delivery.
  if (in_node->has_event_listener(in_type)) out.push_back(in_node);
  if (auto* c = in_node->as_container())
    for (auto& child : c->children()) collect_listeners(child, in_type, out);
}

// Does not bubble, because each listening ancestor within the subtree is collected itself and
// would otherwise hear the event again for every descendant. A node disposed by an earlier
// listener is skipped; one merely moved elsewhere still gets the event.
void broadcast(const std::shared_ptr<display_object>& in_node, event_key in_type) {
  std::vector<std::shared_ptr<display_object>> nodes;
  collect_listeners(in_node, in_type, nodes);
  for (auto& n : nodes)
    if (!n->is_disposed()) n->dispatch_bubbling_event(common_event(in_type), false);
}
}  // namespace

std::shared_ptr<display_object_container> display_object_container::create() {
  return make_node<display_object_container>();
}

display_object_container::~display_object_container() {
  // Children that outlive this node (held elsewhere) must not point back at it.
  for (auto& c : children_) c->parent_ = nullptr;
}

// The index is read before the child leaves its place, so adding a current child again moves it to
// the end: with A, B, C, adding A passes 3, set_child_index clamps that to 2 and the order becomes
// B, C, A.
std::shared_ptr<display_object> display_object_container::add_child(std::shared_ptr<display_object> in_child) {
  return add_child_at(std::move(in_child), num_children());
}

std::shared_ptr<display_object> display_object_container::add_child_at(std::shared_ptr<display_object> in_child,
                                                                       int in_index) {
  // A refused child is handed back too, so the returned pointer does not prove that it was added.
  if (!in_child || in_child.get() == this || in_child->is_disposed() || is_disposed()) return in_child;
  // Adding an ancestor would make a cycle.
  if (auto* c = dynamic_cast<display_object_container*>(in_child.get()); c && c->contains(this)) return in_child;
  if (in_child->parent_ == this) {
    set_child_index(in_child.get(), in_index);
    return in_child;
  }
  if (in_child->parent_) in_child->parent_->remove_child(in_child.get(), false);
  // A removed_from_stage listener may have disposed it or this.
  if (in_child->is_disposed() || is_disposed() || in_child->parent_) return in_child;
  // Clamped only here, since listeners run by the removal above may have changed the length of
  // this list.
  in_index = std::clamp(in_index, 0, num_children());
  children_.insert(children_.begin() + in_index, in_child);
  in_child->parent_ = this;
  // The child's count covers its whole subtree: a child with 2 raises this node and each ancestor
  // by 2.
  if (in_child->frame_listeners_) add_frame_listeners(in_child->frame_listeners_);
  static const event_key added(display_events::ADDED_TO_STAGE);
  // Off stage nothing is sent; the subtree hears the event once an ancestor is added to a stage.
  if (stage()) broadcast(in_child, added);
  return in_child;
}

std::shared_ptr<display_object> display_object_container::remove_child(display_object* in_child, bool in_dispose) {
  int idx = get_child_index(in_child);
  if (idx < 0) return nullptr;
  return remove_child_at(idx, in_dispose);
}

std::shared_ptr<display_object> display_object_container::remove_child_at(int in_index, bool in_dispose) {
  if (in_index < 0 || in_index >= num_children()) return nullptr;
  // This copy keeps the child alive through the listeners and the erase, even when the list was
  // its last owner.
  std::shared_ptr<display_object> child = children_[in_index];
  static const event_key removed(display_events::REMOVED_FROM_STAGE);
  if (stage()) broadcast(child, removed);
  // Listeners may have moved children around; remove by identity.
  auto it = std::find(children_.begin(), children_.end(), child);
  // When a listener has already taken the child out, that nested call also lowered the counts;
  // doing it twice would corrupt them.
  if (it != children_.end()) {
    children_.erase(it);
    child->parent_ = nullptr;
    if (child->frame_listeners_) add_frame_listeners(-child->frame_listeners_);
  }
  if (in_dispose) child->dispose();
  return child;
}

void display_object_container::remove_children(bool in_dispose) {
  while (!children_.empty()) remove_child_at(num_children() - 1, in_dispose);
}

// in_index is the position after the child has been taken out: in A, B, C, D, moving A to 2 gives
// B, C, A, D.
void display_object_container::set_child_index(display_object* in_child, int in_index) {
  int old = get_child_index(in_child);
  if (old < 0) return;
  auto keep = children_[old];
  children_.erase(children_.begin() + old);
  in_index = std::clamp(in_index, 0, num_children());
  children_.insert(children_.begin() + in_index, keep);
  // A move leaves the counts alone and can only change the order of the frame listeners.
  if (keep->frame_listeners_ && in_index != old) frame_listeners_moved();
}

void display_object_container::swap_children(display_object* in_a, display_object* in_b) {
  int a = get_child_index(in_a), b = get_child_index(in_b);
  if (a < 0 || b < 0) return;
  std::swap(children_[a], children_[b]);
  if (a != b && (children_[a]->frame_listeners_ || children_[b]->frame_listeners_)) frame_listeners_moved();
}

// Negative indexes count from the end: with 3 children, -1 gives the last one and -4 gives null.
std::shared_ptr<display_object> display_object_container::get_child_at(int in_index) const {
  if (in_index < 0) in_index += num_children();
  if (in_index < 0 || in_index >= num_children()) return nullptr;
  return children_[in_index];
}

std::shared_ptr<display_object> display_object_container::get_child_by_name(const std::string& in_name) const {
  for (auto& c : children_)
    if (c->name() == in_name) return c;
  return nullptr;
}

int display_object_container::get_child_index(const display_object* in_child) const {
  for (int i = 0; i < num_children(); ++i)
    if (children_[i].get() == in_child) return i;
  return -1;
}

bool display_object_container::contains(const display_object* in_node) const {
  for (const display_object* n = in_node; n; n = n->parent())
    if (n == this) return true;
  return false;
}

rectangle display_object_container::get_bounds(const display_object* in_target_space) const {
  if (children_.empty()) {
    // An empty container is a point at its origin.
    point p = get_transformation_matrix(in_target_space).apply({0, 0});
    return {p.x, p.y, 0, 0};
  }
  float l = std::numeric_limits<float>::max(), t = l, r = -l, b = -l;
  for (auto& c : children_) {
    // Hidden children count too, and an empty child container still stretches the result to its
    // origin.
    rectangle cb = c->get_bounds(in_target_space);
    l = std::min(l, cb.x);
    t = std::min(t, cb.y);
    r = std::max(r, cb.right());
    b = std::max(b, cb.bottom());
  }
  rectangle out{l, t, r - l, b - t};
  if (clip_rect_) {
    // The mask cuts the bounds too.
    matrix2d m = get_transformation_matrix(in_target_space);
    const rectangle& cr = *clip_rect_;
    // All four corners are needed because the matrix may rotate: a 10x20 clip at the origin,
    // turned a quarter, spans x from -20 to 0 and y from 0 to 10.
    point pts[4] = {m.apply({cr.x, cr.y}), m.apply({cr.right(), cr.y}), m.apply({cr.x, cr.bottom()}),
                    m.apply({cr.right(), cr.bottom()})};
    float cl = pts[0].x, ct = pts[0].y, crr = pts[0].x, cbb = pts[0].y;
    for (auto& p : pts) {
      cl = std::min(cl, p.x);
      ct = std::min(ct, p.y);
      crr = std::max(crr, p.x);
      cbb = std::max(cbb, p.y);
    }
    out = out.intersection({cl, ct, crr - cl, cbb - ct});
  }
  return out;
}

// The container never returns itself: a point inside it that hits no child gives null. The last
// child is asked first because it is drawn on top.
display_object* display_object_container::hit_test(point in_local) {
  if (!visible() || !touchable()) return nullptr;
  if (clip_rect_ && !clip_rect_->contains(in_local)) return nullptr;
  for (int i = num_children() - 1; i >= 0; --i) {
    display_object* c = children_[i].get();
    if (!c->visible() || !c->touchable()) continue;
    // Brings the point into the child's space: for a child at x 100 with scale 2, 110 becomes 5.
    point p = c->transformation_matrix().inverted().apply(in_local);
    if (display_object* hit = c->hit_test(p)) return hit;
  }
  return nullptr;
}

void display_object_container::render(render_support& in_support) {
  if (clip_rect_) {
    in_support.push_clip(*clip_rect_);
    if (in_support.clipped_out()) {
      // The clip was pushed even though nothing shows, so it must be popped before leaving.
      in_support.pop_clip();
      return;
    }
  }
  // Drawing sends no events, so the list cannot change during this loop.
  for (auto& c : children_) {
    if (!c->visible() || c->is_disposed()) continue;
    // A refused node is not popped; pop_node pairs only with a push that returned true.
    if (!in_support.push_node(*c)) continue;
    c->render(in_support);
    in_support.pop_node();
  }
  if (clip_rect_) in_support.pop_clip();
}

void display_object_container::dispose() {
  if (is_disposed()) return;
  // Runs before the children are let go, so the removal broadcast still reaches the whole subtree.
  display_object::dispose();
  std::vector<std::shared_ptr<display_object>> kids;
  kids.swap(children_);
  int frame_listeners = 0;
  for (auto& k : kids) frame_listeners += k->frame_listeners_;
  if (frame_listeners) add_frame_listeners(-frame_listeners);
  for (auto& k : kids) {
    // Cleared before the child's dispose, so that dropping its frame listeners cannot lower this
    // node's count a second time.
    k->parent_ = nullptr;
    k->dispose();
  }
}

}  // namespace vesk::platform
