// The equipment item picture: frame, item picture, grade symbols, the set symbol of the
// special armours (real PNG files through the sequential queue), the hide-and-reveal
// fade, refreshing one widget with other items, and the picture queries it relies on.
#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "platform/display/image.h"
#include "support/ui_fixture.h"
#include "ui/common/pic/pic.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/common/pic/pic_ring_pet_with_bg.h"

using namespace ui_test;
using vesk::common_lib::file_loader::file_loader_one_by_one;
using vesk::contents::equipment::logic::equipment_manager;
using vesk::ui::common::pic::pic;
using vesk::ui::common::pic::pic_equipment_with_bg;
namespace equipment_data = vesk::contents::equipment::logic::data;

namespace {

// Item records by position: 0 a plain weapon (base 5, D), 1 another (base 6, A), 2 the
// lava armour (base 135, SET, symbol file present), 3 the dark armour (base 136, SET,
// symbol file missing), 4 an item whose base has no picture in the atlas (base 7).
constexpr const char* kItems = R"([
  {"i": 0, "ba_i": 5, "g": 0},
  {"i": 1, "ba_i": 6, "g": 3},
  {"i": 2, "ba_i": 135, "g": 4},
  {"i": 3, "ba_i": 136, "g": 4},
  {"i": 4, "ba_i": 7, "g": 2}
])";

class equipment_pic_test : public ui_fixture {
 protected:
  void SetUp() override {
    ui_fixture::SetUp();
    reset_equipment();
    equipment_data::local_data::getInstance().load_text(kItems);
    common_->add_region("equipment/symbol/a", {120, 40, 30, 30});
    common_->add_region("equipment/symbol/set", {40, 40, 34, 34});
    write_png(symbol_dir() + "lava.png", 40, 40, 0xFF6600);
    fs::remove(symbol_dir() + "dark_lord.png");
  }
  void TearDown() override {
    reset_equipment();
    ui_fixture::TearDown();
  }
  void reset_equipment() {
    equipment_data::local_data::getInstance().clear();
    equipment_manager::getInstance().clear();
    file_loader_one_by_one::getInstance().clear();
    platform::placeholder::clear();
  }
  static std::string symbol_dir() { return content_dir() + "images/overview_img/equipment/symbol/"; }

  // An "equipment" atlas with the frame and the pictures of bases 5, 6, 135 and 136.
  void make_equipment_atlas() {
    constexpr int W = 256, H = 192;
    std::vector<uint32_t> px(W * H, 0);
    auto paint = [&](int in_x, int in_y, int in_w, int in_h, uint32_t in_rgba) {
      for (int y = in_y; y < in_y + in_h; ++y)
        for (int x = in_x; x < in_x + in_w; ++x) px[y * W + x] = in_rgba;
    };
    paint(0, 0, 89, 102, 0x5A3A20FF);  // bg: dark frame, lighter inside
    paint(4, 4, 81, 94, 0xC8A878FF);
    paint(100, 0, 70, 70, 0xD03030FF);   // 5
    paint(180, 0, 70, 70, 0x30A040FF);   // 6
    paint(100, 80, 70, 70, 0x7030A0FF);  // 135
    paint(180, 80, 70, 70, 0x2050C0FF);  // 136
    equipment_ = platform::texture_atlas::create(platform::texture::from_pixels(W, H, px));
    equipment_->add_region("bg", {0, 0, 89, 102});
    equipment_->add_region("5", {100, 0, 70, 70});
    equipment_->add_region("6", {180, 0, 70, 70});
    equipment_->add_region("135", {100, 80, 70, 70});
    equipment_->add_region("136", {180, 80, 70, 70});
    common_lib::image::image_manager::getInstance().asset_store().add_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_EQUIPMENT, equipment_);
  }

  std::shared_ptr<pic_equipment_with_bg> make_widget() {
    auto w = pic_equipment_with_bg::create();
    stage_->add_child(w);
    w->hold(vesk::platform::listen(*w, pic_equipment_with_bg::EVENT_SHOW_ANI_COMPLETE,
                                   [this](const platform::common_event&) { ++completes_; }));
    return w;
  }
  static std::shared_ptr<platform::texture> shown(const std::shared_ptr<pic>& in_pic) {
    return in_pic->img_pic() ? in_pic->img_pic()->get_texture() : nullptr;
  }
  // Lets the sequential queue read its files.
  void settle() { pump(300); }

  std::shared_ptr<platform::texture_atlas> equipment_;
  int completes_ = 0;
};

