// Scene-graph semantics: child order, transforms and bounds, hit tests, touch bubbling,
// stage events and disposal while walks and dispatches are running.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/display_events.h"
#include "platform/display/display_object_container.h"
#include "platform/display/display_stage.h"
#include "platform/display/quad.h"
#include "platform/display/touch.h"

using namespace vesk::platform;

namespace {

std::vector<std::string> names(const display_object_container& in_c) {
  std::vector<std::string> out;
  for (auto& c : in_c.children()) out.push_back(c->name());
  return out;
}

std::shared_ptr<quad> named_quad(const std::string& in_name, float in_w = 10, float in_h = 10) {
  auto q = quad::create(in_w, in_h);
  q->set_name(in_name);
  return q;
}

void expect_rect(const rectangle& in_r, float in_x, float in_y, float in_w, float in_h) {
  EXPECT_NEAR(in_r.x, in_x, 1e-3);
  EXPECT_NEAR(in_r.y, in_y, 1e-3);
  EXPECT_NEAR(in_r.width, in_w, 1e-3);
  EXPECT_NEAR(in_r.height, in_h, 1e-3);
}

class tree_test : public ::testing::Test {
 protected:
  void TearDown() override { display_object::collect_disposed(); }
};

TEST_F(tree_test, children_keep_order_through_insert_move_and_reparent) {
  auto c = sprite::create();
  c->add_child(named_quad("a"));
  c->add_child(named_quad("b"));
  c->add_child_at(named_quad("first"), 0);
  c->add_child_at(named_quad("last"), 99);  // clamped to the end
  EXPECT_EQ(names(*c), (std::vector<std::string>{"first", "a", "b", "last"}));

  // Re-adding a child moves it instead of duplicating it.
  c->add_child(c->get_child_by_name("a"));
  EXPECT_EQ(names(*c), (std::vector<std::string>{"first", "b", "last", "a"}));

  // Reparenting keeps the node intact, listeners included.
  auto other = sprite::create();
  auto b = c->get_child_by_name("b");
  int heard = 0;
  b->hold(vesk::platform::listen(*b, "ping", [&](const common_event&) { ++heard; }));
  other->add_child(b);
  EXPECT_EQ(names(*c), (std::vector<std::string>{"first", "last", "a"}));
  EXPECT_EQ(b->parent(), other.get());
  b->dispatch_event_with("ping");
  EXPECT_EQ(heard, 1);

  // remove_child without dispose hands the node back usable.
  auto removed = other->remove_child(b.get());
  ASSERT_EQ(removed, b);
  EXPECT_FALSE(b->is_disposed());
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(other->remove_child(b.get()), nullptr);
}

TEST_F(tree_test, refuses_cycles_and_disposed_children) {
  auto a = sprite::create();
  auto b = sprite::create();
  a->add_child(b);
  b->add_child(a);  // would make a loop
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->num_children(), 0);
  a->add_child(a);
  EXPECT_EQ(a->num_children(), 1);

  auto q = quad::create(1, 1);
  q->dispose();
  a->add_child(q);
  EXPECT_EQ(a->num_children(), 1);
}

TEST_F(tree_test, bounds_follow_pivot_scale_rotation_and_mirroring) {
  auto root = sprite::create();
  auto holder = sprite::create();
  root->add_child(holder);
  holder->set_position(100, 50);
  holder->set_scale(2);
  auto q = quad::create(20, 10);
  holder->add_child(q);
  q->set_position(5, 5);
  q->set_pivot(10, 5);

  expect_rect(q->get_bounds(q.get()), 0, 0, 20, 10);
  expect_rect(q->get_bounds(holder.get()), -5, 0, 20, 10);
  expect_rect(q->get_bounds(root.get()), 90, 50, 40, 20);
  expect_rect(q->get_bounds(nullptr), 90, 50, 40, 20);

  q->set_rotation(static_cast<float>(std::numbers::pi / 2));
  expect_rect(q->get_bounds(holder.get()), 0, -5, 10, 20);

  q->set_rotation(0);
  q->set_scale_x(-1);  // mirrored around the pivot
  expect_rect(q->get_bounds(holder.get()), -5, 0, 20, 10);
  // Setting the width scales and keeps the mirror.
  q->set_width(40);
  EXPECT_FLOAT_EQ(q->scale_x(), -2);
  EXPECT_FLOAT_EQ(q->width(), 40);

  // Bounds in a sibling's space.
  auto sib = sprite::create();
  root->add_child(sib);
  sib->set_position(100, 50);
  rectangle in_sib = q->get_bounds(sib.get());
  expect_rect(in_sib, -30, 0, 80, 20);

  // Container bounds are the union of the children.
  holder->add_child(quad::create(1, 1));
  rectangle hb = holder->get_bounds(root.get());
  EXPECT_NEAR(hb.x, 70, 1e-3);
  EXPECT_NEAR(hb.right(), 150, 1e-3);
}

