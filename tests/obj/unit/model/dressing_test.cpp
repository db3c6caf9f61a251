// The heroine's skeleton dressing: dress pairs applied in order with a fall-back for a
// missing picture, shown bones, the default outfit, and dresses looked up by index.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "obj/unit/model/body_hero_type.h"
#include "obj/unit/model/dress_data.h"
#include "obj/unit/model/unit_model_db.h"
#include "platform/display/image.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/skeleton_factory.h"
#include "platform/display/skeleton/skpk_format.h"
#include "support/joined_share.h"
#include "support/ui_fixture.h"
#include "ui/util/skeleton/armature_set.h"

using namespace vesk;
using obj::unit::model::body_hero_type;
using obj::unit::model::body_unit;
using obj::unit::model::dress_data;
using obj::unit::model::unit_model_db;

namespace {

// The heroine's model builds the dressing body instead of a plain unit body.
class hero_model : public unit_model_db {
 public:
  hero_model() : unit_model_db(1, false) {}

 protected:
  // The type argument is ignored, so init_body_for_type gives a dressing body whatever it is asked
  // for. The body gets a bare pointer to the armature set and a callback that captures this model,
  // so it must not outlive the model.
  std::unique_ptr<body_unit> make_body(int) override {
    return std::make_unique<body_hero_type>(armature_set_.get(),
                                            &common_lib::skeleton_loader::skeleton_factory::getInstance(),
                                            [this](const std::string& in_name) { ani_complete(in_name); });
  }
};

class dressing_test : public ui_test::ui_fixture {
 protected:
  void TearDown() override {
    ui_test::fs::remove_all(ui_test::content_dir());
    ui_fixture::TearDown();
  }

  // Bones weapon, shield, head, body, cape, hand_left, leg_right, leg_left and the
  // optional wing_right, wing_left, pumky_l; pictures: a 16 px box per texture name.
  void SetUp() override {
    ui_fixture::SetUp();
    // Each colour is 0xRRGGBB. The weapon and the head have two pictures each, so a test can tell
    // a changed dress from the default one.
    const std::vector<std::pair<std::string, uint32_t>> pics = {
        {"weapon/s0", 0xC0C0C0},  {"weapon/s1", 0xFFD700}, {"shield/a0", 0x8B4513},   {"head/h0", 0xF0C0A0},
        {"head/h7", 0xFF69B4},    {"body/b0", 0x3050A0},   {"hand_l/h_l0", 0xF0C0A0}, {"leg_r/l_r0", 0x303030},
        {"leg_l/l_l0", 0x303030}, {"cape/c0", 0xA02020},   {"wing_r/w1", 0xE0E0FF},   {"wing_l/w1", 0xE0E0FF}};
    std::string xml = "<TextureAtlas imagePath='a.png'>";
    // One strip of twelve boxes, 192 pixels wide and 16 high, stored row by row. Pixel x = 3, y =
    // 2 of box 1 is at 2 * 192 + 16 + 3 = 403.
    std::vector<uint32_t> px(16 * 16 * pics.size(), 0);
    for (size_t i = 0; i < pics.size(); ++i) {
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) px[y * 16 * pics.size() + i * 16 + x] = (pics[i].second << 8) | 0xFF;
      // The region's x must follow the same i * 16 as the pixels above, or a name would show its
      // neighbour's colour.
      xml += "<SubTexture name='parts/" + pics[i].first + "' x='" + std::to_string(i * 16) +
             "' y='0' width='16' height='16'/>";
    }
    xml += "</TextureAtlas>";
    const std::string png = ui_test::content_dir() + "tmp_hero.png";
    ui_test::fs::create_directories(ui_test::content_dir());
    auto tex = platform::texture::from_pixels(static_cast<int>(16 * pics.size()), 16, px);
    auto img = platform::image::create(tex);
    // The package needs encoded PNG bytes, not raw pixels, so the strip is saved to a file and
    // read back. Binary mode matters there, since text mode may alter bytes on some platforms.
    ASSERT_TRUE(platform::capture_png(*img, png));
    platform::skeleton_package pkg;
    std::ifstream f(png, std::ios::binary);
    pkg.atlas_png.assign(std::istreambuf_iterator<char>(f), {});
    pkg.atlas_xml = xml;
    platform::skeleton_armature_data a;
    a.name = "hero";
    const std::vector<std::tuple<std::string, float, float, std::string>> bones = {
        {"body", 0, -40, "body/b0"},          {"head", 0, -64, "head/h0"},
        {"weapon", 20, -40, "weapon/s0"},     {"shield", -20, -40, "shield/a0"},
        {"cape", 0, -30, "cape/c0"},          {"hand_left", -12, -36, "hand_l/h_l0"},
        {"leg_right", 6, -12, "leg_r/l_r0"},  {"leg_left", -6, -12, "leg_l/l_l0"},
        {"wing_right", 18, -56, "wing_r/w1"}, {"wing_left", -18, -56, "wing_l/w1"},
        {"pumky_l", -30, -10, "head/h7"}};
    for (const auto& [name, x, y, pic] : bones) {
      a.bones.push_back({name, -1, {x, y, 0, 1, 1}});
      platform::skeleton_slot_data slot;
      slot.name = name;
      // The slot refers to its bone by position, so the bone has to be pushed first; the last
      // index is then the right one.
      slot.bone = static_cast<int>(a.bones.size()) - 1;
      // The name needs the same "parts/" prefix as the atlas regions, or the slot finds no
      // picture.
      slot.displays.push_back({"parts/" + pic, {}, 0.5f, 0.5f});
      a.slots.push_back(slot);
    }
    platform::skeleton_animation_data normal;
    normal.name = "normal";
    normal.duration = 1;
    // Zero plays means an endless loop, so the idle pose never completes by itself during a test.
    normal.play_times = 0;
    a.animations.push_back(normal);
    pkg.armatures.push_back(a);
    auto bytes = platform::skpk_format::write(pkg);
    path_ = ui_test::content_dir() + "images/skeleton/hero/hero.skpack";
    ui_test::write_file(path_, std::string(bytes.begin(), bytes.end()));

