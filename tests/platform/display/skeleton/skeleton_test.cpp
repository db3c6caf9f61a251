// Skeleton packages: write, parse, build and play, and the refusal of damaged bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/event_loop.h"
#include "platform/core/trace.h"
#include "platform/display/display_anim_fixture.h"
#include "platform/display/display_object_container.h"
#include "platform/display/placeholder.h"
#include "platform/display/render_support.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/armature_display.h"
#include "platform/display/skeleton/skeleton_factory.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "platform/display/skeleton/skpk_format.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::platform {
namespace {

using display_anim_test::read_fixture;

// root -> body -> arm; the arm slot can show two pictures.
skeleton_package hero_package() {
  skeleton_package p;
  p.atlas_xml = read_fixture("parts.xml");
  std::string png = read_fixture("parts.png");
  p.atlas_png.assign(png.begin(), png.end());
  skeleton_armature_data a;
  a.name = "hero";
  // Fields are name, parent index and transform (x, y, rotation, scale x, scale y) relative to the
  // parent. A parent has to stand before its children, and -1 marks the root. At rest the arm sits
  // at (0,-8) + (4,-4) = (4,-12).
  a.bones = {{"root", -1, {}}, {"body", 0, {0, -8, 0, 1, 1}}, {"arm", 1, {4, -4, 0, 1, 1}}};
  a.slots = {
      {"body_slot", 1, 0, 0xFFFFFFFF, 1, {{"parts/body", {}, 0.5f, 0.5f}}},
      {"arm_slot", 2, 0, 0xFFFFFFFF, 0, {{"parts/arm", {}, 0, 0}, {"parts/arm_alt", {}, 0, 0}}},
  };
  skeleton_animation_data walk;
  walk.name = "walk";
  walk.duration = 1;
  // The first number is a bone index and keys are {time, x, y}. The damage test edits timeline 0
  // by position, so the three-key root timeline must stay first.
  walk.bone_timelines = {
      {0, bone_timeline_kind::translate, {{0, 0, 0}, {0.5f, 10, 0}, {1, 20, 0}}},
      {2, bone_timeline_kind::rotate, {{0, 0, 0}, {1, 90, 0}}},
      {1, bone_timeline_kind::scale, {{0, 1, 1}, {1, 2, 1}}},
  };
  // The first number is a slot index and keys are {time, display index, colour}. The display
  // timeline comes first because the damage test spoils its second key.
  walk.slot_timelines = {
      {1, slot_timeline_kind::display, {{0, 0, 0xFFFFFFFF}, {0.5f, 1, 0xFFFFFFFF}}},
      {0, slot_timeline_kind::color, {{0, 0, 0xFFFFFFFF}, {1, 0, 0xFF000001}}},
  };
  walk.events = {{0, "start"}, {0.5f, "step"}, {1, "end"}};
  skeleton_animation_data idle;
  idle.name = "idle";
  idle.duration = 0.5f;
  // Zero makes the animation loop without completing; walk keeps the default and completes after
  // one pass.
  idle.play_times = 0;
  idle.events = {{0.25f, "blink"}};
  // The order matters: play("") picks the first entry, so walk must stay in front.
  a.animations = {walk, idle};
  p.armatures = {a};
  return p;
}

// Gives each test its own factory with "hero" already parsed from freshly written bytes. The
// placeholder registry, world clock and event loop are shared by the whole process, so they are
// emptied around the tests.
class skeleton_test : public ::testing::Test {
 protected:
  void SetUp() override {
    placeholder::clear();
    skeleton_world_clock::getInstance().clear();
    bytes_ = skpk_format::write(hero_package());
    // A fatal failure here keeps the test body from running, so the tests can rely on "hero" being
    // present.
    ASSERT_TRUE(factory_.parse_data("hero", bytes_));
  }
  void TearDown() override {
    // Some tests install a sink that writes to a vector local to the test body. That vector is
    // gone by now, so the sink goes before the other clean-up can trace anything.
    set_trace_sink(nullptr);
    skeleton_world_clock::getInstance().clear();
    event_loop::getInstance().clear();
    placeholder::clear();
  }
  // Records "name@time" of frame events and "complete:name".
  void record(armature& in_a) {
    in_a.hold(vesk::platform::listen(in_a, armature::EVENT_FRAME, [this, &in_a](const common_event& e) {
      // The time is the playhead after the advance, not the key's own time. to_string gives six
      // decimals and the cut keeps four characters, so 0.25 is logged as "0.25" (cut, not
      // rounded).
      log_.push_back(e.get<armature_frame_event>()->name + "@" + std::to_string(in_a.current_time()).substr(0, 4));
    }));
    in_a.hold(vesk::platform::listen(in_a, armature::EVENT_COMPLETE, [this](const common_event& e) {
      log_.push_back("complete:" + *e.get<std::string>());
    }));
  }
  std::vector<uint8_t> bytes_;
  skeleton_factory factory_;
  std::vector<std::string> log_;
};

TEST_F(skeleton_test, a_written_package_reads_back_equal) {
  std::string error;
  auto back = skpk_format::read(bytes_, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, hero_package());
  EXPECT_TRUE(factory_.has_skeleton_data("hero"));
  ASSERT_TRUE(factory_.has_texture_atlas("hero"));
  // One region for each picture the slots name: parts/body, parts/arm and parts/arm_alt.
  EXPECT_EQ(factory_.get_texture_atlas("hero")->num_regions(), 3);
}

TEST_F(skeleton_test, plays_with_pose_events_and_completion_on_the_world_clock) {
  auto a = factory_.build_armature("hero");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->animation_names(), (std::vector<std::string>{"walk", "idle"}));
  record(*a);
  auto& clock = skeleton_world_clock::getInstance();
  clock.add(a);
  EXPECT_TRUE(a->play("walk"));
  clock.advance_time(0.25);
  // Poses are interpolated linearly between keys. At 0.25 the root is halfway to its key at 0.5,
  // so x = 5; the arm has turned 90 * 0.25 = 22.5 and the body's x scale is 1 + 0.25.
  EXPECT_FLOAT_EQ(a->get_bone("root")->pose.x, 5);
  EXPECT_FLOAT_EQ(a->get_bone("arm")->pose.rotation, 22.5f);
  EXPECT_FLOAT_EQ(a->get_bone("body")->pose.scale_x, 1.25f);
  // The arm's world position follows its parents: root (5,0) + body (0,-8) scaled + arm (4,-4).
  point arm = a->get_bone("arm")->world.apply({0, 0});
  // The body's x scale stretches the arm's offset, 4 * 1.25 = 5, giving x = 10, while y stays -8 -
  // 4 because scale y is 1. The arm's own rotation does not move its origin.
  EXPECT_NEAR(arm.x, 5 + 4 * 1.25f, 1e-4);
  EXPECT_NEAR(arm.y, -12, 1e-4);
  auto first_arm = a->current_texture("arm_slot");
  clock.advance_time(0.25);
  EXPECT_NE(a->current_texture("arm_slot"), first_arm);  // display key at 0.5
  EXPECT_EQ(a->current_texture("arm_slot")->region().y, 8);
  clock.advance_time(0.75);
  EXPECT_FALSE(a->is_playing());
  EXPECT_EQ(a->last_animation_name(), "walk");
  EXPECT_FLOAT_EQ(a->get_bone("root")->pose.x, 20);  // held at the last frame
  EXPECT_EQ(log_, (std::vector<std::string>{"start@0.25", "step@0.50", "end@1.00", "complete:walk"}));
  clock.advance_time(1);
  EXPECT_EQ(log_.size(), 4u);  // nothing more once complete
}