TEST_F(tree_test, local_and_global_points_round_trip) {
  auto stage = display_stage::create(200, 100);
  auto a = sprite::create();
  stage->add_child(a);
  a->set_position(30, 40);
  a->set_rotation(0.7f);
  a->set_scale_y(-1.5f);
  auto b = quad::create(5, 5);
  a->add_child(b);
  b->set_pivot(2, 3);
  point g = b->local_to_global({4, 1});
  point back = b->global_to_local(g);
  EXPECT_NEAR(back.x, 4, 1e-3);
  EXPECT_NEAR(back.y, 1, 1e-3);
  point origin = a->local_to_global({0, 0});
  EXPECT_NEAR(origin.x, 30, 1e-4);
  EXPECT_NEAR(origin.y, 40, 1e-4);
}

TEST_F(tree_test, hit_test_takes_topmost_and_honours_touchable_visible_and_clip) {
  auto stage = display_stage::create(100, 100);
  auto layer = sprite::create();
  stage->add_child(layer);
  auto below = named_quad("below", 50, 50);
  auto above = named_quad("above", 50, 50);
  above->set_position(25, 25);
  layer->add_child(below);
  layer->add_child(above);

  EXPECT_EQ(stage->hit_test_stage({30, 30}), above.get());
  EXPECT_EQ(stage->hit_test_stage({10, 10}), below.get());
  EXPECT_EQ(stage->hit_test_stage({90, 90}), stage.get());  // empty stage area
  EXPECT_EQ(stage->hit_test_stage({150, 10}), nullptr);     // off the stage

  above->set_visible(false);
  EXPECT_EQ(stage->hit_test_stage({30, 30}), below.get());
  above->set_visible(true);
  above->set_touchable(false);
  EXPECT_EQ(stage->hit_test_stage({30, 30}), below.get());
  above->set_touchable(true);

  layer->set_touchable(false);  // the whole subtree
  EXPECT_EQ(stage->hit_test_stage({30, 30}), stage.get());
  layer->set_touchable(true);

  layer->set_clip_rect(rectangle{0, 0, 20, 20});
  EXPECT_EQ(stage->hit_test_stage({30, 30}), stage.get());
  EXPECT_EQ(stage->hit_test_stage({10, 10}), below.get());
}

TEST_F(tree_test, touch_goes_to_target_then_bubbles_with_logical_positions) {
  auto stage = display_stage::create(200, 200);
  stage->set_layer_scale(2);  // stage pixels are twice the logical ones
  auto outer = sprite::create();
  auto inner = sprite::create();
  auto q = quad::create(50, 50);
  stage->add_child(outer);
  outer->add_child(inner);
  inner->add_child(q);
  inner->set_position(20, 20);

  std::vector<std::string> order;
  std::vector<touch_phase> phases;
  point local{};
  float gx = 0;
  q->hold(vesk::platform::listen(*q, display_events::TOUCH, [&](const common_event& e) {
    order.push_back("quad");
    EXPECT_EQ(e.target_, q.get());
  }));
  inner->hold(vesk::platform::listen(*inner, display_events::TOUCH, [&](const common_event& e) {
    order.push_back("inner");
    EXPECT_EQ(e.target_, q.get());
    EXPECT_EQ(e.current_target_, inner.get());
  }));
  outer->hold(vesk::platform::listen(*outer, display_events::TOUCH, [&](const common_event& e) {
    order.push_back("outer");
    const touch* t = get_touch(e, outer.get());
    if (!t) return;  // a hover that moved elsewhere
    phases.push_back(t->phase);
    local = t->get_location(q.get());
    gx = t->global_x;
  }));

  stage->on_pointer_down(0, 30, 40);
  EXPECT_EQ(order, (std::vector<std::string>{"quad", "inner", "outer"}));
  EXPECT_FLOAT_EQ(gx, 15);  // layer scale divided out
  EXPECT_NEAR(local.x, 10, 1e-4);
  EXPECT_NEAR(local.y, 20, 1e-4);

  // Moving away keeps the touch with the node it began on; release ends it there.
  stage->on_pointer_move(0, 190, 190);
  stage->on_pointer_up(0, 190, 190);
  EXPECT_EQ(phases, (std::vector<touch_phase>{touch_phase::began, touch_phase::moved, touch_phase::ended}));

  // Hover: the node the mouse leaves hears a touch that is no longer its own.
  phases.clear();
  int outside_hover = 0;
  q->hold(vesk::platform::listen(*q, display_events::TOUCH, [&](const common_event& e) {
    if (!get_touch(e, q.get())) ++outside_hover;
  }));
  stage->on_pointer_move(0, 30, 40);
  stage->on_pointer_move(0, 190, 190);
  EXPECT_EQ(phases, (std::vector<touch_phase>{touch_phase::hover}));
  EXPECT_EQ(outside_hover, 1);
}