    holder_ = platform::sprite::create();
    holder_->set_position(300, 300);
    stage_->add_child(holder_);
    model_ = platform::make_node<hero_model>();
    holder_->add_child(model_);
    // The order counts from here on: the model already sits in its holder, the armature set is
    // requested, pumping lets the load finish, and only then can the body be built on the
    // armature.
    ASSERT_TRUE(model_->init_armature_set(path_, "hero", 0, 0, 40, 80));
    pump(50);
    ASSERT_TRUE(model_->init_body_for_type(0));
    // The cast gives null if the model built a plain body, and the assertion stops the test there.
    // The pointer only borrows; model_ keeps the body alive.
    body_ = dynamic_cast<body_hero_type*>(model_->body());
    ASSERT_TRUE(body_);
    ASSERT_TRUE(model_->ani_idle());
    platform::skeleton_world_clock::getInstance().advance_time(0.1);
  }

  platform::armature& arm() { return *model_->armature_set()->armature(); }
  // The factory is asked for the texture object itself, so comparing the result with
  // current_texture checks identity and not equal pixels.
  std::shared_ptr<platform::texture> pic(const std::string& in_name) {
    return common_lib::skeleton_loader::skeleton_factory::getInstance().get_texture("hero", "parts/" + in_name);
  }

  std::string path_;
  std::shared_ptr<platform::sprite> holder_;
  std::shared_ptr<hero_model> model_;
  body_hero_type* body_ = nullptr;
};

}  // namespace