TEST_F(equipment_pic_test, layout_frame_and_picture) {
  make_equipment_atlas();
  auto w = make_widget();
  ASSERT_EQ(w->num_children(), 4);
  EXPECT_EQ(w->get_child_at(0), w->pic_bg());
  EXPECT_EQ(w->get_child_at(1), w->pic_item());
  EXPECT_EQ(w->get_child_at(2), w->pic_grade());
  EXPECT_EQ(w->get_child_at(3), w->pic_symbol());
  // The frame shows at once, before any item.
  EXPECT_EQ(shown(w->pic_bg()), equipment_->get_texture("bg"));
  EXPECT_FLOAT_EQ(w->pic_bg()->img_pic()->width(), 89);
  EXPECT_FLOAT_EQ(w->pic_bg()->img_pic()->height(), 102);
  EXPECT_EQ(w->equipment_index(), -1);
  // The ring pet picture wears the same frame, from the equipment model.
  EXPECT_EQ(shown(vesk::ui::common::pic::pic_ring_pet_with_bg::create()->bg()), equipment_->get_texture("bg"));

  EXPECT_TRUE(w->set_info(0, 5, 0));
  EXPECT_EQ(w->equipment_index(), 0);
  EXPECT_TRUE(w->is_loaded());
  EXPECT_EQ(shown(w->pic_item()), equipment_->get_texture("5"));
  EXPECT_FLOAT_EQ(w->pic_item()->x(), 9);
  EXPECT_FLOAT_EQ(w->pic_item()->y(), 17);
  EXPECT_FLOAT_EQ(w->pic_item()->img_pic()->width(), 70);
  EXPECT_FLOAT_EQ(w->pic_item()->img_pic()->height(), 70);
  EXPECT_FLOAT_EQ(w->pic_symbol()->x(), -35);
  EXPECT_FLOAT_EQ(w->pic_symbol()->y(), -33);

  // Taps go to the frame only.
  w->set_touchable(true);
  EXPECT_TRUE(w->touchable());
  EXPECT_TRUE(w->pic_bg()->touchable());
  EXPECT_FALSE(w->pic_item()->touchable());
}

TEST_F(equipment_pic_test, grade_symbols_by_grade_and_on_change) {
  make_equipment_atlas();
  struct row {
    int grade;
    const char* texture;  // nullptr: hidden
    float x, y;
  };
  const row rows[] = {{0, nullptr, 0, 0},
                      {1, nullptr, 0, 0},
                      {2, nullptr, 0, 0},
                      {3, "equipment/symbol/a", 59, 0},
                      {4, "equipment/symbol/set", 53, -3},
                      {7, nullptr, 0, 0}};
  // One widget walks through every grade, so a symbol shown before must go away.
  auto w = make_widget();
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& r : rows) {
      SCOPED_TRACE(r.grade);
      w->set_info(0, 5, r.grade);
      if (!r.texture) {
        EXPECT_FALSE(w->pic_grade()->visible());
        continue;
      }
      EXPECT_TRUE(w->pic_grade()->visible());
      EXPECT_EQ(shown(w->pic_grade()), common_->get_texture(r.texture));
      EXPECT_FLOAT_EQ(w->pic_grade()->x(), r.x);
      EXPECT_FLOAT_EQ(w->pic_grade()->y(), r.y);
      // Drawn at the texture's own size.
      EXPECT_FLOAT_EQ(w->pic_grade()->img_pic()->width(), common_->get_texture(r.texture)->width());
    }
  }

  // A grade symbol missing from the common atlas leaves the symbol as it was.
  w->set_info(0, 5, 4);
  common_->remove_region("equipment/symbol/a");
  w->set_info(0, 5, 3);
  EXPECT_TRUE(w->pic_grade()->visible());
  EXPECT_EQ(shown(w->pic_grade()), common_->get_texture("equipment/symbol/set"));
  EXPECT_FLOAT_EQ(w->pic_grade()->x(), 53);
}

TEST_F(equipment_pic_test, empty_or_missing_pictures_keep_what_is_shown) {
  make_equipment_atlas();
  auto w = make_widget();
  // An empty item on a fresh widget: nothing but the frame.
  EXPECT_TRUE(w->set_info(-1, -1, 0));
  EXPECT_EQ(w->equipment_index(), -1);
  EXPECT_FALSE(w->is_loaded());
  EXPECT_EQ(shown(w->pic_item()), nullptr);
  EXPECT_FALSE(w->pic_grade()->visible());
  EXPECT_EQ(shown(w->pic_symbol()), nullptr);

  // A base without a picture keeps the previous one, and a reveal asked for never runs.
  w->set_info(0, 5, 0);
  w->hidden_for_ani();
  w->set_info(4, 7, 2);
  EXPECT_EQ(w->equipment_index(), 4);
  EXPECT_FALSE(w->is_loaded());
  EXPECT_EQ(shown(w->pic_item()), equipment_->get_texture("5"));
  EXPECT_FALSE(w->show_ani());
  pump(1000);
  EXPECT_EQ(completes_, 0);
  EXPECT_FLOAT_EQ(w->pic_item()->alpha(), 0);

  // No equipment atlas at all: neither frame nor picture, and no failure.
  common_lib::image::image_manager::getInstance().asset_store().remove_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_EQUIPMENT, false);
  auto bare = make_widget();
  EXPECT_EQ(shown(bare->pic_bg()), nullptr);
  EXPECT_TRUE(bare->set_info(0, 5, 3));
  EXPECT_EQ(shown(bare->pic_item()), nullptr);
  EXPECT_TRUE(bare->pic_grade()->visible());
}