TEST_F(skeleton_test, loops_never_complete_and_names_time_scale_and_stop_behave) {
  auto a = factory_.build_armature("hero");
  record(*a);
  EXPECT_FALSE(a->play("nope"));
  EXPECT_FALSE(a->is_playing());
  EXPECT_TRUE(a->play("idle"));
  // Ten steps of 0.1 cover the 0.5 second loop twice. The key at 0.25 is crossed by the step
  // reaching 0.3, and again at 0.8, which is 0.3 into the second cycle.
  for (int i = 0; i < 10; ++i) a->advance_time(0.1);  // two cycles
  EXPECT_EQ(log_, (std::vector<std::string>{"blink@0.30", "blink@0.30"}));
  EXPECT_TRUE(a->is_playing());
  EXPECT_FALSE(a->play("nope"));  // the current one goes on
  EXPECT_EQ(a->last_animation_name(), "idle");

  log_.clear();
  EXPECT_TRUE(a->play(""));  // the first one
  EXPECT_EQ(a->last_animation_name(), "walk");
  a->set_time_scale(2);
  a->advance_time(0.25);
  // 0.25 of clock time at scale 2 moves the playhead by 0.5. After stop() it stays there whatever
  // time is passed in.
  EXPECT_FLOAT_EQ(a->current_time(), 0.5f);
  a->stop();
  a->advance_time(1);
  EXPECT_FLOAT_EQ(a->current_time(), 0.5f);
  EXPECT_FALSE(a->is_playing());
  a->play("walk");  // from the start again
  EXPECT_EQ(a->current_time(), 0);
  // A single step far past the end still has to report completion last, after the frame events it
  // jumps over.
  a->advance_time(100);
  EXPECT_EQ(log_.back(), "complete:walk");
}

