// Unit models on the skeletal runtime and on sprite sheets: loading and the loaded
// notice, animation names, the completion events that drive attacks and deaths (also
// on a placeholder armature), facing and scale, and model moves.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "obj/unit/model/unit_model_db.h"
#include "obj/unit/model/unit_model_sprite.h"
#include "obj/unit/model/util_model.h"
#include "obj/unit/unit_enum.h"
#include "platform/display/movie_clip.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/armature_display.h"
#include "platform/display/skeleton/skpk_format.h"
#include "support/ui_fixture.h"
#include "ui/util/skeleton/armature_set.h"

using namespace vesk;
using obj::unit::unit_enum;
using obj::unit::model::unit_model_db;
using obj::unit::model::unit_model_sprite;
using obj::unit::model::util_model;

namespace {

// Two kinds of time are at work in these tests. Skeletal animations move only when
// advance_skeleton steps the shared skeleton clock, while loading, sprite clips, scale changes and
// moves run as the stage is pumped.
class model_test : public ui_test::ui_fixture {
 protected:
  void TearDown() override {
    ui_test::fs::remove_all(ui_test::content_dir());
    ui_fixture::TearDown();
  }

  // A skeleton "skeleton/unit/<name>.skpack": a body bone showing "parts/body" and the
  // unit animations of 0.5 s each ("normal" loops).
  std::string write_skeleton(const std::string& in_name) {
    const std::string png = ui_test::content_dir() + "tmp_unit.png";
    ui_test::write_png(png, 64, 96, 0x4060C0);
    platform::skeleton_package pkg;
    std::ifstream f(png, std::ios::binary);
    pkg.atlas_png.assign(std::istreambuf_iterator<char>(f), {});
    pkg.atlas_xml =
        "<TextureAtlas imagePath='a.png'><SubTexture name='parts/body' x='0' y='0' width='64' height='96'/>"
        "</TextureAtlas>";
    platform::skeleton_armature_data a;
    a.name = in_name;
    a.bones.push_back({"body", -1, {50, 60, 0, 1, 1}});
    platform::skeleton_slot_data slot;
    slot.name = "body";
    slot.bone = 0;
    slot.displays.push_back({"parts/body", {}, 0.5f, 0.5f});
    a.slots.push_back(slot);
    // Only these names exist on the skeleton; start_ani reports false for others, as the "missing"
    // case shows.
    for (const char* n :
         {"normal", "walk", "attack", "point", "skill", "skill point", "damaged", "disappear", "ready"}) {
      platform::skeleton_animation_data anim;
      anim.name = n;
      anim.duration = 0.5f;
      // The clips played once are the ones that can complete, and the attack, hurt and death
      // events depend on such completions.
      anim.play_times = std::string(n) == "normal" ? 0 : 1;
      a.animations.push_back(anim);
    }
    pkg.armatures.push_back(a);
    auto bytes = platform::skpk_format::write(pkg);
    const std::string path = ui_test::content_dir() + "images/skeleton/unit/" + in_name + ".skpack";
    ui_test::write_file(path, std::string(bytes.begin(), bytes.end()));
    return path;
  }

  void advance_skeleton(double in_s) { platform::skeleton_world_clock::getInstance().advance_time(in_s); }

  // Records the model events the unit listens for.
  struct recorder {
    std::vector<std::string> names;
    // Filled only by events that carry a bool, so its length can differ from that of names.
    std::vector<bool> attack_payloads;
    std::vector<platform::listener_handle> handles;
  };
  void record(platform::event_dispatcher& in_model, recorder& io_rec) {
    for (const char* n : {unit_enum::EVENT_LOADED_MODEL, unit_enum::EVENT_ATTACK, unit_enum::EVENT_ATTACK_ANI_END,
                          unit_enum::EVENT_SKILL, unit_enum::EVENT_SKILL_ANI_END, unit_enum::EVENT_DEAD_ANI_END,
                          unit_enum::EVENT_HURT_ANI_END}) {
      // The callback keeps a reference to the recorder, so the recorder has to live as long as the
      // model can send events; the tests declare it first. The name pointer n is copied, because
      // the loop variable changes.
      io_rec.handles.push_back(platform::listen(in_model, n, [&io_rec, n](const platform::common_event& in_e) {
        io_rec.names.push_back(n);
        if (const bool* b = in_e.get<bool>()) io_rec.attack_payloads.push_back(*b);
      }));
    }
  }