TEST_F(equipment_pic_test, missing_art_shows_placeholders_at_the_fixed_sizes) {
  // The atlas files were missing: the loader handed over a placeholder atlas.
  common_lib::image::image_manager::getInstance().asset_store().add_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_EQUIPMENT, platform::placeholder::make_atlas("equipment"));
  auto w = make_widget();
  ASSERT_NE(shown(w->pic_bg()), nullptr);
  EXPECT_TRUE(shown(w->pic_bg())->is_placeholder());
  EXPECT_FLOAT_EQ(w->pic_bg()->img_pic()->width(), 89);
  w->set_info(0, 5, 0);
  ASSERT_NE(shown(w->pic_item()), nullptr);
  EXPECT_TRUE(shown(w->pic_item())->is_placeholder());
  EXPECT_EQ(shown(w->pic_item())->name(), "5");
  EXPECT_FLOAT_EQ(w->pic_item()->img_pic()->width(), 70);
  EXPECT_FLOAT_EQ(w->pic_item()->img_pic()->height(), 70);
  EXPECT_TRUE(w->show_ani());
}

TEST_F(equipment_pic_test, set_symbol_follows_the_item_on_refresh) {
  make_equipment_atlas();
  auto w = make_widget();
  const std::string lava = symbol_dir() + "lava.png";
  w->set_info(2, 135, 4);
  EXPECT_EQ(w->pic_symbol()->pic_loading_url(), lava);
  settle();
  EXPECT_EQ(w->pic_symbol()->pic_url(), lava);
  ASSERT_NE(shown(w->pic_symbol()), nullptr);
  EXPECT_FLOAT_EQ(w->pic_symbol()->img_pic()->width(), 40);  // its own size
  EXPECT_TRUE(w->pic_symbol()->img_pic()->visible());

  // The same armour again: no second load.
  w->set_info(2, 135, 4);
  EXPECT_EQ(file_loader_one_by_one::getInstance().pending(), 0u);

  // A plain item on the same widget drops the symbol.
  w->set_info(1, 6, 3);
  EXPECT_EQ(w->pic_symbol()->pic_url(), "");
  EXPECT_FALSE(w->pic_symbol()->img_pic()->visible());

  // A symbol file that is missing stays empty; nothing waits for it.
  w->set_info(3, 136, 4);
  settle();
  EXPECT_EQ(w->pic_symbol()->pic_url(), "");
  EXPECT_EQ(w->pic_symbol()->pic_loading_url(), "");
  EXPECT_EQ(shown(w->pic_item()), equipment_->get_texture("136"));

  // An armour switched away while its symbol loads never shows that symbol.
  w->set_info(2, 135, 4);
  w->set_info(0, 5, 0);
  settle();
  EXPECT_EQ(w->pic_symbol()->pic_url(), "");
  EXPECT_EQ(shown(w->pic_item()), equipment_->get_texture("5"));
}

TEST_F(equipment_pic_test, reveal_fades_the_item_in_and_reports_once) {
  make_equipment_atlas();
  auto w = make_widget();
  // Asked before any item: waits for the picture.
  EXPECT_TRUE(w->hidden_for_ani());
  EXPECT_FALSE(w->show_ani());
  pump(1000);
  EXPECT_EQ(completes_, 0);
  for (const auto& child : {w->pic_item(), w->pic_grade(), w->pic_symbol()}) EXPECT_FLOAT_EQ(child->alpha(), 0);
  EXPECT_FLOAT_EQ(w->pic_bg()->alpha(), 1);

  w->set_info(2, 135, 4);
  pump(300);
  EXPECT_GT(w->pic_item()->alpha(), 0);
  EXPECT_LT(w->pic_item()->alpha(), 1);
  EXPECT_EQ(completes_, 0);
  EXPECT_FLOAT_EQ(w->pic_bg()->alpha(), 1);
  pump(310);
  EXPECT_EQ(completes_, 1);
  EXPECT_FALSE(w->is_ani());
  for (const auto& child : {w->pic_item(), w->pic_grade(), w->pic_symbol()}) EXPECT_FLOAT_EQ(child->alpha(), 1);

  // The same item again does not replay a finished reveal.
  w->hidden_for_ani();
  w->set_info(2, 135, 4);
  pump(1000);
  EXPECT_EQ(completes_, 1);
  EXPECT_FLOAT_EQ(w->pic_item()->alpha(), 0);

  // Loaded already: the reveal starts at once.
  EXPECT_TRUE(w->show_ani());
  pump(700);
  EXPECT_EQ(completes_, 2);
  EXPECT_FLOAT_EQ(w->pic_grade()->alpha(), 1);
}

