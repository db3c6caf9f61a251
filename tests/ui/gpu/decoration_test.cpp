// Skeletal decorations: loading, reserved animations, use counts, bone picture swaps,
// and the bounded rebuild of an armature that cannot be built.
#include "ui/gpu/decoration.h"

#include <gtest/gtest.h>

#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/skpk_format.h"
#include "support/ui_fixture.h"
#include "ui/util/skeleton/armature_set.h"
#include "ui/util/skeleton/util.h"

using namespace vesk;
using ui::gpu::decoration;
using deco_util = ui::util::skeleton::util;
using common_lib::skeleton_loader::skeleton_factory;

namespace {

// Each case writes its package to disk and loads it from there, so reading, parsing and building
// all run. Removing the content folder in TearDown keeps one case's packages from being found by
// the next.
class decoration_test : public ui_test::ui_fixture {
 protected:
  // A package "skeleton/test/<name>.skpack" with one armature (named in_armature, else
  // like the file): a bone "body" showing "parts/a", animations "normal" (1 s) and
  // "ready" (0.5 s).
  void write_skeleton(const std::string& in_name, const std::string& in_armature = "") {
    const std::string png = ui_test::content_dir() + "tmp_atlas.png";
    ui_test::write_png(png, 64, 32, 0xC04040);
    platform::skeleton_package pkg;
    // The package holds the encoded PNG bytes, hence the detour through a file. Dereferencing the
    // unique_ptr yields the lvalue stream that the iterator's constructor requires, and the stream
    // lives until the end of this statement.
    pkg.atlas_png.assign(std::istreambuf_iterator<char>(*std::make_unique<std::ifstream>(png, std::ios::binary)), {});
    pkg.atlas_xml =
        "<TextureAtlas imagePath='a.png'><SubTexture name='parts/a' x='0' y='0' width='32' height='32'/>"
        "<SubTexture name='parts/b' x='32' y='0' width='32' height='32'/></TextureAtlas>";
    platform::skeleton_armature_data a;
    // A name that differs from the file's gives a package that parses but cannot supply the
    // armature asked for.
    a.name = in_armature.empty() ? in_name : in_armature;
    a.bones.push_back({"body", -1, {}});
    platform::skeleton_slot_data slot;
    slot.name = "body";
    // Index into the bones, where "body" is the first entry.
    slot.bone = 0;
    // Must equal a SubTexture name in the atlas above.
    slot.displays.push_back({"parts/a", {}, 0.5f, 0.5f});
    a.slots.push_back(slot);
    platform::skeleton_animation_data normal;
    normal.name = "normal";
    normal.duration = 1;
    platform::skeleton_animation_data ready;
    ready.name = "ready";
    ready.duration = 0.5f;
    // The order counts: play after init starts the first entry, "normal".
    a.animations = {normal, ready};
    pkg.armatures.push_back(a);
    auto bytes = platform::skpk_format::write(pkg);
    ui_test::write_file(path_of(in_name), std::string(bytes.begin(), bytes.end()));
  }
  std::string path_of(const std::string& in_name) {
    return ui_test::content_dir() + "images/skeleton/test/" + in_name + ".skpack";
  }
  void TearDown() override {
    ui_test::fs::remove_all(ui_test::content_dir());
    ui_fixture::TearDown();
  }
  // Animation time is stepped by hand here, while pump drives the loading. That is why "ready",
  // only 0.5 s long, is still playing after pump(50).
  void advance_skeleton(double in_s) { platform::skeleton_world_clock::getInstance().advance_time(in_s); }
};

TEST_F(decoration_test, loads_plays_the_reserved_animation_and_reports_completion) {
  write_skeleton("deco");
  auto root = platform::sprite::create();
  stage_->add_child(root);
  int loaded = 0;
  std::vector<std::string> completed;
  // The final false turns off play after init, so only a reserved animation can start once loading
  // ends.
  auto d = deco_util::init_deco(
      root.get(), "skeleton/test/deco", "deco", 100, 80, false, 2, 2, "", "",
      [&](const platform::common_event&) { ++loaded; }, -1, false);
  d->hold(vesk::platform::listen(*d, decoration::EVENT_ANI_COMPLETE, [&](const platform::common_event& in_e) {
    completed.push_back(in_e.get<ui::gpu::decoration_complete_info>()->name);
  }));
  EXPECT_EQ(d->x(), 100);
  EXPECT_EQ(d->scale_x(), 2);
  // False does not mean lost here: the name is kept and starts when the armature is ready.
  EXPECT_FALSE(d->start_ani("ready")) << "reserved before loading";
  pump(50);
  ASSERT_TRUE(d->is_loaded());
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(d->ani_name(), "ready");
  EXPECT_FALSE(d->start_ani("ready")) << "already playing";
  // An unknown name is refused without disturbing the animation that is running.
  EXPECT_FALSE(d->start_ani("missing"));
  EXPECT_EQ(d->ani_name(), "ready");
  // 0.6 s passes the 0.5 s of "ready", so it completes exactly once. Completion also clears the
  // current name, and that lets the same name be started again below.
  advance_skeleton(0.6);
  EXPECT_EQ(completed, (std::vector<std::string>{"ready"}));
  EXPECT_EQ(d->ani_name(), "");
  EXPECT_TRUE(d->start_ani("ready")) << "accepted again after completion";

  // Bone picture swaps.
  EXPECT_TRUE(d->set_texture("body", "b"));
  EXPECT_FALSE(d->set_texture("body", "b")) << "the very picture it shows";
  EXPECT_FALSE(d->set_texture("nobone", "b"));
  // An empty name is a valid request that hides the bone; naming a picture afterwards brings it
  // back. As this is the only bone, the pixel count below depends on it.
  EXPECT_TRUE(d->set_texture("body", ""));
  EXPECT_FALSE(d->armature_set()->armature()->get_bone("body")->visible);
  EXPECT_TRUE(d->set_texture("body", "a"));
  EXPECT_TRUE(save(*root, "decoration.png"));
  EXPECT_GT(ui_test::drawn_pixels(*root), 100);
  deco_util::clear_deco(d);
}

TEST_F(decoration_test, show_without_name_before_loading_plays_nothing_without_play_after_init) {
  write_skeleton("deco");
  auto d = deco_util::init_deco(nullptr, "skeleton/test/deco", "deco", 0, 0, false, 1, 1, "", "", nullptr, -1, false);
  // Without a name there is nothing to reserve, unlike start_ani("ready") in the case before.
  d->show();
  d->hide();
  pump(50);
  ASSERT_TRUE(d->is_loaded());
  EXPECT_EQ(d->ani_name(), "");
  auto d2 = deco_util::init_deco(nullptr, "skeleton/test/deco", "deco", 0, 0, false);
  pump(20);
  EXPECT_EQ(d2->ani_name(), "normal") << "play after init: the first animation";
  deco_util::clear_deco(d);
  deco_util::clear_deco(d2);
}

TEST_F(decoration_test, two_decorations_of_one_skeleton_count_uses) {
  write_skeleton("deco");
  auto& f = skeleton_factory::getInstance();
  auto a = deco_util::init_deco(nullptr, "skeleton/test/deco", "deco", 0, 0, false);
  auto b = deco_util::init_deco(nullptr, "skeleton/test/deco", "deco", 0, 0, false);
  pump(50);
  ASSERT_TRUE(a->is_loaded() && b->is_loaded());
  // The factory counts uses by skeleton name, so both decorations share one entry.
  EXPECT_EQ(f.get_loaded_count("deco"), 2);
  // The result is assigned back so that the test does not go on holding the cleared decoration.
  a = deco_util::clear_deco(a);
  EXPECT_EQ(f.get_loaded_count("deco"), 1);
  EXPECT_TRUE(f.has_skeleton_data("deco"));
  EXPECT_EQ(b->ani_name(), "normal");
  advance_skeleton(0.3);
  EXPECT_TRUE(b->armature_set()->is_playing()) << "the other one plays on";
  b = deco_util::clear_deco(b);
  // The data goes with its last user; dropping it at the first clear would have taken it from b
  // while b was playing.
  EXPECT_FALSE(f.has_skeleton_data("deco"));
}

TEST_F(decoration_test, armature_that_cannot_be_built_is_rebuilt_once_then_a_placeholder) {
  // The package parses but holds no armature of the decoration's name.
  write_skeleton("broken", "someone_else");
  int loaded = 0;
  auto d = deco_util::init_deco(nullptr, "skeleton/test/broken", "broken", 0, 0, false, 1, 1, "", "",
                                [&](const platform::common_event&) { ++loaded; });
  pump(200);
  ASSERT_TRUE(d->is_loaded());
  // The listener hears of loading once, after the rebuild has been settled, not once for each
  // read.
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(d->armature_set()->remake_count(), 1);
  EXPECT_EQ(d->armature_set()->file_load_count(), 2) << "one first read, one forced reread, no more";
  EXPECT_TRUE(d->armature_set()->armature()->is_placeholder());
  std::vector<std::string> completed;
  d->hold(vesk::platform::listen(*d, decoration::EVENT_ANI_COMPLETE, [&](const platform::common_event& in_e) {
    completed.push_back(in_e.get<ui::gpu::decoration_complete_info>()->name);
  }));
  // The package has no animation of this name, yet the placeholder accepts it and later completes
  // it under the same name.
  EXPECT_TRUE(d->show("fade out"));
  advance_skeleton(1.1);
  EXPECT_EQ(completed, (std::vector<std::string>{"fade out"})) << "owners waiting on completions go on";
  // A long further wait shows that the placeholder is final and sets off no more reads.
  pump(500);
  EXPECT_EQ(d->armature_set()->file_load_count(), 2);
  EXPECT_EQ(skeleton_factory::getInstance().get_loaded_count("broken"), 1) << "the placeholder counts its use";
  deco_util::clear_deco(d);
  // After the last release the count reads -1, not 0.
  EXPECT_EQ(skeleton_factory::getInstance().get_loaded_count("broken"), -1);
}

TEST_F(decoration_test, damaged_package_gives_a_placeholder_without_rereading) {
  // The text begins like a package but does not parse, so the failure comes earlier than in the
  // case above, where only the armature was missing.
  ui_test::write_file(path_of("damaged"), "SKPK but not really a package");
  auto d = deco_util::init_deco(nullptr, "skeleton/test/damaged", "damaged", 0, 0, false);
  pump(200);
  ASSERT_TRUE(d->is_loaded());
  EXPECT_TRUE(d->armature_set()->armature()->is_placeholder());
  // Just the first read: the forced reread belongs to packages that parse but lack the armature.
  EXPECT_EQ(d->armature_set()->file_load_count(), 1);
  deco_util::clear_deco(d);
}

TEST_F(decoration_test, cleared_while_loading_ignores_the_late_result) {
  write_skeleton("deco");
  int loaded = 0;
  auto d = deco_util::init_deco(nullptr, "skeleton/test/deco", "deco", 0, 0, false, 1, 1, "", "",
                                [&](const platform::common_event&) { ++loaded; });
  pump(1);  // init ran, the file read is pending
  // Clearing must cut the tie to the pending read. Otherwise its result would reach a decoration
  // already given up, fire the listener and mark it loaded.
  d->clear(true);
  // Twice the passes that suffice for this package in the cases above, so the late result has had
  // time to arrive.
  pump(100);
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(d->is_loaded());
}

}  // namespace
