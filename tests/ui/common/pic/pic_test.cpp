// The picture widget and its variants: url requests through the sequential queue (real
// PNG files on disk), textures, sizing, grey, and the star, skill, artifact, ring pet and
// stat icon variants.
#include "ui/common/pic/pic.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conf.h"
#include "contents/equipment/ring_pet_installer.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/passive_data/local_data.h"
#include "platform/display/color_matrix_filter.h"
#include "platform/display/image.h"
#include "platform/display/quad.h"
#include "platform/display/text_field.h"
#include "support/harness.h"
#include "support/test_tables.h"
#include "ui/common/pic/pic_artifact.h"
#include "ui/common/pic/pic_pet.h"
#include "ui/common/pic/pic_ring_pet_with_bg.h"
#include "ui/common/pic/pic_skill.h"
#include "ui/common/pic/pic_stat_icon.h"
#include "ui/common/star_group.h"
#include "ui/widgets_fixture.h"

using namespace ui2_test;
using namespace vesk::ui::common::pic;
using vesk::common_lib::file_loader::file_loader_one_by_one;

namespace {

class pic_test : public ui2_fixture {
 protected:
  void SetUp() override {
    ui2_fixture::SetUp();
    // One folder per test process: ctest runs the cases of this file side by side.
    dir_ = std::string(VESK_BINARY_DIR "/ui2_pics_") + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(dir_);
    write_png("a", 40, 30, 0xFF0000);
    write_png("b", 50, 20, 0x00FF00);
    write_png("c", 60, 60, 0x0000FF);
  }
  void write_png(const std::string& in_name, int in_w, int in_h, uint32_t in_rgb) {
    auto q = vp::quad::create(static_cast<float>(in_w), static_cast<float>(in_h), in_rgb);
    ASSERT_TRUE(vp::capture_png(*q, url(in_name)));
  }
  std::string url(const std::string& in_name) const { return dir_ + in_name + ".png"; }
  // Runs the loop until the queue is idle (each file read takes a loop pass).
  void settle() {
    for (int i = 0; i < 20; ++i) frame();
  }
  std::shared_ptr<pic> make_pic() {
    auto p = pic::create();
    stage_->add_child(p);
    p->hold(vesk::platform::listen(*p, pic::EVENT_LOAD_COMPLETE, [this](const vp::common_event&) { ++loads_; }));
    p->hold(vesk::platform::listen(*p, pic::EVENT_REFRESH_SIZE, [this](const vp::common_event& in_e) {
      sizes_.push_back(*in_e.get<pic::size_data>());
    }));
    return p;
  }
  static float shown_width(const pic& in_p) { return in_p.img_pic() ? in_p.img_pic()->width() : 0; }

