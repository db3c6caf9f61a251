// Stand-ins for missing art: what shape a name gets, labels and borders that keep their
// pixel size when the node is stretched, the palette's caption contrast, and the bounds
// of the registries.
#include "platform/display/placeholder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/trace.h"
#include "platform/display/button.h"
#include "platform/display/display_object_container.h"
#include "platform/display/display_renderer.h"
#include "platform/display/image.h"
#include "platform/display/nine_slice_image.h"
#include "platform/display/particle/particle_system.h"
#include "platform/display/placeholder_painter.h"
#include "platform/display/placeholder_palette.h"
#include "platform/display/texture.h"

using namespace vesk::platform;

namespace {

using kind = placeholder_painter::kind;
using palette = placeholder_palette;

class placeholder_test : public ::testing::Test {
 protected:
  void SetUp() override { placeholder::clear(); }
  void TearDown() override {
    placeholder::clear();
    set_trace_sink(nullptr);
  }
};

uint32_t rgb_of(uint32_t in_rgba) { return in_rgba >> 8; }

// Bounding box (w, h) of the pixels that are neither transparent nor one of in_plain.
point odd_pixels_box(const captured_pixels& in_px, const std::vector<uint32_t>& in_plain) {
  int x0 = in_px.width, y0 = in_px.height, x1 = -1, y1 = -1;
  for (int y = 0; y < in_px.height; ++y)
    for (int x = 0; x < in_px.width; ++x) {
      uint32_t v = in_px.at(x, y);
      if ((v & 0xFF) == 0) continue;
      bool plain = false;
      for (uint32_t c : in_plain) plain = plain || rgb_of(v) == c;
      if (plain) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  if (x1 < 0) return {};
  return {static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
}

TEST_F(placeholder_test, the_name_and_the_size_on_screen_choose_the_shape) {
  struct row {
    const char* name;
    float w, h;
    kind expected;
  } rows[] = {
      {"bg", 420, 440, kind::panel},
      {"popups/option/frame", 300, 200, kind::panel},
      {"btn_yes", 200, 40, kind::button},
      {"btn/btn_close6_24", 64, 64, kind::button},
      {"goods/gold", 64, 64, kind::icon},
      {"reward_icon/ruby", 90, 90, kind::icon},
      {"guage/hp", 120, 12, kind::gauge},
      {"line", 400, 2, kind::line},
      {"banner_gh", 400, 3, kind::line},  // squashed to a separator
      {"check", 40, 40, kind::icon},      // a small picture
      {"banner_gh", 240, 120, kind::picture},
      {"gauge/bg", 64, 8, kind::gauge},  // a gauge's track, not a panel
      {"bg_type4/1", 512, 768, kind::backdrop},
      {"field_infinity_lobby/2", 512, 220, kind::backdrop},
      {"bg_type4/1", 64, 64, kind::icon},  // too small to be scenery
      {"shop/tab", 146, 50, kind::tab},    // every window's tabs look alike
      {"pick_shop/tab_on", 146, 50, kind::tab},
      {"card/btn_tab_20", 120, 40, kind::tab},
      {"manage/tab_line", 600, 4, kind::line},
      {"level_up/tab_bg", 600, 60, kind::panel},
  };
  for (const auto& r : rows) EXPECT_EQ(placeholder_painter::kind_of(r.name, r.w, r.h), r.expected) << r.name;
}

TEST_F(placeholder_test, a_label_keeps_its_pixel_size_however_the_node_is_stretched) {
  const std::string name = "banner_gh";
  const uint32_t fill = palette::of_name(name), rim = palette::mix(fill, 0x000000, 0.35f);
  point text = placeholder_painter::label_size(name);
  ASSERT_GT(text.x, 0) << "no label font";
  placeholder_painter::set_show_all_labels(true);  // names are written only for art work
  struct row {
    float sx, sy;
  } rows[] = {{1, 1}, {3, 2}, {0.8f, 4}};
  for (const auto& r : rows) {
    auto root = display_object_container::create();
    auto img = image::create(placeholder::make_texture(name, 120, 60));
    img->set_scale_x(r.sx);
    img->set_scale_y(r.sy);
    root->add_child(img);
    auto px = capture_pixels(*root);
    point box = odd_pixels_box(px, {fill, rim});
    // The label is the only thing drawn in other colours, at its own size.
    EXPECT_LE(box.x, text.x) << r.sx << "x" << r.sy;
    EXPECT_GE(box.x, text.x - 6) << r.sx << "x" << r.sy;
    EXPECT_LE(box.y, text.y) << r.sx << "x" << r.sy;
    EXPECT_GE(box.y, 4) << r.sx << "x" << r.sy;
  }
  placeholder_painter::set_show_all_labels(false);
}

// Without the art-work switch no word of a name shows on a picture or on a panel (a
// panel carries nothing but its border).
TEST_F(placeholder_test, no_word_of_a_name_shows_unless_every_label_is_asked_for) {
  const point word = placeholder_painter::label_size("banner");
  ASSERT_GT(word.x, 0) << "no label font";
  struct row {
    const char* name;
    float w, h;
  } rows[] = {{"popup/banner", 240, 120}, {"popups/option/frame", 300, 200}};
  for (const auto& r : rows) {
    const uint32_t fill = palette::of_name(r.name), rim = palette::mix(fill, 0x000000, 0.35f);
    auto root = display_object_container::create();
    root->add_child(image::create(placeholder::make_texture(r.name, r.w, r.h)));
    auto px = capture_pixels(*root);
    point box = odd_pixels_box(px, {fill, rim, palette::PANEL, palette::PANEL_BORDER});
    EXPECT_LT(box.x, word.x) << r.name;
  }
}

// Without the art-work switch a stand-in carries no letter at all: a picture is a flat
// tile, an icon button its plain plate, an icon a disc of one colour; the switch brings
// each one's mark back.
TEST_F(placeholder_test, no_letter_marks_a_stand_in_unless_every_label_is_asked_for) {
  const uint32_t face = palette::accent();
  struct row {
    const char* name;
    float w, h;
    std::vector<uint32_t> flat;  // every colour a plain stand-in of this kind is drawn in
  } rows[] = {
      {"popup/banner_gh",
       120,
       100,
       {palette::of_name("popup/banner_gh"), palette::mix(palette::of_name("popup/banner_gh"), 0x000000, 0.35f)}},
      {"menu/btn_notice", 80, 80, {face, palette::mix(face, 0x000000, 0.45f), palette::mix(face, 0xFFFFFF, 0.3f)}},
      {"reward_icon/ruby", 64, 64, {}},
      {"goods/gold", 48, 48, {}},
  };
  for (const auto& r : rows) {
    auto root = display_object_container::create();
    root->add_child(image::create(placeholder::make_texture(r.name, r.w, r.h)));
    const auto plain = capture_pixels(*root);
    ASSERT_EQ(plain.width, static_cast<int>(r.w)) << r.name;
    if (!r.flat.empty()) {
      EXPECT_EQ(odd_pixels_box(plain, r.flat).x, 0) << r.name;
    } else {
      // The middle of the disc is one colour: no glyph on it.
      const uint32_t mid = rgb_of(plain.at(plain.width / 2, plain.height / 2));
      for (int y = plain.height / 4; y < plain.height * 3 / 4; ++y)
        for (int x = plain.width / 4; x < plain.width * 3 / 4; ++x)
          ASSERT_EQ(rgb_of(plain.at(x, y)), mid) << r.name << " at " << x << "," << y;
    }
    placeholder_painter::set_show_all_labels(true);
    const auto labelled = capture_pixels(*root);
    placeholder_painter::set_show_all_labels(false);
    EXPECT_NE(labelled.rgba, plain.rgba) << r.name << ": the switch shows no mark";
  }
}

// A close button keeps a sign that reads without a letter: a cross drawn across its
// face. A large decoration is a quiet plate the scene shows through, not a block.
TEST_F(placeholder_test, a_close_button_shows_a_cross_and_large_pictures_are_translucent) {
  auto root = display_object_container::create();
  root->add_child(image::create(placeholder::make_texture("btn/btn_close6_24", 60, 60)));
  const auto close = capture_pixels(*root);
  ASSERT_EQ(close.width, 60);
  const uint32_t face = palette::accent();
  EXPECT_NE(rgb_of(close.at(30, 29)), face) << "no cross in the middle";
  EXPECT_NE(rgb_of(close.at(22, 21)), face) << "no stroke towards the corner";
  EXPECT_EQ(rgb_of(close.at(30, 12)), face) << "the cross fills the face";
  EXPECT_EQ(rgb_of(close.at(12, 29)), face);

  auto stones = display_object_container::create();
  stones->add_child(image::create(placeholder::make_texture("dragon_room/stone_left", 318, 420)));
  const auto plate = capture_pixels(*stones);
  ASSERT_EQ(plate.width, 318);
  const uint32_t mid = plate.at(159, 210);
  EXPECT_GT(mid & 0xFF, 0u);
  EXPECT_LT(mid & 0xFF, 128u) << "a large decoration hides the scene behind it";
}

TEST_F(placeholder_test, panels_keep_their_border_width_and_slices_share_one_border) {
  for (float w : {80.0f, 600.0f}) {
    auto root = display_object_container::create();
    auto panel = nine_slice_image::create(placeholder::make_texture("frame", 32, 32), {8, 8, 16, 16});
    panel->set_size(w, w / 2);
    root->add_child(panel);
    auto px = capture_pixels(*root);
    int border = 0;
    while (border < px.width && rgb_of(px.at(border, px.height / 2)) == palette::PANEL_BORDER) ++border;
    EXPECT_EQ(border, 2) << w;
    EXPECT_EQ(rgb_of(px.at(border, px.height / 2)), palette::PANEL) << w;
  }

  // Regions cut from a stand-in (a slice grid built from pieces) keep only the outer sides.
  auto whole = placeholder::make_texture("bg", 60, 60);
  struct row {
    rectangle piece;
    uint8_t sides;
  } rows[] = {
      {{0, 0, 20, 20}, texture::side_left | texture::side_top},
      {{20, 20, 20, 20}, 0},
      {{40, 20, 20, 40}, texture::side_right | texture::side_bottom},
      {{0, 0, 60, 60}, texture::side_all},
  };
  for (const auto& r : rows) {
    auto piece = texture::from_region(whole, r.piece);
    EXPECT_TRUE(piece->is_placeholder());
    EXPECT_EQ(piece->placeholder_sides(), r.sides) << r.piece.x << "," << r.piece.y;
  }
}

TEST_F(placeholder_test, captions_keep_their_contrast_on_every_fill_they_sit_on) {
  // Fills and the caption colours the screens put on them.
  std::vector<std::pair<uint32_t, std::vector<uint32_t>>> fills = {
      {palette::PANEL, {palette::TEXT_LIGHT, 0xB1A280, 0xFFCC00}},
      {palette::accent(), {palette::TEXT_LIGHT, palette::TEXT_DARK}},
      {palette::accent_pressed(), {palette::TEXT_LIGHT}},
      {palette::TRACK, {palette::TEXT_LIGHT}},
  };
  for (const char* n : {"banner_gh", "btn_review", "slot_20", "check", "field/ground", "a", "zz_top"})
    fills.push_back({palette::of_name(n), {palette::TEXT_LIGHT, palette::TEXT_DARK}});
  for (int i = 0; i < 300; ++i)
    fills.push_back({palette::of_name("name" + std::to_string(i)), {palette::TEXT_LIGHT, palette::TEXT_DARK}});
  for (const char* c : {"goods/gold", "goods/ruby", "goods/star_stone", "goods/rebirth_point", "goods/blood_tear"})
    fills.push_back({palette::currency(c), {palette::text_on(palette::currency(c))}});
  for (const auto& [fill, texts] : fills)
    for (uint32_t t : texts) EXPECT_GE(palette::contrast(fill, t), 4.5) << std::hex << fill << " / " << t;

  EXPECT_EQ(palette::of_name("banner_gh"), palette::of_name("banner_gh"));
  EXPECT_NE(palette::of_name("banner_gh"), palette::of_name("btn_review"));
  EXPECT_NEAR(palette::contrast(0xFFFFFF, 0x000000), 21, 1e-6);
}

TEST_F(placeholder_test, a_stand_in_button_shows_a_pressed_face_while_held) {
  auto b = button::create(placeholder::make_texture("btn_yes", 200, 40));
  b->set_scale_when_down(1);  // only the face tells the states apart
  auto up = capture_pixels(*b);
  b->set_state(button::state::down);
  auto down = capture_pixels(*b);
  b->set_state(button::state::up);
  auto again = capture_pixels(*b);
  EXPECT_NE(up.rgba, down.rgba);
  EXPECT_EQ(up.rgba, again.rgba);
  // The face holds the caption colour's contrast in both states; only its bevel moves.
  EXPECT_EQ(rgb_of(up.at(100, 20)), palette::accent());

  // A wide button leaves its name off (its owner writes the caption) unless every label
  // is asked for.
  placeholder_painter::set_show_all_labels(true);
  auto named = capture_pixels(*b);
  placeholder_painter::set_show_all_labels(false);
  EXPECT_NE(named.rgba, up.rgba);
}

TEST_F(placeholder_test, the_registries_stay_bounded_under_a_stream_of_new_names) {
  std::vector<std::string> lines;
  set_trace_sink([&](const std::string& l) { lines.push_back(l); });
  auto kept = placeholder::make_texture("kept", 10, 10);
  for (std::size_t i = 0; i < placeholder::kMaxShared * 3; ++i) placeholder::make_texture("n" + std::to_string(i));
  EXPECT_LE(placeholder::shared_count(), placeholder::kMaxShared);
  EXPECT_EQ(kept->width(), 10);  // a holder keeps its own whatever the registry dropped

  for (std::size_t i = 0; i < placeholder::kMaxReported + 50; ++i)
    placeholder::report_missing("texture", "t" + std::to_string(i));
  EXPECT_EQ(placeholder::reported_count(), static_cast<int>(placeholder::kMaxReported));
  EXPECT_EQ(lines.size(), placeholder::kMaxReported + 1);  // and one line saying the rest go untraced
}

TEST_F(placeholder_test, a_gauge_without_a_size_is_a_bar_and_other_names_a_square) {
  auto gauge = placeholder::make_texture("gauge/type1");
  EXPECT_EQ(gauge->width(), placeholder::NOMINAL_GAUGE_W);
  EXPECT_EQ(gauge->height(), placeholder::NOMINAL_GAUGE_H);
  auto picture = placeholder::make_texture("unit/portrait");
  EXPECT_EQ(picture->width(), 64);
  EXPECT_EQ(picture->height(), 64);
  EXPECT_EQ(placeholder::make_texture("gauge/type1", 64, 64)->height(), 64);  // an asked size stands
}

// Scenery stand-ins are a smooth vertical blend with no label: far layers light at the
// horizon, near ones darker at the bottom, and no saturated colour anywhere.
TEST_F(placeholder_test, scenery_is_a_calm_gradient_by_depth) {
  for (const char* name : {"bg_type4/1", "field_type2/3"}) {
    auto root = display_object_container::create();
    root->add_child(image::create(placeholder::make_texture(name, 300, 400)));
    auto px = capture_pixels(*root);
    ASSERT_EQ(px.width, 300) << name;
    double prev = -1;
    bool monotone = true;
    for (int y = 0; y < 400; y += 20) {
      const uint32_t c = rgb_of(px.at(150, y));
      EXPECT_EQ(c, rgb_of(px.at(10, y))) << name << " row " << y << " is not one colour";
      const int r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
      EXPECT_LT(std::max({r, g, b}) - std::min({r, g, b}), 80) << name << " row " << y;
      const double l = palette::luminance(c);
      if (prev >= 0 && (std::string(name).starts_with("bg") ? l < prev - 1e-3 : l > prev + 1e-3)) monotone = false;
      prev = l;
    }
    EXPECT_TRUE(monotone) << name;
  }
}

// A particle whose texture is missing is a round dot: its corners stay empty.
TEST_F(placeholder_test, stand_in_particles_are_round_dots) {
  particle_config c;
  c.source_x = c.source_y = 20;
  c.start_size = c.finish_size = 30;
  c.max_particles = 1;
  auto ps = particle_system::create(c, nullptr);
  ps->start(10);
  ps->advance_time(0.1);
  auto root = display_object_container::create();
  root->add_child(ps);
  auto px = capture_pixels(*root);
  ASSERT_GE(px.width, 28);
  EXPECT_NE(px.at(px.width / 2, px.height / 2) & 0xFF, 0u);
  EXPECT_EQ(px.at(1, 1) & 0xFF, 0u);
  EXPECT_EQ(px.at(px.width - 2, px.height - 2) & 0xFF, 0u);
}

// An on/off choice on stand-ins: the slot is an empty ring and the check a dot that sits
// inside it, so the chosen one reads at a glance.
// A page arrow without its art shows its head on the side it leads to, so the page number
// written on the other side is not all it shows.
TEST_F(placeholder_test, an_arrow_shows_its_head_on_the_side_it_points_to) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left);
    auto root = display_object_container::create();
    root->add_child(image::create(placeholder::make_texture(left ? "arrow/left" : "arrow/right", 60, 60)));
    const auto px = capture_pixels(*root);
    ASSERT_EQ(px.width, 60);
    const int head = left ? 16 : 44, other = left ? 44 : 16;
    EXPECT_NE(rgb_of(px.at(head, 30)), rgb_of(px.at(other, 30))) << "the head stands out of the disc";
    EXPECT_EQ(rgb_of(px.at(other, 30)), rgb_of(px.at(30, 10))) << "the far side is the plain disc";
  }
}

TEST_F(placeholder_test, a_checked_slot_shows_a_dot_inside_a_ring) {
  auto root = display_object_container::create();
  root->add_child(image::create(placeholder::make_texture("slot_20", 40, 40)));
  const auto empty = capture_pixels(*root);
  root->add_child(image::create(placeholder::make_texture("check", 40, 40)));
  const auto checked = capture_pixels(*root);
  ASSERT_EQ(empty.width, 40);
  EXPECT_EQ(rgb_of(empty.at(20, 20)), palette::TRACK);
  EXPECT_EQ(rgb_of(empty.at(20, 3)), palette::PANEL_BORDER);
  EXPECT_EQ(rgb_of(checked.at(20, 20)), palette::GAUGE);
  EXPECT_EQ(rgb_of(checked.at(20, 3)), palette::PANEL_BORDER);  // the ring still shows
}

}  // namespace