  // Loads a skeletal model on a unit stand-in at (x, y) and builds its monster body.
  std::shared_ptr<unit_model_db> load_db(const std::string& in_path, const std::string& in_name, recorder& io_rec,
                                         float in_x = 300, float in_y = 400) {
    auto holder = platform::sprite::create();
    holder->set_position(in_x, in_y);
    stage_->add_child(holder);
    auto m = unit_model_db::create(1, false);
    holder->add_child(m);
    // Recording starts before the armature is requested, otherwise the loaded notice could pass
    // unheard.
    record(*m, io_rec);
    // The four numbers are the body box: left 10, top 20, width 60, height 80. The placement
    // checks at the end of the attack test are derived from them.
    EXPECT_TRUE(m->init_armature_set(in_path, in_name, 10, 20, 60, 80));
    pump(50);
    EXPECT_TRUE(m->init_body_for_type(unit_enum::UNIT_TYPE_MONSTER));
    return m;
  }
};

}  // namespace

TEST_F(model_test, skeletal_attack_and_death_flow) {
  recorder rec;
  auto m = load_db(write_skeleton("knight"), "knight", rec);
  EXPECT_EQ(rec.names, (std::vector<std::string>{"loaded_model"}));
  EXPECT_FALSE(m->init_armature_set("x", "y", 0, 0, 0, 0)) << "only once";
  EXPECT_FALSE(m->init_body_for_type(unit_enum::UNIT_TYPE_MONSTER)) << "one body";

  ASSERT_TRUE(m->ani_idle());
  EXPECT_EQ(m->current_ani_name(), "normal");
  ASSERT_TRUE(m->ani_attack_start());
  advance_skeleton(0.2);
  // An attack may be started over while it is running, unlike the hurt animation further down.
  EXPECT_TRUE(m->ani_attack_start()) << "forced restart";
  EXPECT_TRUE(m->is_attack_start_ani_ing());
  // An attack is two clips in a row. Each lasts 0.5 s, so a step of 0.55 passes the end of one:
  // the first leads from "attack" to "point", the second ends the attack.
  advance_skeleton(0.55);
  EXPECT_EQ(m->current_ani_name(), "point");
  EXPECT_TRUE(m->is_attack_ani_ing());
  advance_skeleton(0.55);
  // The interrupted first start leaves no trace: two starts give a single attack event.
  EXPECT_EQ(rec.attack_payloads, (std::vector<bool>{true}));

  ASSERT_TRUE(m->ani_hurt());
  advance_skeleton(0.1);
  EXPECT_FALSE(m->ani_hurt()) << "refused while it plays";
  // Together with the 0.1 before it this makes 0.6 s, past the 0.5 s of the hurt clip, so its end
  // is reported before the next animation starts.
  advance_skeleton(0.5);
  ASSERT_TRUE(m->ani_ready());
  advance_skeleton(0.6);
  EXPECT_EQ(m->current_ani_name(), "") << "ready holds its pose";
  ASSERT_TRUE(m->start_ani("walk"));
  advance_skeleton(0.6);
  EXPECT_EQ(m->current_ani_name(), "normal") << "any other end returns to idle";
  EXPECT_FALSE(m->start_ani("missing"));
  EXPECT_FALSE(m->ani_equip());
  ASSERT_TRUE(m->ani_dead());
  advance_skeleton(0.6);
  // The ends of "ready" and "walk" add nothing here; they change the pose without telling the
  // unit.
  EXPECT_EQ(rec.names,
            (std::vector<std::string>{"loaded_model", "attack", "attack_ani_end", "hurt_ani_end", "dead_ani_end"}));
  // The skeleton's own speed counts as 24 frames per second, so 36 / 24 gives a time scale of 1.5.
  ASSERT_TRUE(m->set_fps(36));
  EXPECT_DOUBLE_EQ(m->armature_set()->armature()->time_scale(), 1.5);

  // The art sits so that the body box's bottom centre is the unit's position.
  const auto& clip = m->armature_set()->armatureClip();
  ASSERT_TRUE(clip);
  // The box centre is at 10 + 60 / 2 = 40 and its bottom at 20 + 80 = 100, and the clip is shifted
  // back by both. The origin is the box's top left corner seen from the unit: half the width, 30,
  // to the left and the height, 80, up.
  EXPECT_FLOAT_EQ(clip->x(), -10 - 30);
  EXPECT_FLOAT_EQ(clip->y(), -20 - 80);
  EXPECT_DOUBLE_EQ(m->origin_x(), -30);
  EXPECT_DOUBLE_EQ(m->origin_y(), -80);
  ASSERT_TRUE(save_stage("stats_model_skeletal.png"));
  EXPECT_GT(ui_test::drawn_pixels(*stage_), 1000);
  m->clear(true);
  EXPECT_FALSE(m->ani_idle());
}