TEST_F(tree_test, disposing_during_dispatch_stops_the_bubble_and_frees_later) {
  auto stage = display_stage::create(100, 100);
  auto parent = sprite::create();
  auto child = quad::create(50, 50);
  stage->add_child(parent);
  parent->add_child(child);
  std::weak_ptr<display_object> weak_child = child;
  int parent_heard = 0;
  bool second_listener_ran = false;
  child->hold(vesk::platform::listen(*child, display_events::TOUCH, [&](const common_event&) { parent->dispose(); }));
  child->hold(
      vesk::platform::listen(*child, display_events::TOUCH, [&](const common_event&) { second_listener_ran = true; }));
  parent->hold(vesk::platform::listen(*parent, display_events::TOUCH, [&](const common_event&) { ++parent_heard; }));
  child.reset();

  stage->on_pointer_down(0, 10, 10);
  EXPECT_EQ(parent_heard, 0);
  EXPECT_FALSE(second_listener_ran);
  EXPECT_TRUE(parent->is_disposed());
  EXPECT_EQ(stage->num_children(), 0);
  // Still alive until the end of the frame, then freed.
  EXPECT_FALSE(weak_child.expired());
  EXPECT_TRUE(weak_child.lock()->is_disposed());
  parent.reset();
  display_object::collect_disposed();
  EXPECT_TRUE(weak_child.expired());

  // Dispose is idempotent and a later pointer release finds nothing.
  stage->on_pointer_up(0, 10, 10);
}

TEST_F(tree_test, frame_broadcast_survives_edits_and_skips_nodes_that_left) {
  auto stage = display_stage::create(100, 100);
  auto a = named_quad("a");
  auto b = named_quad("b");
  auto c = named_quad("c");
  stage->add_child(a);
  stage->add_child(b);
  stage->add_child(c);
  std::vector<std::string> heard;
  double passed = 0;
  a->hold(vesk::platform::listen(*a, display_events::ENTER_FRAME, [&](const common_event& e) {
    heard.push_back("a");
    passed = *e.get<double>();
    b->dispose();                  // b leaves before its turn
    stage->remove_child(c.get());  // c leaves the stage
    stage->add_child(named_quad("new"));
  }));
  b->hold(vesk::platform::listen(*b, display_events::ENTER_FRAME, [&](const common_event&) { heard.push_back("b"); }));
  c->hold(vesk::platform::listen(*c, display_events::ENTER_FRAME, [&](const common_event&) { heard.push_back("c"); }));
  stage->hold(vesk::platform::listen(*stage, display_events::ENTER_FRAME,
                                     [&](const common_event&) { heard.push_back("stage"); }));
  stage->advance_frame(0.25);
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "stage"}));
  EXPECT_DOUBLE_EQ(passed, 0.25);
  EXPECT_EQ(names(*stage), (std::vector<std::string>{"a", "new"}));
}

