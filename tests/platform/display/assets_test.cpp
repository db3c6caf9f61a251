// Textures, atlases, bitmap fonts, the font table, the asset store and the placeholders
// that stand in for anything missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/trace.h"
#include "platform/display/asset_store.h"
#include "platform/display/bitmap_font.h"
#include "platform/display/display_renderer.h"
#include "platform/display/font_registry.h"
#include "platform/display/movie_clip.h"
#include "platform/display/placeholder.h"
#include "platform/display/quad.h"
#include "platform/display/text_layout.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

using namespace vesk::platform;
namespace fs = std::filesystem;

namespace {

// Feeds fixture files, literal strings and files written under the build folder to the loaders,
// and checks both the results and what comes back for broken or missing input. A picture whose
// pixels encode their own position shows which part of a sheet a region reads. The fixture class
// empties the shared placeholders and font table around each test and collects trace lines, so
// tests can count how often something missing is reported. A fixture file that cannot be opened
// reads as an empty string.
std::string read_fixture(const std::string& in_name) {
  std::ifstream in(std::string(VESK_SOURCE_DIR) + "/tests/fixtures/display/" + in_name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 32x16 picture whose pixel (x, y) has red = x, green = y: regions can be checked by value.
std::shared_ptr<texture> coordinate_texture() {
  // Packed as red, green, blue, alpha from the top byte down: the pixel at (5, 3) is 0x050300FF.
  // Shifting by 24 therefore gives back the x in the sheet.
  std::vector<uint32_t> px(32 * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) px[y * 32 + x] = (uint32_t(x) << 24) | (uint32_t(y) << 16) | 0xFF;
  return texture::from_pixels(32, 16, px);
}

class assets_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Placeholders and the font table are shared by the whole process, and missing names are
    // traced once, so names left from an earlier test could hide a trace this one counts.
    placeholder::clear();
    font_registry::getInstance().clear();
    set_trace_sink([this](const std::string& in_line) { traces_.push_back(in_line); });
  }
  void TearDown() override {
    // The sink holds this fixture's address, so it has to go before the fixture is destroyed.
    set_trace_sink(nullptr);
    placeholder::clear();
    font_registry::getInstance().clear();
  }
  int count_traces(const std::string& in_part) const {
    int n = 0;
    for (auto& t : traces_)
      if (t.find(in_part) != std::string::npos) ++n;
    return n;
  }
  std::vector<std::string> traces_;
};

TEST_F(assets_test, atlas_regions_by_name_prefix_and_trim_frame) {
  auto atlas = texture_atlas::from_xml(coordinate_texture(), read_fixture("atlas.xml"));
  EXPECT_EQ(atlas->image_path(), "atlas.png");
  // The nameless and the sizeless SubTexture are skipped.
  EXPECT_EQ(atlas->num_regions(), 4);
  EXPECT_EQ(atlas->get_names("walk_"), (std::vector<std::string>{"walk_01", "walk_02", "walk_10"}));
  auto frames = atlas->get_textures("walk_");
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0]->pixel_at(0, 0) >> 24, 16u);  // walk_01 starts at x = 16

  auto btn = atlas->get_texture("btn/close");
  ASSERT_NE(btn, nullptr);
  // Drawn at the untrimmed size; the trimmed margin is empty.
  EXPECT_FLOAT_EQ(btn->width(), 16);
  EXPECT_FLOAT_EQ(btn->height(), 12);
  EXPECT_EQ(btn->pixel_at(0, 0), 0u);
  // The empty margin is 2 wide and 3 high, so (2, 3) is the first pixel of the region itself: x =
  // 0, y = 8 in the sheet.
  EXPECT_EQ(btn->pixel_at(2, 3), 0x000800FFu);  // region origin (0, 8)
  EXPECT_EQ(atlas->get_texture("nope"), nullptr);
}