TEST_F(skeleton_test, draws_its_slots_and_hides_a_bone_with_the_bones_below_it) {
  auto a = factory_.build_armature("hero");
  // Renders the armature into a support without a real target and returns the vertices produced.
  // pop_node is called only when push_node accepted the node, which keeps the two balanced.
  auto count = [&] {
    null_render_support support;
    support.begin({});
    if (support.push_node(*a->display())) {
      a->display()->render(support);
      support.pop_node();
    }
    support.end();
    return support.vertex_count();
  };
  // Two visible slots with one four-cornered picture each make 8 vertices.
  EXPECT_EQ(count(), 8);
  auto b = a->bounds();
  // body 8x16 centred on (0,-8) and arm 8x8 from (4,-12).
  EXPECT_FLOAT_EQ(b.x, -4);
  EXPECT_FLOAT_EQ(b.y, -16);
  EXPECT_FLOAT_EQ(b.right(), 12);
  EXPECT_FLOAT_EQ(b.bottom(), 0);
  auto parent = display_object_container::create();
  parent->add_child(a->display());
  a->display()->set_position(100, 50);
  // Measured in the parent's space the display's position counts: 100 + (-4) = 96.
  EXPECT_FLOAT_EQ(a->display()->get_bounds(parent.get()).x, 96);

  EXPECT_TRUE(a->set_bone_visible("body", false));  // the arm hangs below the body
  EXPECT_EQ(count(), 0);
  EXPECT_TRUE(a->set_bone_visible("body", true));
  EXPECT_TRUE(a->set_bone_visible("arm", false));
  // Only the body's four vertices remain; hiding a child leaves its parent drawn.
  EXPECT_EQ(count(), 4);
  EXPECT_FALSE(a->set_bone_visible("tail", false));
  EXPECT_EQ(a->get_bone("tail"), nullptr);
}

TEST_F(skeleton_test, swaps_pictures_by_name_with_a_placeholder_for_missing_ones) {
  std::vector<std::string> lines;
  set_trace_sink([&](const std::string& l) { lines.push_back(l); });
  auto a = factory_.build_armature("hero");
  EXPECT_TRUE(factory_.replace_texture(*a, "arm_slot", "parts/arm_alt"));
  EXPECT_EQ(a->current_texture("arm_slot")->region().y, 8);
  // No slot is called "body", so the name is matched against bones and reaches body_slot, which
  // hangs on that bone.
  EXPECT_TRUE(factory_.replace_texture(*a, "body", "parts/arm"));  // by bone name
  EXPECT_EQ(a->current_texture("body_slot")->region().x, 8);
  EXPECT_FALSE(factory_.replace_texture(*a, "nothing", "parts/arm"));

  // A missing picture is not a failure: the call returns true and the slot shows a placeholder.
  // Two slots ask for the same path, yet it is traced once.
  EXPECT_TRUE(factory_.replace_texture(*a, "arm_slot", "parts/missing"));
  EXPECT_TRUE(factory_.replace_texture(*a, "body_slot", "parts/missing"));
  EXPECT_TRUE(a->current_texture("arm_slot")->is_placeholder());
  int traced = 0;
  for (const auto& l : lines) traced += l.find("parts/missing") != std::string::npos;
  EXPECT_EQ(traced, 1);
  a->set_texture("arm_slot", nullptr);  // back to the package's picture
  EXPECT_FALSE(a->current_texture("arm_slot")->is_placeholder());
}