// The stage keeps its frame listeners between frames; whatever edits the tree, each
// frame reaches them in the order of the tree at the frame's start.
TEST_F(tree_test, frame_event_follows_tree_order_through_edits_between_and_during_frames) {
  auto stage = display_stage::create(100, 100);
  std::vector<std::string> heard;
  std::map<std::string, listener_handle> handles;
  std::function<void()> during_a;
  auto listens = [&](const std::shared_ptr<display_object>& in_node) {
    const std::string name = in_node->name();
    handles[name] = vesk::platform::listen(*in_node, display_events::ENTER_FRAME, [&heard, &during_a, name](auto&) {
      heard.push_back(name);
      if (name == "a" && during_a) std::exchange(during_a, nullptr)();
    });
  };
  auto named_sprite = [](const std::string& in_name) {
    auto s = sprite::create();
    s->set_name(in_name);
    return s;
  };
  auto frame = [&] {
    heard.clear();
    stage->advance_frame(1.0 / 60);
    return heard;
  };
  using order = std::vector<std::string>;

  // stage: a [a1, a2 [a2x]], b, c [c1]; a2 and c do not listen.
  auto a = named_sprite("a"), a2 = named_sprite("a2"), c = named_sprite("c");
  auto a1 = named_quad("a1"), a2x = named_quad("a2x"), b = named_quad("b"), c1 = named_quad("c1");
  a2->add_child(a2x);
  a->add_child(a1);
  a->add_child(a2);
  c->add_child(c1);
  for (auto& n : std::vector<std::shared_ptr<display_object>>{a, a1, a2x, b, c1}) listens(n);
  stage->add_child(a);
  stage->add_child(b);
  stage->add_child(c);
  EXPECT_EQ(frame(), (order{"a", "a1", "a2x", "b", "c1"}));

  // Between frames: a listener in front, b re-parented into a2, a and c swapped, c1 no
  // longer listening, and a subtree arriving with a listener deep inside.
  auto d = named_quad("d"), f = named_quad("f");
  auto e = named_sprite("e");
  listens(d);
  listens(f);
  stage->add_child_at(d, 0);
  a2->add_child_at(b, 0);
  stage->swap_children(a.get(), c.get());
  handles["c1"].reset();
  e->add_child(f);
  c->add_child(e);
  EXPECT_EQ(frame(), (order{"d", "f", "a", "a1", "b", "a2x"}));

  // During a frame (in a's listener): a1 leaves the stage and b is disposed before their
  // turn (skipped), a2x moves to the stage's end (still heard, in its old place), c1
  // listens again and g arrives listening (both from the next frame).
  auto g = named_quad("g");
  during_a = [&] {
    a->remove_child(a1.get());
    b->dispose();
    stage->add_child(a2x);
    listens(c1);
    listens(g);
    stage->add_child(g);
  };
  EXPECT_EQ(frame(), (order{"d", "f", "a", "a2x"}));
  EXPECT_EQ(frame(), (order{"d", "c1", "f", "a", "a2x", "g"}));

  // A disposed branch takes its listeners along; a node that listened while off the
  // stage joins where it is put; moving a listener and dropping one by type reorder.
  c->dispose();
  a2->add_child(a1);
  stage->set_child_index(g.get(), 0);
  d->remove_event_listeners(display_events::ENTER_FRAME);
  EXPECT_EQ(frame(), (order{"g", "a", "a1", "a2x"}));
  // Moves that involve no listener change nothing.
  auto plain = named_quad("plain");
  stage->add_child_at(plain, 0);
  stage->set_child_index(plain.get(), 3);
  stage->swap_children(plain.get(), d.get());
  EXPECT_EQ(frame(), (order{"g", "a", "a1", "a2x"}));
}

TEST_F(tree_test, stage_membership_events_reach_the_whole_subtree) {
  auto stage = display_stage::create(100, 100);
  auto branch = sprite::create();
  auto leaf = quad::create(1, 1);
  branch->add_child(leaf);
  std::vector<std::string> log;
  branch->hold(vesk::platform::listen(*branch, display_events::ADDED_TO_STAGE,
                                      [&](const common_event&) { log.push_back("branch+"); }));
  leaf->hold(vesk::platform::listen(*leaf, display_events::ADDED_TO_STAGE,
                                    [&](const common_event&) { log.push_back("leaf+"); }));
  leaf->hold(vesk::platform::listen(*leaf, display_events::REMOVED_FROM_STAGE, [&](const common_event&) {
    log.push_back("leaf-");
    EXPECT_NE(leaf->stage(), nullptr);  // still attached while it hears it
  }));

  auto off_stage = sprite::create();
  off_stage->add_child(branch);
  EXPECT_TRUE(log.empty());
  stage->add_child(off_stage);
  EXPECT_EQ(log, (std::vector<std::string>{"branch+", "leaf+"}));
  log.clear();
  // Moving inside the stage: leaves and comes back.
  stage->add_child(branch);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf-", "branch+", "leaf+"}));
  log.clear();
  branch->dispose();
  EXPECT_EQ(log, (std::vector<std::string>{"leaf-"}));
  EXPECT_TRUE(leaf->is_disposed());
  branch->dispose();  // twice is harmless
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