TEST_F(assets_test, disposing_a_region_keeps_the_atlas_and_disposing_the_atlas_frees_it) {
  auto atlas = texture_atlas::from_xml(coordinate_texture(), read_fixture("atlas.xml"));
  auto a = atlas->get_texture("walk_01");
  auto b = atlas->get_texture("walk_02");
  a->dispose();
  EXPECT_TRUE(a->is_disposed());
  EXPECT_FALSE(b->is_disposed());
  EXPECT_FALSE(atlas->atlas_texture()->is_disposed());
  EXPECT_EQ(b->pixel_at(0, 0) >> 24, 8u);

  atlas->add_use_count();
  atlas->sub_use_count();
  // One add against two subs: the count has to end at 0, not below.
  atlas->sub_use_count();
  EXPECT_EQ(atlas->use_count(), 0);

  atlas->dispose();
  EXPECT_TRUE(b->is_disposed());
  EXPECT_EQ(atlas->num_regions(), 0);
  atlas->dispose();
}

TEST_F(assets_test, malformed_descriptions_never_throw) {
  for (const char* xml : {"", "<TextureAtlas", "<notAnAtlas/>",
                          "<TextureAtlas><SubTexture name='x' width='-4' height='2'/></TextureAtlas>"}) {
    // Empty, cut-off or foreign XML and a negative width all give an atlas without regions, not
    // null; the font and texture loaders below return null instead.
    auto a = texture_atlas::from_xml(coordinate_texture(), xml);
    ASSERT_NE(a, nullptr) << xml;
    EXPECT_EQ(a->num_regions(), 0) << xml;
  }
  EXPECT_EQ(bitmap_font::from_xml("<font", nullptr), nullptr);
  EXPECT_EQ(texture::from_bytes(std::vector<uint8_t>{1, 2, 3}), nullptr);
  EXPECT_EQ(texture::from_file("/no/such/file.png"), nullptr);
}

TEST_F(assets_test, picture_bytes_decode_only_as_png_or_jpeg) {
  // Pictures the picture library could read, in formats the game does not ship.
  const std::string bmp = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0, 0, 1,      0,
                           0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 0,  0, 4, 0, 0,      0,
                           0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 0, 0, '\xff', 0};
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='4'/></svg>";
  for (const std::string& bytes : {bmp, svg}) EXPECT_EQ(texture::from_bytes(bytes.data(), bytes.size()), nullptr);
  std::ifstream in(std::string(VESK_SOURCE_DIR) + "/tests/fixtures/display_anim/parts.png", std::ios::binary);
  const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Without this, a missing picture would leave an empty string, and the cut-short check below
  // would pass on nothing.
  ASSERT_FALSE(png.empty());
  EXPECT_NE(texture::from_bytes(png.data(), png.size()), nullptr);
  // Half the file still begins with the PNG signature, so the first bytes alone cannot get it
  // refused; decoding has to notice the missing rest.
  EXPECT_EQ(texture::from_bytes(png.data(), png.size() / 2), nullptr) << "a PNG cut short";
}

TEST_F(assets_test, bitmap_font_glyphs_kerning_and_metrics) {
  auto font = bitmap_font::from_xml(read_fixture("digits.fnt"), coordinate_texture());
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->face(), "digits");
  EXPECT_FLOAT_EQ(font->size(), 16);
  EXPECT_FLOAT_EQ(font->line_height(), 20);
  EXPECT_FLOAT_EQ(font->base(), 15);
  EXPECT_EQ(font->num_glyphs(), 3);
  const auto* two = font->get_glyph('2');
  ASSERT_NE(two, nullptr);
  EXPECT_FLOAT_EQ(two->x_advance, 9);
  ASSERT_NE(two->tex, nullptr);
  EXPECT_EQ(two->tex->pixel_at(0, 0) >> 24, 8u);
  // A space is a known glyph with no picture, so its tex is null; an unknown character such as 9
  // has no glyph at all.
  EXPECT_EQ(font->get_glyph(' ')->tex, nullptr);
  // Kerning belongs to an ordered pair, first character then second; the reverse pair has none and
  // gives 0.
  EXPECT_FLOAT_EQ(font->kerning('1', '2'), -2);
  EXPECT_FLOAT_EQ(font->kerning('2', '1'), 0);
  EXPECT_EQ(font->get_glyph('9'), nullptr);
}