TEST_F(model_test, placeholder_armature_sends_the_same_events) {
  recorder rec;
  // No file was written for this path. The loaded notice has to come all the same, because a unit
  // that waits for the model's events would otherwise never attack or finish dying.
  auto m = load_db(ui_test::content_dir() + "images/skeleton/unit/missing.skpack", "missing", rec);
  ASSERT_EQ(rec.names, (std::vector<std::string>{"loaded_model"}));
  ASSERT_TRUE(m->ani_attack_start());
  // One step for each of the attack's two clips; a single longer step would not show that "point"
  // is started in between.
  advance_skeleton(1.1);
  advance_skeleton(1.1);
  ASSERT_TRUE(m->ani_dead());
  advance_skeleton(1.1);
  EXPECT_EQ(rec.names, (std::vector<std::string>{"loaded_model", "attack", "attack_ani_end", "dead_ani_end"}));
}

TEST_F(model_test, hidden_model_hears_no_completions_until_shown) {
  recorder rec;
  auto holder = platform::sprite::create();
  stage_->add_child(holder);
  auto m = unit_model_db::create(1, false);
  holder->add_child(m);
  record(*m, rec);
  ASSERT_TRUE(m->init_armature_set(write_skeleton("ghost"), "ghost", 0, 0, 60, 80));
  pump(50);
  // Hidden before the body is built, so the model must respect the state it finds and not only a
  // later change.
  m->hide();
  ASSERT_TRUE(m->init_body_for_type(unit_enum::UNIT_TYPE_PET));
  // The call succeeds while hidden, but its end is not reported: the one recorded name is the
  // loaded notice.
  ASSERT_TRUE(m->ani_dead());
  advance_skeleton(0.6);
  EXPECT_EQ(rec.names.size(), 1u);
  m->show();
  ASSERT_TRUE(m->ani_dead());
  advance_skeleton(0.6);
  EXPECT_EQ(rec.names.back(), "dead_ani_end");
  EXPECT_FALSE(unit_model_db::create(1, false)->init_body_for_type(unit_enum::UNIT_TYPE_MONSTER)) << "no holder";
}

TEST_F(model_test, sprite_clips_and_completions) {
  // An atlas with two idle frames, three attack frames and one point frame; no walk.
  std::vector<uint32_t> px(6 * 40 * 60, 0);
  // The sheet is 240 pixels wide, six frames of 40. Pixel x = 5, y = 1 of frame 2 is at 240 + 80 +
  // 5 = 325. The two idle frames are green, the other four red.
  for (int i = 0; i < 6; ++i)
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 40; ++x) px[y * 240 + i * 40 + x] = (i < 2 ? 0x30C030FFu : 0xC03030FFu);
  auto atlas = platform::texture_atlas::create(platform::texture::from_pixels(240, 60, px));
  const char* names[] = {"normal_0", "normal_1", "attack_0", "attack_1", "attack_2", "point_0"};
  // Clips are put together from the region names: the part before the number picks the clip, so
  // the attack gets three frames and hurt, which has no region, stays null.
  for (int i = 0; i < 6; ++i) atlas->add_region(names[i], {static_cast<float>(i * 40), 0, 40, 60});
  auto holder = platform::sprite::create();
  holder->set_position(600, 400);
  stage_->add_child(holder);
  auto m = unit_model_sprite::create(1, unit_enum::UNIT_TYPE_PET, 24);
  holder->add_child(m);
  recorder rec;
  record(*m, rec);
  // The path is empty because the pictures come from set_atlas; this call only supplies the body
  // box.
  m->init_armature_set("", "", 0, 0, 40, 60);
  ASSERT_TRUE(m->set_atlas(atlas));
  pump(10);
  EXPECT_EQ(rec.names, (std::vector<std::string>{"loaded_model"}));
  EXPECT_EQ(m->clip(unit_model_sprite::ATTACK)->num_frames(), 3);
  EXPECT_FALSE(m->clip(unit_model_sprite::HURT));
  EXPECT_FALSE(m->ani_walk()) << "the unit shows idle instead";
  EXPECT_FALSE(m->ani_hurt()) << "no hurt clip";
  ASSERT_TRUE(m->ani_idle());
  EXPECT_FALSE(m->ani_idle()) << "already playing";
  ASSERT_TRUE(m->ani_attack_start());
  EXPECT_TRUE(m->is_attack_start_ani_ing());
  // Three frames take 125 ms and the point frame about 42 ms, so 200 ms covers the whole attack
  // with some margin.
  pump(200);  // three frames at 24 fps, then one point frame
  EXPECT_EQ(rec.names, (std::vector<std::string>{"loaded_model", "attack", "attack_ani_end"}));
  EXPECT_EQ(m->current_ani_name(), "point");
  // The name stays "point" after the clip has ended, so the name alone does not tell whether an
  // attack is still going on.
  EXPECT_FALSE(m->is_attack_ani_ing()) << "finished, not playing";
  EXPECT_TRUE(m->set_fps(72));
  // The call above reports success, yet the idle clip keeps its 24 frames per second.
  EXPECT_FLOAT_EQ(m->clip(unit_model_sprite::IDLE)->fps(), 24);
  ASSERT_TRUE(m->ani_idle());
  ASSERT_TRUE(save_stage("stats_model_sprite.png"));
  m->clear(true);
  EXPECT_FALSE(m->ani_idle());
}