TEST_F(skeleton_test, damaged_packages_are_refused_with_a_reason) {
  // Every truncation.
  for (size_t n = 0; n < bytes_.size(); ++n) {
    std::string error;
    EXPECT_FALSE(skpk_format::read(std::span(bytes_.data(), n), &error)) << n;
    EXPECT_FALSE(error.empty());
  }
  struct damage {
    const char* what;
    size_t offset;
    uint8_t value;
  };
  const damage cases[] = {
      {"magic", 0, 'X'}, {"version", 4, 2}, {"length", 8, 0xFF}, {"checksum", 12, 0x00}, {"body", 40, 0x7F},
  };
  for (const auto& d : cases) {
    auto bad = bytes_;
    // If the byte already holds the chosen value, the next value is used, so the copy is sure to
    // differ from the good bytes. A checksum byte of 0x00, for instance, becomes 0x01.
    bad[d.offset] = bad[d.offset] == d.value ? static_cast<uint8_t>(d.value + 1) : d.value;
    std::string error;
    EXPECT_FALSE(skpk_format::read(bad, &error)) << d.what;
    EXPECT_FALSE(factory_.parse_data("bad", bad)) << d.what;
  }
  // Extra bytes at the end are refused too, so the size must match exactly and not merely suffice.
  auto longer = bytes_;
  longer.push_back(0);
  EXPECT_FALSE(skpk_format::read(longer));

  // Well-formed bytes that describe an impossible skeleton.
  struct broken {
    const char* what;
    void (*spoil)(skeleton_package&);
  };
  // Each entry breaks one rule of hero_package(). With three bones, indexes 9 and 7 do not exist;
  // body_slot has one display, so default 3 is out of range; a second key at time 2 lies after the
  // third at 1. Changing the package's shape means checking these indexes again.
  const broken bad_data[] = {
      {"parent after child", [](skeleton_package& p) { p.armatures[0].bones[0].parent = 2; }},
      {"slot on a missing bone", [](skeleton_package& p) { p.armatures[0].slots[0].bone = 9; }},
      {"missing default display", [](skeleton_package& p) { p.armatures[0].slots[0].default_display = 3; }},
      {"key shows a missing display",
       [](skeleton_package& p) { p.armatures[0].animations[0].slot_timelines[0].keys[1].display = 5; }},
      {"keys out of order",
       [](skeleton_package& p) { p.armatures[0].animations[0].bone_timelines[0].keys[1].time = 2; }},
      {"timeline of a missing bone",
       [](skeleton_package& p) { p.armatures[0].animations[0].bone_timelines[0].bone = 7; }},
      {"not a number", [](skeleton_package& p) { p.armatures[0].bones[1].transform.x = std::nanf(""); }},
      {"unnamed armature", [](skeleton_package& p) { p.armatures[0].name.clear(); }},
      {"atlas picture that does not decode", [](skeleton_package& p) { p.atlas_png.assign(10, 0x42); }},
      // A whole 1x1 BMP: a picture, but not the PNG a package carries.
      {"atlas picture that is not a PNG",
       [](skeleton_package& p) {
         std::vector<uint8_t> bmp = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40,   0, 0, 0, 1, 0,
                                     0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,    0, 0, 0, 0, 0,
                                     0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0xff, 0, 0, 0};
         p.atlas_png = bmp;
       }},
  };
  for (const auto& b : bad_data) {
    auto p = hero_package();
    b.spoil(p);
    std::string error;
    // The damage is done before writing, so header and checksum fit the bytes and the refusal has
    // to come from checking the content.
    EXPECT_FALSE(factory_.parse_data("spoilt", skpk_format::write(p), &error)) << b.what;
    EXPECT_FALSE(error.empty()) << b.what;
    // A refused package must leave nothing registered under its name.
    EXPECT_FALSE(factory_.has_skeleton_data("spoilt"));
  }
}