TEST_F(assets_test, markup_subset_and_line_breaking) {
  // Colours nest: b is red, c green, and closing the inner tag brings red back for d, while e
  // returns to the default. Tag case and quote style do not matter, br becomes a line break, and
  // CR LF counts as one.
  auto chars = text_layout::parse_markup(
      "a<font color='#FF0000'>b<FONT COLOR=\"#00ff00\">c</font>d</font>e<br>f&lt;\r\ng<b>", 0x123456);
  std::string plain = text_layout::to_utf8(chars, 0, chars.size());
  EXPECT_EQ(plain, "abcde\nf<\ng<b>");  // unknown tags stay as text
  EXPECT_EQ(chars[0].color, 0x123456u);
  EXPECT_EQ(chars[1].color, 0xFF0000u);
  EXPECT_EQ(chars[2].color, 0x00FF00u);
  EXPECT_EQ(chars[3].color, 0xFF0000u);
  EXPECT_EQ(chars[4].color, 0x123456u);
  // Broken UTF-8 and stray closing tags are survivable.
  EXPECT_EQ(text_layout::to_utf8(text_layout::parse_markup("\xE2\x82</font>x", 0), 0, 99), "\xEF\xBF\xBDx");

  // Every character is 10 wide: words wrap at spaces, a long word is cut.
  auto measure = [](const std::vector<text_layout::styled_char>&, std::size_t a, std::size_t b) {
    return 10.0f * (b - a);
  };
  struct row {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // At width 55, "aa bb" takes 50 and adding " cc" would take 80, so the line breaks at that space
  // and drops it. Empty lines stay, Korean counts by character and not by byte (20 of 25), and
  // width 0 means no wrapping.
  for (const row& r : std::vector<row>{
           {"aa bb cc", 55, {"aa bb", "cc"}},
           {"abcdefgh", 30, {"abc", "def", "gh"}},
           {"a\n\nb", 100, {"a", "", "b"}},
           {"한국 어", 25, {"한국", "어"}},
           {"x y", 0, {"x y"}},
       }) {
    auto lines = text_layout::break_lines(text_layout::parse_markup(r.text, 0), r.width, measure);
    std::vector<std::string> got;
    for (auto& l : lines) {
      std::string s;
      for (auto& seg : l.segments) s += seg.text;
      got.push_back(s);
    }
    EXPECT_EQ(got, r.lines) << r.text;
  }
}

TEST_F(assets_test, font_table_maps_names_and_content_folder_overrides) {
  auto& reg = font_registry::getInstance();
  std::string def = reg.resolve_outline_font("");
  ASSERT_FALSE(def.empty()) << "no default font installed (fonts-nanum)";
  EXPECT_EQ(reg.resolve_outline_font("arial"), def);
  EXPECT_EQ(reg.resolve_outline_font("Verdana"), def);
  EXPECT_NE(reg.resolve_outline_font("notosans").find("Nanum"), std::string::npos);
  EXPECT_EQ(count_traces("missing font"), 0);

  // An unknown name falls back to the default with one trace, however often it is asked.
  EXPECT_EQ(reg.resolve_outline_font("comic"), def);
  EXPECT_EQ(reg.resolve_outline_font("comic"), def);
  EXPECT_EQ(count_traces("missing font: comic"), 1);

  fs::path dir = fs::path(VESK_BINARY_DIR) / "test-fonts";
  fs::create_directories(dir / "font");
  // A copy of the default font under the mapped name: once the folder is set, it must win over the
  // Nanum answer already given for notosans above.
  fs::copy_file(def, dir / "font" / "notosans.ttf", fs::copy_options::overwrite_existing);
  reg.set_content_folder(dir.string());
  EXPECT_EQ(reg.resolve_outline_font("notosans"), (dir / "font" / "notosans.ttf").string());
}

TEST_F(assets_test, missing_assets_give_placeholders_and_one_trace_each) {
  asset_store store;
  store.set_content_folder((fs::path(VESK_BINARY_DIR) / "no-assets").string());

  auto t = store.get_texture("hud/btn_circle");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->is_placeholder());
  EXPECT_GT(t->width(), 0);
  store.get_texture("hud/btn_circle");
  EXPECT_EQ(count_traces("missing texture: hud/btn_circle"), 1);
  EXPECT_FALSE(store.has_texture("hud/btn_circle"));

  auto loaded = store.load_texture("bg", "images/bg.png");
  EXPECT_TRUE(loaded->is_placeholder());

  auto atlas = store.load_atlas("common", "images/atlas/common.xml");
  ASSERT_NE(atlas, nullptr);
  EXPECT_TRUE(atlas->is_placeholder());
  // A placeholder atlas makes up a region for the name asked, where a loaded one returns null for
  // an unknown name.
  auto region = atlas->get_texture("btn/btn_close");
  ASSERT_NE(region, nullptr);
  EXPECT_TRUE(region->is_placeholder());
  EXPECT_TRUE(store.get_atlas("pet")->is_placeholder());
  // One for common, which failed to load, and one for pet, which was asked for without a load.
  EXPECT_EQ(count_traces("missing atlas"), 2);

  auto clip = movie_clip::from_atlas(atlas, "attack", 12);
  EXPECT_EQ(clip->num_frames(), 1);
  EXPECT_EQ(count_traces("missing frames: attack"), 1);

  // A requested size is honoured; every stand-in shares one sheet of pixels, and one
  // holder disposing it leaves it drawable for the others.
  auto box = placeholder::make_texture("a_rather_long_label", 120, 40);
  EXPECT_FLOAT_EQ(box->width(), 120);
  EXPECT_FLOAT_EQ(box->height(), 40);
  EXPECT_EQ(box->data(), placeholder::make_texture("other", 30, 30)->data());
  // The same label and size give the same object back, so a dispose by one holder would hit the
  // others if it took effect.
  EXPECT_EQ(box, placeholder::make_texture("a_rather_long_label", 120, 40));
  box->dispose();
  EXPECT_FALSE(box->is_disposed());
}