TEST_F(model_test, facing_and_scale) {
  // The first argument is a base scale that later factors are multiplied with. Facing is the sign
  // of the x scale, so turning must keep the 1.5 and only flip the sign.
  auto m = unit_model_db::create(1.5, false);
  stage_->add_child(m);
  EXPECT_FLOAT_EQ(m->scale_x(), 1.5f);
  ASSERT_TRUE(m->set_dir(1, 2));
  EXPECT_FLOAT_EQ(m->scale_x(), -1.5f);
  ASSERT_TRUE(m->set_dir(1, 1));
  EXPECT_FLOAT_EQ(m->scale_x(), 1.5f);
  EXPECT_FALSE(m->scale_ani(1, 1, 1)) << "already at that scale";
  ASSERT_TRUE(m->scale_ani(2, 1, 2));
  // The target is stored as soon as the animation starts, while the drawn scale needs the pump to
  // get there: 2 * 1.5 = 3, negative in x because the last argument turns the model.
  EXPECT_DOUBLE_EQ(m->scale(), 2);
  pump(400);
  EXPECT_FLOAT_EQ(m->scale_x(), -3.0f);
  EXPECT_FLOAT_EQ(m->scale_y(), 3.0f);
  // The factor applies to the base and not to the current height: 0.1 * 1.5 = 0.15, although the
  // model stands at 3.
  ASSERT_TRUE(m->scale_y_ani(0.1, 0.05));
  pump(100);
  EXPECT_NEAR(m->scale_y(), 0.15f, 1e-6);
  ASSERT_TRUE(m->reset_scale(1, 1));
  EXPECT_FLOAT_EQ(m->scale_x(), 1.5f);
  EXPECT_DOUBLE_EQ(m->scale(), 1);
}

TEST_F(model_test, moves_restore_change_position_and_teleport) {
  auto owner = platform::sprite::create();
  owner->set_position(100, 300);
  stage_->add_child(owner);
  auto m = unit_model_db::create(1, false);
  owner->add_child(m);
  util_model u(owner);

  // The restoring move goes out 7 in 50 ms and then comes back by itself. Only the model moves
  // inside its owner, so the owner is still at 100 afterwards.
  ASSERT_TRUE(u.move(m, 7, 0, 0.05, util_model::STATE_AFTER_MOVE_RESTORE, false));
  EXPECT_FALSE(u.move(m, 7, 0, 0.05, util_model::STATE_AFTER_MOVE_RESTORE, false)) << "moving";
  pump(50);
  EXPECT_NEAR(m->x(), 7, 1e-4);
  pump(60);
  EXPECT_FLOAT_EQ(m->x(), 0);
  EXPECT_FALSE(m->is_moving());
  EXPECT_FLOAT_EQ(owner->x(), 100);

  // Here the offset is handed over at the end: the owner goes from 100 to 60 and the model back to
  // 0 in one go, so the picture stays where the move left it.
  ASSERT_TRUE(u.move(m, -40, 0, 0.15, util_model::STATE_AFTER_MOVE_CHANGE_POS, false));
  pump(200);
  EXPECT_FLOAT_EQ(owner->x(), 60);
  EXPECT_FLOAT_EQ(m->x(), 0);

  ASSERT_TRUE(u.move(m, 200, 0, 0.1, util_model::STATE_AFTER_MOVE_TELEPORT, false));
  // The last argument forces a new move over a running one, but a teleport has to finish, since
  // its landing point is passed to the owner only at the end: 60 + 200 = 260.
  EXPECT_FALSE(u.move(m, 5, 0, 0.1, util_model::STATE_AFTER_MOVE_NONE, true)) << "teleport refuses even forced";
  pump(150);
  EXPECT_FLOAT_EQ(owner->x(), 260);
  EXPECT_EQ(u.state_after_move(), util_model::STATE_AFTER_MOVE_NONE);

  // A scale change cancels a running move and puts the model back at its base.
  ASSERT_TRUE(u.move(m, 50, 0, 1, util_model::STATE_AFTER_MOVE_NONE, false));
  pump(100);
  ASSERT_TRUE(m->scale_ani(2, 1, 1));
  EXPECT_FLOAT_EQ(m->x(), 0);
  // The cancelled move would have ended within this time. Model and owner both stay put, so it
  // neither resumes nor hands its offset to the owner.
  pump(1100);
  EXPECT_FLOAT_EQ(m->x(), 0);
  EXPECT_FLOAT_EQ(owner->x(), 260);
}