TEST_F(skeleton_test, factory_removes_by_name_and_built_armatures_outlive_the_data) {
  auto a = factory_.build_armature("hero");
  auto atlas = factory_.get_texture_atlas("hero");
  factory_.remove_skeleton_data("hero");
  EXPECT_FALSE(factory_.has_skeleton_data("hero"));
  // Skeleton data and atlas are removed separately; dropping one leaves the other under the same
  // name.
  EXPECT_TRUE(factory_.has_texture_atlas("hero"));
  EXPECT_EQ(factory_.build_armature("hero"), nullptr);
  EXPECT_TRUE(a->play("walk"));  // still has its data
  a->advance_time(2);
  factory_.remove_texture_atlas("hero");
  // Removal disposes the atlas even though this test still holds a pointer to it, so holding one
  // does not keep the pictures usable.
  EXPECT_TRUE(atlas->is_disposed());
  factory_.remove_texture_atlas("hero");  // absent: nothing
  EXPECT_EQ(a->bounds().width, 0);        // its pictures are gone: draws nothing
}

TEST_F(skeleton_test, a_missing_skeleton_gives_a_placeholder_that_plays_anything_for_a_second) {
  std::vector<std::string> lines;
  set_trace_sink([&](const std::string& l) { lines.push_back(l); });
  auto a = factory_.build_armature_or_placeholder("ghost");
  auto b = factory_.build_armature_or_placeholder("ghost");
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->is_placeholder());
  EXPECT_EQ(lines.size(), 1u);
  record(*a);
  EXPECT_TRUE(a->has_animation("attack"));
  EXPECT_TRUE(a->play("attack"));
  // The placeholder's play time is one second: still running at 0.6, finished at 0.6 + 0.4. It
  // sends completion but no frame events.
  a->advance_time(0.6);
  EXPECT_TRUE(a->is_playing());
  a->advance_time(0.4);
  EXPECT_FALSE(a->is_playing());
  EXPECT_EQ(log_, (std::vector<std::string>{"complete:attack"}));
  EXPECT_GT(a->bounds().width, 0);  // a box to see
  EXPECT_TRUE(a->set_bone_visible("x", false) == false);

  // Registering placeholder data makes plain build_armature succeed for a name that would
  // otherwise give null.
  factory_.add_placeholder_data("ghost2");
  EXPECT_TRUE(factory_.build_armature("ghost2")->is_placeholder());
}

TEST_F(skeleton_test, a_later_parse_reports_to_the_derived_factory) {
  // Overrides the completion hook to log name and result. It is a factory of its own, so "hero"
  // exists in it only through the later parse.
  struct recording_factory : skeleton_factory {
    std::vector<std::string> done;
    void on_parse_complete(const std::string& n, bool ok, const std::string&) override {
      done.push_back(n + (ok ? ":ok" : ":bad"));
    }
  } f;
  f.parse_data_later("hero", bytes_);
  f.parse_data_later("junk", std::vector<uint8_t>{1, 2, 3});
  // Neither parse reports from inside the call; both results arrive when the event loop runs its
  // timers, in the order they were requested.
  EXPECT_TRUE(f.done.empty());
  event_loop::getInstance().run_timers();
  EXPECT_EQ(f.done, (std::vector<std::string>{"hero:ok", "junk:bad"}));
  EXPECT_TRUE(f.build_armature("hero"));
}

TEST_F(skeleton_test, listeners_may_dispose_or_replay_during_events) {
  auto& clock = skeleton_world_clock::getInstance();
  auto a = factory_.build_armature("hero");
  auto b = factory_.build_armature("hero");
  clock.add(a);
  clock.add(b);
  // The capture is by reference, so reset() empties the test's own pointer. This happens at the
  // "start" event, while the clock is still walking its armatures, and must not disturb b.
  a->hold(vesk::platform::listen(*a, armature::EVENT_FRAME, [&](const common_event&) { a->dispose(), a.reset(); }));
  int replays = 0;
  b->hold(vesk::platform::listen(*b, armature::EVENT_COMPLETE, [&](const common_event&) {
    // Replays after the first and second completion and stops at the third. Three one-second walks
    // fit well within the 50 steps of 0.1.
    if (++replays < 3) b->play("walk");
  }));
  a->play("walk");
  b->play("walk");
  for (int i = 0; i < 50; ++i) clock.advance_time(0.1);
  EXPECT_FALSE(a);
  EXPECT_EQ(replays, 3);
  // Only b is left; having finished playing does not take it off the clock.
  EXPECT_EQ(clock.num_armatures(), 1);
  b.reset();
  clock.advance_time(0.1);
  EXPECT_EQ(clock.num_armatures(), 0);  // held weakly
}

}  // namespace
}  // namespace vesk::platform