TEST_F(assets_test, store_loads_atlas_files_and_finds_regions_across_atlases) {
  // Write a real PNG and description, then load them the way the game does.
  fs::path dir = fs::path(VESK_BINARY_DIR) / "test-assets" / "images";
  fs::create_directories(dir);
  // The same 32x16 size as the coordinate picture, so the regions in the fixture description fit
  // inside the sheet.
  auto q = quad::create(32, 16, 0x3366CC);
  ASSERT_TRUE(capture_png(*q, (dir / "atlas.png").string()));
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // store reads it.
  std::ofstream(dir / "atlas.xml") << read_fixture("atlas.xml");

  asset_store store;
  store.set_content_folder((fs::path(VESK_BINARY_DIR) / "test-assets").string());
  auto atlas = store.load_atlas("game", "images/atlas.xml");
  ASSERT_FALSE(atlas->is_placeholder());
  EXPECT_EQ(atlas->num_regions(), 4);
  // The store finds the region without being told its atlas. The sheet is one flat colour, so this
  // proves the pixels came from the PNG, not where the region lies.
  EXPECT_EQ(store.get_texture("walk_02")->pixel_at(1, 1), 0x3366CCFFu);
  EXPECT_EQ(store.get_textures("walk_").size(), 3u);
  store.add_texture("bg_white", texture::from_embedded("bg_white"));
  EXPECT_EQ(store.get_texture("bg_white")->pixel_at(5, 5), 0xFFFFFFFFu);
  store.remove_atlas("game");
  // The test still holds the atlas, so disposal comes from the removal itself, not from the last
  // owner letting go.
  EXPECT_TRUE(atlas->is_disposed());
}

}  // namespace