TEST_F(dressing_test, dress_pairs_fall_back_and_show_bones) {
  // The default outfit also hides the wings, which only a dress brings into view.
  ASSERT_TRUE(body_->reset_texture());
  EXPECT_FALSE(arm().get_bone("wing_right")->visible);
  EXPECT_EQ(arm().current_texture("weapon"), pic("weapon/s0"));

  dress_data d;
  // Each pair is a bone type and a picture name; 0 is the weapon, 1 the shield, 2 the head. For
  // the weapon "missing" fails, "s1" succeeds, and "s0" is then skipped although it exists. Type
  // 25 has no bone and is passed over.
  d.tex_data_vec = {{0, "missing"}, {0, "s1"}, {0, "s0"}, {2, "h7"}, {1, ""}, {25, "x"}};
  // The entry -1 stands for no bone and must not spoil the ones after it.
  d.show_bone_type_vec = {-1, 11, 12, 13};
  ASSERT_TRUE(body_->set_equip(&d));
  EXPECT_EQ(arm().current_texture("weapon"), pic("weapon/s1")) << "the first pair that succeeds";
  EXPECT_TRUE(arm().get_bone("weapon")->visible);
  EXPECT_EQ(arm().current_texture("head"), pic("head/h7"));
  EXPECT_FALSE(arm().get_bone("shield")->visible) << "an empty texture hides the bone";
  EXPECT_TRUE(arm().get_bone("wing_right")->visible);
  EXPECT_TRUE(arm().get_bone("pumky_l")->visible);
  EXPECT_EQ(arm().current_texture("body"), pic("body/b0")) << "other bones keep their picture";
  ASSERT_TRUE(save_stage("stats_hero_dressed.png"));
  EXPECT_GT(ui_test::drawn_pixels(*holder_), 1000);

  // Going back to the default has to undo both directions: bones the dress showed are hidden, and
  // the shield it hid is visible again.
  ASSERT_TRUE(body_->reset_texture());
  EXPECT_FALSE(arm().get_bone("wing_right")->visible);
  EXPECT_FALSE(arm().get_bone("wing_left")->visible);
  EXPECT_FALSE(arm().get_bone("pumky_l")->visible);
  EXPECT_TRUE(arm().get_bone("shield")->visible);
  EXPECT_EQ(arm().current_texture("head"), pic("head/h0"));
  ASSERT_TRUE(save_stage("stats_hero_default.png"));
  EXPECT_FALSE(body_->set_equip(nullptr));
}

TEST_F(dressing_test, missing_picture_hides_the_bone_and_dresses_by_index) {
  // Bone type 3 is the body, whose only picture is b0. A failed lookup hides the bone instead of
  // leaving the old picture on it.
  EXPECT_FALSE(body_->set_equip_internal2(3, "b9"));
  EXPECT_FALSE(arm().get_bone("body")->visible);
  EXPECT_FALSE(body_->set_equip_internal2(19, "b0")) << "no bone";

  // The map is declared before the joined lookup that refers to it, so it is destroyed after it.
  // Pointers to map entries stay valid when others are inserted.
  std::map<int, dress_data> table;
  table[4].tex_data_vec = {{3, "b0"}};
  // Checking count first keeps operator[] from inserting an empty dress for an unknown index,
  // which would make every lookup succeed.
  const test::joined_share<obj::unit::model::dress_lookup> dresses(
      test::dresses_of([&](int i) { return table.count(i) ? &table[i] : nullptr; }));
  EXPECT_FALSE(body_->refresh_equipment_using_dress(-1));
  EXPECT_FALSE(body_->refresh_equipment_using_dress(5));
  // Dress 4 puts b0 back on the body, which makes the bone hidden at the start of this test
  // visible again.
  EXPECT_TRUE(body_->refresh_equipment_internal(4));
  EXPECT_TRUE(arm().get_bone("body")->visible);
  EXPECT_FALSE(body_->refresh_equipment_internal(-1));
  // Forwarded through the model's equipment hooks.
  EXPECT_TRUE(model_->set_equip(&table[4]));
  EXPECT_TRUE(model_->reset_texture());
  // The skeleton written in SetUp has "normal" as its only animation, and the equip animation
  // reports false.
  EXPECT_FALSE(model_->ani_equip());
}
