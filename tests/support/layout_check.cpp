/*
 * Flattens a display subtree into a list of named boxes in one coordinate space, then judges the
 * boxes by plain rectangle arithmetic. layout_boxes gathers them through collect, and
 * layout_overlaps and layout_outside take the finished list, so every box in it must be in the
 * same space. The boxes keep raw node pointers, which layout_overlaps follows to the parents, so
 * the tree has to outlive the list.
 */
#include "support/layout_check.h"

#include <typeinfo>

#include "platform/display/button.h"
#include "platform/display/display_object.h"
#include "platform/display/display_object_container.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"

namespace vesk::test {

namespace {

// Looks at the node's own flags only; a hidden parent hides its children because collect stops at
// it.
bool shown(const platform::display_object& in_node) { return in_node.visible() && in_node.alpha() > 0.01F; }

std::string name_of(const platform::display_object& in_node) {
  if (const auto* t = dynamic_cast<const platform::text_field*>(&in_node)) return "text \"" + t->text() + "\"";
  if (const auto* b = dynamic_cast<const platform::button*>(&in_node))
    return "button " + (b->up_texture() ? b->up_texture()->name() : std::string("?"));
  return typeid(in_node).name();
}

// in_touchable carries the ancestors' state down: under a container that takes no touch no button
// is listed, while texts still are. A parent is listed before its children.
void collect(const platform::display_object& in_node, const platform::display_object* in_space,
             std::vector<layout_box>& out, bool in_touchable = true) {
  if (!shown(in_node)) return;
  // A button that takes no touch (a badge) is a picture, not a control.
  const bool touchable = in_touchable && in_node.touchable();
  if (const auto* t = dynamic_cast<const platform::text_field*>(&in_node)) {
    auto* field = const_cast<platform::text_field*>(t);
    if (t->text().empty()) return;
    const auto own = field->text_bounds();
    if (own.width <= 0 || own.height <= 0) return;
    // The letters' area, carried into the target space through the field's own bounds.
    const auto whole = t->get_bounds(in_space);
    // Scale from the field's own units to the target space: a box 200 wide drawn 100 wide gives
    // 0.5, so letters at x 20 and 80 wide land 10 from the left edge, 40 wide. A zero-sized box
    // falls back to 1 and avoids the division.
    const float sx = t->box_width() > 0 ? whole.width / t->box_width() : 1;
    const float sy = t->box_height() > 0 ? whole.height / t->box_height() : 1;
    out.push_back({name_of(in_node),
                   {whole.x + own.x * sx, whole.y + own.y * sy, own.width * sx, own.height * sy},
                   &in_node,
                   true});
    return;
  }
  // No return here, unlike for a text: a button that is a container is walked on, so its caption
  // and inner buttons get boxes too.
  if (touchable && dynamic_cast<const platform::button*>(&in_node)) {
    const auto b = in_node.get_bounds(in_space);
    if (b.width > 0 && b.height > 0) out.push_back({name_of(in_node), b, &in_node, false});
  }
  if (const auto* c = dynamic_cast<const platform::display_object_container*>(&in_node))
    for (int i = 0; i < c->num_children(); ++i)
      if (auto child = c->get_child_at(i)) collect(*child, in_space, out, touchable);
}

// Strict: a node is not its own ancestor. A box without a node has no relatives, so it is compared
// with every other box.
bool is_ancestor(const platform::display_object* in_a, const platform::display_object* in_b) {
  if (!in_a || !in_b) return false;
  for (const platform::display_object* p = in_b->parent(); p; p = p->parent())
    if (p == in_a) return true;
  return false;
}

bool inside(const platform::rectangle& in_inner, const platform::rectangle& in_outer, float in_slack) {
  return in_inner.x >= in_outer.x - in_slack && in_inner.y >= in_outer.y - in_slack &&
         in_inner.right() <= in_outer.right() + in_slack && in_inner.bottom() <= in_outer.bottom() + in_slack;
}

}  // namespace

std::vector<layout_box> layout_boxes(const platform::display_object& in_root,
                                     const platform::display_object* in_space) {
  std::vector<layout_box> out;
  collect(in_root, in_space, out);
  return out;
}

std::vector<std::string> layout_overlaps(const std::vector<layout_box>& in_boxes, float in_slack) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < in_boxes.size(); ++i)
    for (std::size_t j = i + 1; j < in_boxes.size(); ++j) {
      const auto& a = in_boxes[i];
      const auto& b = in_boxes[j];
      if (is_ancestor(a.node, b.node) || is_ancestor(b.node, a.node)) continue;
      const auto cut = a.box.intersection(b.box);
      // Both sides of the shared area must exceed the slack: with 1, a strip 40 wide and 1 high is
      // no overlap.
      if (cut.width <= in_slack || cut.height <= in_slack) continue;
      // A caption on its button, or a control on a card that is itself a button.
      if (!b.is_text && inside(a.box, b.box, in_slack)) continue;
      // The outer box must be a control in both checks, so a text lying wholly on another text is
      // still reported.
      if (!a.is_text && inside(b.box, a.box, in_slack)) continue;
      if (a.is_text != b.is_text) {
        const auto& text = a.is_text ? a : b;
        const auto& control = a.is_text ? b : a;
        // A label hung centred under or over its own button (a menu's name across the
        // lower edge of its face).
        const float dx = (text.box.x + text.box.width / 2) - (control.box.x + control.box.width / 2);
        // Centres up to 3 px apart across count as centred (3 gives 9, 4 gives 16 and is
        // reported). The height is not compared.
        if (text.node && control.node && text.node->parent() == control.node->parent() && dx * dx <= 9) continue;
      }
      out.push_back(a.name + " overlaps " + b.name);
    }
  return out;
}

std::vector<std::string> layout_outside(const std::vector<layout_box>& in_boxes, const platform::rectangle& in_frame) {
  std::vector<std::string> out;
  for (const auto& b : in_boxes)
    if (!inside(b.box, in_frame, 1)) out.push_back(b.name + " leaves the frame");
  return out;
}

// Both boxes are taken in in_outer's own space, so the tolerance of 1 is in its units, whatever
// scale it is drawn at.
bool lies_within(const platform::display_object& in_inner, const platform::display_object& in_outer) {
  const auto in = in_inner.get_bounds(&in_outer);
  const auto out = in_outer.get_bounds(&in_outer);
  return in.x >= out.x - 1 && in.y >= out.y - 1 && in.right() <= out.right() + 1 && in.bottom() <= out.bottom() + 1;
}

}  // namespace vesk::test