TEST_F(equipment_pic_test, dispose_stops_the_reveal_and_forgets_the_item) {
  make_equipment_atlas();
  auto w = make_widget();
  w->set_info(2, 135, 4);
  w->hidden_for_ani();
  w->show_ani();
  pump(200);
  w->dispose();
  w->dispose();  // twice is harmless
  pump(1000);
  EXPECT_EQ(completes_, 0);
  EXPECT_EQ(w->equipment_index(), -1);
  EXPECT_FALSE(w->is_loaded());
  EXPECT_FALSE(w->is_ani());
  EXPECT_FALSE(w->hidden_for_ani());
  EXPECT_FALSE(w->set_info(0, 5, 0));
  EXPECT_FALSE(w->show_ani());
}

TEST_F(equipment_pic_test, picture_queries) {
  auto& m = equipment_manager::getInstance();
  const std::string base = content_dir() + "images/overview_img/equipment/symbol/";
  const std::pair<int, const char*> symbols[] = {{135, "lava.png"},   {136, "dark_lord.png"}, {137, "blood.png"},
                                                 {138, "martin.png"}, {139, "lene.png"},      {140, "dragon.png"},
                                                 {141, "wood.png"},   {142, "rich.png"},      {143, "xmas.png"},
                                                 {144, "slime.png"},  {148, "raccoon.png"}};
  for (const auto& [b, file] : symbols) EXPECT_EQ(m.get_symbol_armor_path_using_base_index(b), base + file) << b;
  for (int b : {-1, 0, 27, 134, 145, 147, 149}) EXPECT_EQ(m.get_symbol_armor_path_using_base_index(b), "") << b;
  // Through the item record: unknown or negative items have none.
  EXPECT_EQ(m.get_symbol_armor_path(2), base + "lava.png");
  EXPECT_EQ(m.get_symbol_armor_path(0), "");
  EXPECT_EQ(m.get_symbol_armor_path(99), "");
  EXPECT_EQ(m.get_symbol_armor_path(-1), "");

  EXPECT_EQ(m.get_pic_bg_tex(), nullptr);  // atlas not loaded
  EXPECT_EQ(m.get_pic_tex(5), nullptr);
  make_equipment_atlas();
  EXPECT_EQ(m.get_pic_bg_tex(), equipment_->get_texture("bg"));
  EXPECT_EQ(m.get_pic_tex(5), equipment_->get_texture("5"));
  EXPECT_EQ(m.get_pic_tex(7), nullptr);
  EXPECT_EQ(m.get_pic_tex(-1), nullptr);
}

TEST_F(equipment_pic_test, draws) {
  auto panel = platform::display_object_container::create();
  panel->set_position(40, 40);
  stage_->add_child(panel);
  // A placeholder picture first (the art was missing), then with the real atlas: D weapon,
  // A weapon, lava SET armour with its symbol, dark SET armour (symbol file missing) and
  // an empty slot.
  common_lib::image::image_manager::getInstance().asset_store().add_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_EQUIPMENT, platform::placeholder::make_atlas("equipment"));
  auto ph = pic_equipment_with_bg::create();
  ph->set_position(40, 40);
  panel->add_child(ph);
  ph->set_info(0, 5, 3);
  make_equipment_atlas();
  const int items[][3] = {{0, 5, 0}, {1, 6, 3}, {2, 135, 4}, {3, 136, 4}, {-1, -1, 0}};
  int col = 1;
  for (const auto& it : items) {
    auto w = pic_equipment_with_bg::create();
    w->set_position(static_cast<float>(col++ * 115 + 40), 40);
    panel->add_child(w);
    w->set_info(it[0], it[1], it[2]);
  }
  settle();
  EXPECT_GT(drawn_pixels(*panel), 5 * 89 * 102);
  EXPECT_TRUE(save(*panel, "equipment_pic.png"));
}

}  // namespace