  std::string dir_;
  int loads_ = 0;
  std::vector<pic::size_data> sizes_;
};

TEST_F(pic_test, rapid_requests_end_on_the_last_and_superseded_ones_never_arrive) {
  auto p = make_pic();
  EXPECT_TRUE(p->set_pic_using_url("", url("a")));   // starts at once
  EXPECT_FALSE(p->set_pic_using_url("", url("b")));  // waits behind a's download
  p->set_pic_using_url("", url("c"));
  EXPECT_EQ(p->pic_loading_url(), url("c"));
  settle();
  EXPECT_EQ(p->pic_url(), url("c"));
  EXPECT_EQ(p->pic_loading_url(), "");
  EXPECT_EQ(loads_, 1);  // a and b never reached the widget, although a was in flight
  EXPECT_FLOAT_EQ(shown_width(*p), 60);

  // A, B, then A again before B arrives: A is loaded again and ends shown.
  p->set_pic_using_url("", url("a"));
  p->set_pic_using_url("", url("b"));
  p->set_pic_using_url("", url("a"));
  settle();
  EXPECT_EQ(p->pic_url(), url("a"));
  EXPECT_FLOAT_EQ(shown_width(*p), 40);
}

TEST_F(pic_test, repeated_requests_make_no_second_load) {
  auto p = make_pic();
  p->set_pic_using_url("", url("a"));
  const auto pending = file_loader_one_by_one::getInstance().pending();
  EXPECT_TRUE(p->set_pic_using_url("", url("a")));  // pending: no second request
  EXPECT_EQ(file_loader_one_by_one::getInstance().pending(), pending);
  settle();
  EXPECT_EQ(loads_, 1);
  EXPECT_TRUE(p->set_pic_using_url("", url("a")));  // shown: nothing at all
  EXPECT_EQ(file_loader_one_by_one::getInstance().pending(), 0u);
  settle();
  EXPECT_EQ(loads_, 1);
  EXPECT_FALSE(p->set_pic_using_url("", ""));
  EXPECT_TRUE(p->img_pic()->visible());

  // After reset the same url loads again.
  p->reset();
  EXPECT_FALSE(p->img_pic()->visible());
  p->set_pic_using_url("", url("a"));
  settle();
  EXPECT_EQ(loads_, 2);
  EXPECT_TRUE(p->img_pic()->visible());
}

TEST_F(pic_test, a_picture_that_failed_to_load_loads_when_asked_again) {
  auto p = make_pic();
  const std::string late = url("late");
  std::filesystem::remove(late);
  p->set_pic_using_url("", late);
  settle();  // the file is missing: the queue drops the request
  EXPECT_EQ(p->pic_loading_url(), "");
  EXPECT_EQ(loads_, 0);
  write_png("late", 30, 30, 0xFFFF00);  // the picture is there now
  EXPECT_TRUE(p->set_pic_using_url("", late));
  settle();
  EXPECT_EQ(p->pic_url(), late);
  EXPECT_EQ(loads_, 1);

  // The same through a direct request.
  auto q = make_pic();
  const std::string gone = url("gone");
  std::filesystem::remove(gone);
  EXPECT_TRUE(q->set_pic_using_url("", gone, true));
  settle();
  EXPECT_EQ(q->pic_loading_url(), "");
  write_png("gone", 20, 20, 0x00FFFF);
  q->set_pic_using_url("", gone, true);
  settle();
  EXPECT_EQ(q->pic_url(), gone);

  // And when a stage hand-over empties the queue under a pending request.
  auto r = make_pic();
  r->set_pic_using_url("", url("a"));
  r->set_pic_using_url("", url("b"));  // waits
  auto s = make_pic();
  s->set_pic_using_url("", url("c"));
  file_loader_one_by_one::getInstance().reset();
  EXPECT_EQ(s->pic_loading_url(), "");
  s->set_pic_using_url("", url("c"));
  settle();
  EXPECT_EQ(s->pic_url(), url("c"));
}

// A touchable picture with a fixed box takes a tap anywhere in the box while its file
// is missing (a skill row's picture is what the row listens to); outside the box, when
// not touchable, or without a fixed box, the tap reaches what lies beneath.
TEST_F(pic_test, a_touchable_picture_takes_taps_over_its_box_while_its_file_is_missing) {
  auto beneath = vp::quad::create(400, 400, 0x333333);
  stage_->add_child(beneath);
  const std::string missing = url("missing");
  std::filesystem::remove(missing);
  const auto placed = [&](bool in_touchable, double in_w, double in_h) {
    auto p = make_pic();
    p->set_x(100);
    p->set_y(50);
    p->set_pic_width(in_w);
    p->set_pic_height(in_h);
    p->set_touchable(in_touchable);
    p->set_pic_using_url("", missing);
    return p;
  };
  auto p = placed(true, 104, 103);
  settle();
  ASSERT_EQ(p->img_pic(), nullptr) << "nothing is shown for the missing file";
  EXPECT_EQ(stage_->hit_test_stage({150, 100}), p.get());
  EXPECT_EQ(stage_->hit_test_stage({203, 152}), p.get()) << "the far corner";
  EXPECT_EQ(stage_->hit_test_stage({205, 100}), beneath.get()) << "right of the box";
  p->remove_from_parent();

  struct other {
    const char* what;
    bool touchable;
    double w, h;
  };
  for (const auto& c : {other{"not touchable", false, 104, 103}, other{"no fixed box", true, -1, -1}}) {
    SCOPED_TRACE(c.what);
    auto q = placed(c.touchable, c.w, c.h);
    settle();
    EXPECT_EQ(stage_->hit_test_stage({150, 100}), beneath.get());
    q->remove_from_parent();
  }
}

TEST_F(pic_test, textures_sizes_and_events) {
  auto p = make_pic();
  auto t1 = box_texture(30, 20, 0xFF8000FF);
  auto t2 = box_texture(80, 40, 0x8000FFFF);
  EXPECT_FALSE(p->set_pic_using_texture(nullptr));
  p->set_pic_width(104);  // height stays the texture's
  ASSERT_TRUE(p->set_pic_using_texture(t1));
  EXPECT_EQ(loads_, 1);
  ASSERT_EQ(sizes_.size(), 1u);
  EXPECT_EQ(sizes_[0], (pic::size_data{104, 20}));
  EXPECT_TRUE(p->set_pic_using_texture(t1));  // the same texture: no event, no sizing
  EXPECT_EQ(loads_, 1);
  EXPECT_EQ(sizes_.size(), 1u);
  EXPECT_EQ(p->img_pic(), p->get_child_at(0));  // lowest child

  // A box changed later takes effect with the next texture only.
  p->set_pic_width(-1);
  EXPECT_FLOAT_EQ(shown_width(*p), 104);
  p->set_pic_using_texture(t2);
  EXPECT_FLOAT_EQ(shown_width(*p), 80);
  EXPECT_TRUE(t1->is_disposed());  // the replaced texture of the widget was freed

  // A texture while a url is pending: it shows, then the url replaces it.
  p->set_pic_using_url("", url("b"));
  EXPECT_FALSE(p->img_pic()->visible());  // hidden at once
  auto t3 = box_texture(10, 10, 0xFFFFFFFF);
  p->set_pic_using_texture(t3);
  EXPECT_TRUE(p->img_pic()->visible());
  settle();
  EXPECT_EQ(p->pic_url(), url("b"));
  EXPECT_FLOAT_EQ(shown_width(*p), 50);
}

TEST_F(pic_test, grey_applies_to_the_first_picture_and_reset_switches_it_off) {
  auto p = make_pic();
  EXPECT_TRUE(p->set_gray_filter());
  p->set_pic_using_texture(box_texture(40, 40, 0xFF0000FF));
  ASSERT_TRUE(p->filter());
  const auto grey = p->filter()->apply({1, 0, 0, 1});
  EXPECT_NEAR(grey[0], 0.2225f, 1e-5);
  EXPECT_NEAR(grey[1], 0.2225f, 1e-5);
  EXPECT_NEAR(grey[3], 1, 1e-6);
  EXPECT_TRUE(capture(*p, "pic_grey"));
  p->reset();
  EXPECT_FALSE(p->is_using_filter());
  EXPECT_EQ(p->filter(), nullptr);
}

TEST_F(pic_test, pet_and_artifact_pictures_carry_their_stars) {
  auto pet = pic_pet::create();
  stage_->add_child(pet);
  pet->set_pic_using_texture(box_texture(95, 95, 0x406080FF));
  EXPECT_FALSE(pet->set_star(0));
  EXPECT_FALSE(pet->set_star(6));
  EXPECT_TRUE(pet->stars()->items().empty());
  EXPECT_TRUE(pet->set_star(3));
  EXPECT_EQ(pet->stars()->items().size(), 3u);
  EXPECT_EQ(pet->img_pic(), pet->get_child_at(0));  // the picture goes below the stars
  EXPECT_TRUE(capture(*pet, "pic_pet"));

  auto art = pic_artifact::create();
  stage_->add_child(art);
  pic_artifact::artifact_record blood{4, pic_artifact::COST_TYPE_BLOOD_TEAR, url("c")};
  EXPECT_TRUE(art->set_info_using_data(&blood));
  settle();
  ASSERT_EQ(art->stars()->items().size(), 4u);
  EXPECT_EQ(art->stars()->items()[0]->get_texture(), common_atlas_->get_texture("pet/star_blood"));
  EXPECT_FLOAT_EQ(shown_width(*art->get_pic()), 98);
  EXPECT_TRUE(capture(*art, "pic_artifact"));
  EXPECT_FALSE(art->set_info_using_data(nullptr));
  EXPECT_TRUE(art->stars()->items().empty());

  // Without the star region the row is left out and the star calls answer false.
  vesk::common_lib::image::image_manager::getInstance().asset_store().remove_atlas("common", false);
  auto bare = pic_pet::create();
  EXPECT_EQ(bare->stars(), nullptr);
  EXPECT_FALSE(bare->set_star(3));
}

TEST_F(pic_test, skill_picture_shows_the_slot_picture_and_the_passive_label) {
  vesk::test::install_unit_providers();  // the skill records behind the picture
  auto monster_slot = pic_skill::create(2);
  auto other_slot = pic_skill::create(0);
  EXPECT_NE(pic_skill::get_empty_img_path(2).find("overview_img/skill/empty_monster.png"), std::string::npos);
  EXPECT_NE(pic_skill::get_empty_img_path(0).find("overview_img/skill/empty.png"), std::string::npos);
  monster_slot->reset();
  other_slot->reset();
  EXPECT_EQ(monster_slot->get_pic()->pic_loading_url(), pic_skill::get_empty_img_path(2));
  EXPECT_EQ(other_slot->get_pic()->pic_loading_url(), pic_skill::get_empty_img_path(0));

  // Skill records whose pictures are files under a content base in the test folder.
  vesk::conf::set_cdnurl(dir_);
  std::filesystem::create_directories(dir_ + "images/overview_img/skill");
  std::filesystem::copy_file(url("a"), dir_ + "images/overview_img/skill/0.png",
                             std::filesystem::copy_options::overwrite_existing);
  namespace sk = ::vesk::obj::unit::skill_record;
  ASSERT_TRUE(::vesk::test::load_test_table(sk::passive_data::local_data::getInstance(),
                                            R"([{"i":0,"o_p":0},{"i":1,"o_p":1}])"));
  ASSERT_TRUE(::vesk::test::load_test_table(
      sk::local_data::getInstance(),
      R"([{"i":0,"i_n":0,"u_t":1,"u_t_i":0},{"i":1,"i_n":0,"u_t":1,"u_t_i":1},{"i":2,"i_n":0,"u_t":0}])"));
  auto s = pic_skill::create(1);
  stage_->add_child(s);
  struct row {
    int skill;
    bool show_passive, label_shown;
  };
  for (const row r : {row{0, true, true}, row{1, true, true}, row{0, false, false}, row{2, true, false}}) {
    EXPECT_TRUE(s->set_info(r.skill, r.show_passive));
    EXPECT_EQ(s->txt_passive()->visible(), r.label_shown);
  }
  EXPECT_FALSE(s->set_info(9, true)) << "no record: the empty look";
  EXPECT_TRUE(s->set_info(0, true));
  sk::passive_data::local_data::getInstance().clear();
  sk::local_data::getInstance().clear();
  EXPECT_EQ(s->width(), 104);
  settle();
  EXPECT_FLOAT_EQ(shown_width(*s->get_pic()), 104);
  EXPECT_FALSE(s->set_info_using_data(nullptr, true));
  EXPECT_FALSE(s->txt_passive()->visible());
  s->set_touchable(true);
  EXPECT_TRUE(s->get_pic()->touchable());
}

TEST_F(pic_test, ring_pet_picture_reveals_once_the_icon_is_in_place) {
  // The grade pictures come from the ring pets.
  vesk::contents::equipment::ring_pet_installer::install_providers();
  auto r = pic_ring_pet_with_bg::create();
  stage_->add_child(r);
  int revealed = 0;
  r->hold(vesk::platform::listen(*r, pic_ring_pet_with_bg::EVENT_SHOW_ANI_COMPLETE,
                                 [&](const vp::common_event&) { ++revealed; }));
  r->hidden_for_ani();
  r->show_ani();  // asked before the icon is there: waits
  frames(50);
  EXPECT_EQ(revealed, 0);
  EXPECT_TRUE(r->set_info(3, 1, true));
  EXPECT_EQ(r->icon()->img_pic()->get_texture(), common_atlas_->get_texture("ring_pet/2"));
  EXPECT_TRUE(r->symbol()->visible());
  EXPECT_FLOAT_EQ(r->icon()->alpha(), 0);
  vp::juggler::main().advance_time(0.3);
  EXPECT_NEAR(r->icon()->alpha(), 0.5, 1e-3);
  vp::juggler::main().advance_time(0.31);
  EXPECT_FLOAT_EQ(r->icon()->alpha(), 1);
  EXPECT_FLOAT_EQ(r->symbol()->alpha(), 1);
  EXPECT_EQ(revealed, 1);
  EXPECT_TRUE(capture(*r, "pic_ring_pet_unique"));

  // The same grade again before the next reveal: the icon accepts it silently and the
  // reveal still runs.
  r->hidden_for_ani();
  r->set_info(3, 1, true);
  r->show_ani();
  vp::juggler::main().advance_time(0.7);
  EXPECT_EQ(revealed, 2);

  r->set_info(4, 0, false);
  EXPECT_EQ(r->icon()->img_pic()->get_texture(), common_atlas_->get_texture("ring_pet/0"));
  EXPECT_FALSE(r->symbol()->visible());
  r->set_info(5, 3, false);  // no icon for that grade: the icon stays
  EXPECT_EQ(r->icon()->img_pic()->get_texture(), common_atlas_->get_texture("ring_pet/0"));
  EXPECT_EQ(r->ring_pet_index(), 5);
}

TEST_F(pic_test, stat_icon_is_centred_on_its_point) {
  auto icon = pic_stat_icon::create(10, 15);
  stage_->add_child(icon);
  EXPECT_FALSE(icon->set_icon(-1));
  EXPECT_FALSE(icon->set_icon(11));
  ASSERT_TRUE(icon->set_icon(4));  // 20 x 20
  EXPECT_FLOAT_EQ(icon->x(), 0);
  EXPECT_FLOAT_EQ(icon->y(), 5);
  ASSERT_TRUE(icon->set_icon(9));  // the attack speed icon, 24 x 18
  EXPECT_EQ(icon->img()->get_texture(), common_atlas_->get_texture("stat/5"));
  EXPECT_FLOAT_EQ(icon->x(), -2);
  EXPECT_FLOAT_EQ(icon->y(), 6);
  EXPECT_FALSE(icon->set_icon(3));  // no region in this atlas: the icon stays
  EXPECT_EQ(icon->img()->get_texture(), common_atlas_->get_texture("stat/5"));
  icon->set_pos(50, 50);
  EXPECT_FLOAT_EQ(icon->x(), 38);
  EXPECT_TRUE(capture(*icon, "pic_stat_icon"));
}

}  // namespace
