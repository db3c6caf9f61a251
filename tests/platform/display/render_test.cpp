// The headless renderer: a small scene drawn in software and checked at chosen pixels,
// text rasterised once, and the application loop running frames and writing a screenshot.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/event_loop.h"
#include "platform/display/application.h"
#include "platform/display/color_matrix_filter.h"
#include "platform/display/display_events.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/fill_bar.h"
#include "platform/display/image.h"
#include "platform/display/nine_slice_image.h"
#include "platform/display/placeholder_sheet.h"
#include "platform/display/quad.h"
#include "platform/display/render_support.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_data.h"

using namespace vesk::platform;
namespace fs = std::filesystem;

namespace {

// VESK_BINARY_DIR has to be a string literal macro, because it is joined to "/screens/" at compile
// time. The pictures therefore land in the build tree.
std::string screens(const std::string& in_name) { return std::string(VESK_BINARY_DIR "/screens/") + in_name; }

// Hands the quad back so that a caller can chain one more setter, as build_scene does with blend
// mode, alpha and filter. Callers that drop the result rely on the parent to keep the quad alive.
std::shared_ptr<quad> add_quad(display_object_container& in_parent, float in_x, float in_y, float in_w, float in_h,
                               uint32_t in_rgb) {
  auto q = quad::create(in_w, in_h, in_rgb);
  q->set_position(in_x, in_y);
  in_parent.add_child(q);
  return q;
}

// Each feature gets its own patch of the 160 x 80 stage, so that one probe in
// headless_scene_has_the_expected_colours reads one effect. The positions here and the probe table
// belong together: move a node and its probes must move too.
std::shared_ptr<display_stage> build_scene() {
  auto stage = display_stage::create(160, 80);
  stage->set_color(0x202020);
  add_quad(*stage, 0, 0, 20, 20, 0xFF0000);

  auto white = texture::from_embedded("bg_white");
  auto tinted = image::create(white);
  tinted->set_color(0x00FF00);
  tinted->set_position(30, 0);
  tinted->set_width(20);
  tinted->set_height(20);
  stage->add_child(tinted);
  // Covers just the top left quarter of the green image. At 35,5 green plus blue gives 0x00FFFF,
  // while 45,15 stays plain green and checks the tint and the width/height scaling alone.
  add_quad(*stage, 30, 0, 10, 10, 0x0000FF)->set_blend_mode(blend_mode::add);

  // Half of 255 plus half of the background's 32 is 143.5, hence the expected 0x8F (143) in each
  // channel.
  add_quad(*stage, 60, 0, 20, 20, 0xFFFFFF)->set_alpha(0.5f);

  auto clipped = sprite::create();
  clipped->set_position(90, 0);
  // The clip is in the sprite's own coordinates, so on the stage it spans x 90 to 100 and y 0 to
  // 10. The child is 20 x 20, larger than the clip, so the probe at 105,15 would turn yellow if
  // clipping stopped working.
  clipped->set_clip_rect(rectangle{0, 0, 10, 10});
  add_quad(*clipped, 0, 0, 20, 20, 0xFFFF00);
  stage->add_child(clipped);

  auto grey = std::make_shared<color_matrix_filter>();
  grey->grey();
  // Red carries about 0.3 of the grey weight: 0.3 * 255 is roughly 76, the 0x4C that the probe
  // expects in all three channels.
  add_quad(*stage, 0, 30, 20, 20, 0xFF0000)->set_filter(grey);
  auto blue = std::make_shared<color_matrix_filter>();
  blue->tint(0x0000FF, 1);
  // A filter on a container reaches its children.
  auto tinted_group = sprite::create();
  // The filter sits on the group and not on the quad. The white child can turn blue only if the
  // drawing of children takes the parent's filter into account.
  tinted_group->set_filter(blue);
  add_quad(*tinted_group, 30, 30, 20, 20, 0xFFFFFF);
  stage->add_child(tinted_group);
  auto bright = std::make_shared<color_matrix_filter>();
  bright->adjust_brightness(0.5f);
  // Brightness is an offset on a 0 to 1 scale: 64 + 0.5 * 255 is 191.5, close to the expected 0xC0
  // (192).
  add_quad(*stage, 120, 0, 20, 20, 0x404040)->set_filter(bright);

  auto bar = fill_bar::create(white);
  bar->set_position(60, 30);
  // The probes at x 65 and 85 need the filled part to end between them, so half the bar must be 5
  // to 25 pixels wide. That width comes from the white texture, as no size is set here.
  bar->set_ratio(0.5f);
  stage->add_child(bar);

  auto turned = add_quad(*stage, 110, 30, 20, 10, 0xFF0000);
  // With y pointing down, a quarter turn maps (x, y) to (-y, x). The 20 x 10 quad then covers x
  // 100 to 110 and y 30 to 50 instead of x 110 to 130, which is why one probe looks at 105,45 and
  // another at 115,35.
  turned->set_rotation(static_cast<float>(std::numbers::pi / 2));

  // An opaque black 12 x 12 picture (0xRRGGBBAA) with a white 4 x 4 centre. The two colours tell
  // border from centre after stretching.
  std::vector<uint32_t> frame(12 * 12, 0x000000FFu);
  for (int y = 4; y < 8; ++y)
    for (int x = 4; x < 8; ++x) frame[y * 12 + x] = 0xFFFFFFFFu;
  auto nine = nine_slice_image::create(texture::from_pixels(12, 12, frame), rectangle{4, 4, 4, 4});
  nine->set_position(0, 55);
  // The borders stay 4 pixels thick, so the white centre grows from 4 x 4 to 32 x 12 and covers x
  // 4 to 36, y 59 to 71 on the stage. Plain scaling would make the top border about 7 pixels thick
  // and the side borders about 13.
  nine->set_size(40, 20);
  // Without smoothing, black and white do not mix at the seams, so a probe close to a border still
  // reads a pure colour.
  nine->set_smoothing(false);
  stage->add_child(nine);

  // Left four columns red, right four blue, so that a horizontal flip shows.
  std::vector<uint32_t> halves(8 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) halves[y * 8 + x] = x < 4 ? 0xFF0000FFu : 0x0000FFFFu;
  auto mirrored = image::create(texture::from_pixels(8, 4, halves));
  mirrored->set_smoothing(false);
  mirrored->set_position(140, 55);
  // A negative scale flips the image about its own left edge, so it extends to the left of x 140.
  // Eight texels at 2 pixels each cover x 124 to 140: blue lands on 124 to 132 and red on 132 to
  // 140.
  mirrored->set_scale_x(-2);
  mirrored->set_scale_y(2);
  stage->add_child(mirrored);

  auto hidden = add_quad(*stage, 140, 30, 10, 10, 0xFFFFFF);
  // The quad stays in the tree, and its probe must still read the background 0x202020.
  hidden->set_visible(false);
  return stage;
}

TEST(render_test, headless_scene_has_the_expected_colours) {
  auto stage = build_scene();
  // The PNG is for a person to look at; the checks below use a separate capture of the same stage.
  // The size is asserted before any pixel is read, since the probe coordinates assume 160 x 80.
  ASSERT_TRUE(capture_png(*stage, screens("display_scene.png")));
  captured_pixels px = capture_pixels(*stage);
  ASSERT_EQ(px.width, 160);
  ASSERT_EQ(px.height, 80);
  struct probe {
    int x, y;
    uint32_t rgb;
    const char* what;
  };
  const probe probes[] = {
      {10, 10, 0xFF0000, "flat quad"},
      {45, 15, 0x00FF00, "tinted image scaled by width/height"},
      {35, 5, 0x00FFFF, "additive quad over green"},
      {70, 10, 0x8F8F8F, "half alpha white over the background"},
      {95, 5, 0xFFFF00, "inside the clip"},
      {105, 15, 0x202020, "outside the clip"},
      {10, 40, 0x4C4C4C, "grey filter of red"},
      {40, 40, 0x0000FF, "container tint toward blue"},
      {130, 10, 0xC0C0C0, "brightness +0.5"},
      {65, 40, 0xFFFFFF, "fill bar, filled half"},
      {85, 40, 0x202020, "fill bar, empty half"},
      {105, 45, 0xFF0000, "quad turned a quarter round its origin"},
      {115, 35, 0x202020, "where the unturned quad would be"},
      {1, 56, 0x000000, "nine-slice corner"},
      {20, 57, 0x000000, "nine-slice top edge keeps its thickness"},
      {20, 65, 0xFFFFFF, "nine-slice centre stretched"},
      {38, 65, 0x000000, "nine-slice right edge"},
      {126, 57, 0x0000FF, "mirrored image: right half now on the left"},
      {138, 57, 0xFF0000, "mirrored image: left half now on the right"},
      {145, 35, 0x202020, "invisible quad"},
  };
  for (const probe& p : probes) {
    // Captured pixels are 0xRRGGBBAA, so the shift drops alpha and leaves 0xRRGGBB, the form the
    // probe table uses.
    uint32_t got = px.at(p.x, p.y) >> 8;
    // Channels are compared one at a time with a tolerance of 8. Comparing the whole number would
    // let a small error in red outweigh a large one in blue.
    for (int shift : {16, 8, 0}) {
      int g = (got >> shift) & 0xFF, e = (p.rgb >> shift) & 0xFF;
      EXPECT_NEAR(g, e, 8) << p.what << " at " << p.x << "," << p.y << std::hex << " got 0x" << got;
    }
  }
}

TEST(render_test, textures_reach_the_software_renderer_in_its_own_format_with_their_colours) {
  // Copies in another format send the software renderer to its slow generic blitter.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(target);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  ASSERT_TRUE(r);
  // Pure red, green and blue expose any swapped channels. The last texel has four different bytes,
  // so its alpha can be told from its colour wherever it ends up.
  auto t = texture::from_pixels(4, 1, {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0x11223344u});
  ASSERT_TRUE(t);
  SDL_Texture* gpu = t->data()->gpu_texture(r, 9001, 0);
  ASSERT_TRUE(gpu);
  Uint32 format = 0;
  SDL_QueryTexture(gpu, &format, nullptr, nullptr, nullptr);
  EXPECT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888)) << SDL_GetPixelFormatName(format);
  EXPECT_EQ(t->data()->pixel(3, 0), 0x11223344u) << "the kept pixels stay 0xRRGGBBAA";
  // Blending would mix the translucent fourth texel with the target. Copied as it is, 0x11223344
  // in RRGGBBAA order must read back as 0x44112233 in ARGB order.
  SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(r, gpu, nullptr, nullptr);
  // SDL may queue draw commands, so the frame has to be presented before the surface's pixels are
  // read.
  SDL_RenderPresent(r);
  const auto* px = static_cast<const uint32_t*>(target->pixels);
  EXPECT_EQ(px[0], 0xFFFF0000u);
  EXPECT_EQ(px[1], 0xFF00FF00u);
  EXPECT_EQ(px[2], 0xFF0000FFu);
  EXPECT_EQ(px[3], 0x44112233u);
  // Teardown goes from user to used. The texture is let go while its renderer still exists,
  // texture_data is told once renderer 9001 is gone, and the surface is freed last because the
  // renderer draws into it.
  t.reset();
  SDL_DestroyRenderer(r);
  texture_data::renderer_destroyed(9001);
  SDL_FreeSurface(target);
}

// An area as stand-ins paint it: the sheet's white, one colour along the top and one along
// the bottom (0xRRGGBBAA), split into two triangles down or up the diagonal.
class graded_quad : public quad {
 protected:
  // The base quad is plain white and the colours travel in the vertices instead. Instances are
  // made with make_node, as the graded areas test does.
  graded_quad(float in_w, float in_h, uint32_t in_top, uint32_t in_bottom, bool in_split_down)
      : quad(in_w, in_h, 0xFFFFFF), top_(in_top), bottom_(in_bottom), split_down_(in_split_down) {}

  // Replaces the quad's own drawing with a four-vertex mesh in local coordinates; position and
  // blend mode come from the node. The corner order and indices must match the arrays that the
  // graded areas test gives to SDL, or the two sides would fill different triangles.
  void render(render_support& in_support) override {
    auto vertex = [](float in_x, float in_y, uint32_t in_c) {
      // Picks one byte out of 0xRRGGBBAA and scales it to 0..1; an alpha byte of 0x80 becomes 128
      // / 255, about 0.502.
      auto channel = [&](int in_shift) { return static_cast<float>((in_c >> in_shift) & 0xFF) / 255; };
      // All four corners sample the same white texel, so the vertex colours alone decide the
      // result. The coordinate is in texels, whereas the SDL side of the comparison divides it by
      // the sheet's size.
      const float u = placeholder_sheet::WHITE_CENTRE;
      return render_vertex{in_x, in_y, u, u, channel(24), channel(16), channel(8), channel(0)};
    };
    const float w = local_width_, h = local_height_;
    if (split_down_) {
      const render_vertex v[4] = {vertex(0, 0, top_), vertex(w, 0, top_), vertex(w, h, bottom_), vertex(0, h, bottom_)};
      // Corners run top left, top right, bottom right, bottom left. Both triangles share the edge
      // 0-2, the diagonal from top left to bottom right.
      const int idx[6] = {0, 1, 2, 0, 2, 3};
      in_support.draw_mesh(placeholder_sheet::getInstance().white().get(), v, 4, idx, 6);
    } else {
      const render_vertex v[4] = {vertex(0, 0, top_), vertex(w, 0, top_), vertex(0, h, bottom_), vertex(w, h, bottom_)};
      // Here the bottom left corner comes before the bottom right. The shared edge is 1-2, the
      // diagonal from top right to bottom left.
      const int idx[6] = {0, 1, 2, 1, 3, 2};
      in_support.draw_mesh(placeholder_sheet::getInstance().white().get(), v, 4, idx, 6);
    }
  }

 private:
  uint32_t top_, bottom_;
  bool split_down_;
};

// Whatever is neither none nor add becomes SDL_BLENDMODE_BLEND. The tables below use just none,
// add and normal; a further mode in them needs its own case here first.
SDL_BlendMode sdl_mode(blend_mode in_mode) {
  return in_mode == blend_mode::none  ? SDL_BLENDMODE_NONE
         : in_mode == blend_mode::add ? SDL_BLENDMODE_ADD
                                      : SDL_BLENDMODE_BLEND;
}

// Draws in_node over a noisy picture through the tree, and the same picture then in_draw
// straight through SDL on a software renderer of its own; the first pixel where the two
// differ and how many do ("" when none).
std::string compare_with_sdl(const std::shared_ptr<display_object>& in_node,
                             const std::function<void(SDL_Renderer*, uint64_t)>& in_draw) {
  constexpr int W = 160, H = 300;
  // Built on the first call and shared by later ones. The seed is fixed and unsigned arithmetic
  // wraps, so the picture is the same in each run and a reported pixel can be found again.
  static const auto noise = [] {
    std::vector<uint32_t> px(W * H);
    uint32_t seed = 12345;
    for (auto& p : px) p = seed = seed * 1664525u + 1013904223u;
    return texture::from_pixels(W, H, px);
  }();
  auto root = display_stage::create(W, H);
  auto bg = image::create(noise);
  // The noise has random alpha bytes too. Drawn without blending they reach the capture unchanged,
  // and the SDL side lays down its copy the same way, so both start from equal pixels.
  bg->set_blend_mode(blend_mode::none);
  root->add_child(bg);
  root->add_child(in_node);
  const captured_pixels got = capture_pixels(*root);
  // An empty result means a match, so a setup failure has to come back as text. Returning here
  // also keeps the loop below from reading outside the capture.
  if (got.width != W || got.height != H) return "capture of the wrong size";

  // Each call takes a new number, 9101 first. The noise and the white sheet outlive the call while
  // its renderer does not, so the number keeps one call's renderer apart from the next.
  static uint64_t id = 9100;
  ++id;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!r) return "no software renderer";
  SDL_Texture* bg_copy = noise->data()->gpu_texture(r, id, 0);
  SDL_SetTextureBlendMode(bg_copy, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(r, bg_copy, nullptr, nullptr);
  // The callback gets the same id so that it can fetch its textures for this renderer; the
  // renderer_destroyed call below then covers them along with the background.
  in_draw(r, id);
  SDL_RenderPresent(r);
  int differ = 0;
  std::string first;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // The pitch is in bytes and may exceed the visible width, so the row step is pitch / 4
      // pixels and not W.
      const uint32_t p = static_cast<const uint32_t*>(target->pixels)[y * (target->pitch / 4) + x];
      // Rotates ARGB into the capture's RGBA order: 0x44112233 becomes 0x11223344. Alpha is
      // compared as well, and there is no tolerance.
      if (got.at(x, y) == ((p << 8) | (p >> 24))) continue;
      // Rows are scanned from the top, so this is the topmost differing pixel and the leftmost in
      // its row.
      if (differ++ == 0) first = std::to_string(x) + "," + std::to_string(y);
    }
  SDL_DestroyRenderer(r);
  texture_data::renderer_destroyed(id);
  SDL_FreeSurface(target);
  // For example "12 pixels, the first at 10,7". The count tells a stray edge pixel from a wholly
  // wrong area.
  return differ ? std::to_string(differ) + " pixels, the first at " + first : "";
}

// Graded and flat areas, on whole pixels or between them, come out exactly as SDL's
// software rasteriser draws the same two triangles, in every blend mode.
TEST(render_test, graded_areas_match_the_triangles_they_stand_for_pixel_for_pixel) {
  struct area {
    bool split_down;
    blend_mode mode;
    uint32_t top, bottom;
    float x, y, w, h;
    const char* what;
  };
  // The cases vary split direction, blend mode, flat or graded colour, and whole or fractional
  // edges. Several sit between pixels, one is 0.75 pixels wide and one is a single row high, since
  // coverage at the edges is where two ways of filling can disagree.
  const area areas[] = {
      {true, blend_mode::none, 0x8AA0B3FFu, 0xACB7BCFFu, 0, 0, 160, 300, "opaque plate in no blend"},
      {true, blend_mode::normal, 0x8FA98AFFu, 0x5E7459FFu, 3, 200, 150, 100, "opaque graded ground"},
      {true, blend_mode::normal, 0x2B3242FFu, 0x00000010u, 10, 7, 120, 277, "fading to clear"},
      {false, blend_mode::normal, 0xC0208040u, 0x10E0A0C0u, 40, 30, 90, 61, "translucent, split up"},
      {true, blend_mode::add, 0x40404080u, 0x80200040u, 25, 100, 33, 150, "added"},
      {true, blend_mode::normal, 0x2B324238u, 0x2B324238u, 1, 1, 147, 218, "flat veil"},
      {false, blend_mode::none, 0x11223344u, 0x11223344u, 5, 150, 60, 1, "flat, one row, split up"},
      {true, blend_mode::none, 0x11223344u, 0x11223344u, 70, 150, 60, 40, "flat, no blend, split down"},
      {true, blend_mode::none, 0x9DB7CCFFu, 0xC4D1D6FFu, -23.92f, 0, 180.4f, 300, "scrolled plate, off the left"},
      {false, blend_mode::normal, 0xC0208040u, 0x10E0A0C0u, 10.6f, 20.2f, 50.3f, 40.9f, "between pixels, split up"},
      {true, blend_mode::add, 0x40404080u, 0x80200040u, 99.5f, 3.25f, 0.75f, 200, "under a pixel wide"},
      {false, blend_mode::normal, 0x2B324238u, 0x2B324238u, 3.5f, 7.5f, 100, 100.5f, "flat between pixels, split up"},
      {true, blend_mode::add, 0x2B324238u, 0x2B324238u, 3.5f, 7.5f, 100, 100.5f, "flat between pixels, split down"},
  };
  for (const area& a : areas) {
    // A fresh node for each case, because compare_with_sdl adds it to a stage of its own.
    auto q = make_node<graded_quad>(a.w, a.h, a.top, a.bottom, a.split_down);
    q->set_position(a.x, a.y);
    q->set_blend_mode(a.mode);
    const std::string differ = compare_with_sdl(q, [&](SDL_Renderer* in_r, uint64_t in_id) {
      const auto& white = placeholder_sheet::getInstance().white();
      SDL_Texture* sheet = white->data()->gpu_texture(in_r, in_id, 0);
      // SDL_RenderGeometry takes its blend mode from the texture, so the mode is set on the sheet
      // and not on the renderer.
      SDL_SetTextureBlendMode(sheet, sdl_mode(a.mode));
      // SDL vertices want texture coordinates from 0 to 1, so the texel position is scaled by one
      // over the sheet's size.
      const float u = placeholder_sheet::WHITE_CENTRE * (1.0f / white->data()->width());
      const float v = placeholder_sheet::WHITE_CENTRE * (1.0f / white->data()->height());
      auto vertex = [&](float in_x, float in_y, uint32_t in_c) {
        // No node transform applies on this side, so the area's position is added to each corner
        // by hand.
        return SDL_Vertex{
            {a.x + in_x, a.y + in_y}, {Uint8(in_c >> 24), Uint8(in_c >> 16), Uint8(in_c >> 8), Uint8(in_c)}, {u, v}};
      };
      // Same corner order as graded_quad::render. Colours are interpolated within each triangle,
      // so a graded area split along the other diagonal could differ inside and not just at its
      // edges.
      const SDL_Vertex down[4] = {vertex(0, 0, a.top), vertex(a.w, 0, a.top), vertex(a.w, a.h, a.bottom),
                                  vertex(0, a.h, a.bottom)};
      const SDL_Vertex up[4] = {vertex(0, 0, a.top), vertex(a.w, 0, a.top), vertex(0, a.h, a.bottom),
                                vertex(a.w, a.h, a.bottom)};
      const int down_idx[6] = {0, 1, 2, 0, 2, 3}, up_idx[6] = {0, 1, 2, 1, 3, 2};
      SDL_RenderGeometry(in_r, sheet, a.split_down ? down : up, 4, a.split_down ? down_idx : up_idx, 6);
    });
    EXPECT_EQ(differ, "") << a.what;
  }
}

// A small one-colour picture stretched into a veil, inside the picture or over all of it,
// comes out exactly as SDL's own scaled, tinted copy of it.
TEST(render_test, stretched_veils_match_the_copies_they_stand_for_pixel_for_pixel) {
  // One stretched picture. The tint is 0xRRGGBB without alpha; the alpha is a separate byte from 0
  // to 255, and the area is in stage pixels.
  struct veil {
    uint32_t texel;  // 0xRRGGBBAA, the whole 32 x 32 picture
    uint32_t tint;
    int alpha;
    blend_mode mode;
    SDL_FRect area;
    const char* what;
  };
  // Leaves a margin of 5 pixels at the sides and 10 above and below on the 160 x 300 stage, so all
  // four edges of the veil are compared. The last three cases cross or pass the stage's edges
  // instead.
  const SDL_FRect inside{5, 10, 150, 280};
  const veil veils[] = {
      {0xFFFFFFFFu, 0x000000, 3, blend_mode::normal, inside, "black, nearly clear"},
      {0xFFFFFFFFu, 0x000000, 179, blend_mode::normal, inside, "dimming"},
      {0xFFFFFFFFu, 0x336699, 255, blend_mode::none, inside, "tinted, no blend"},
      {0xFFFFFFFFu, 0x804020, 100, blend_mode::add, inside, "added"},
      {0xC8A064C8u, 0xC8C8C8, 200, blend_mode::normal, inside, "translucent picture, tinted"},
      {0x204060FFu, 0xFFFFFF, 255, blend_mode::normal, inside, "opaque picture, untinted"},
      {0xFFFFFF80u, 0xFFFFFF, 255, blend_mode::normal, inside, "translucent picture, untinted"},
      {0xFFFFFFFFu, 0x000000, 179, blend_mode::normal, {-7.5f, -3.25f, 181, 310}, "shaken, over all of it"},
      {0xFFFFFFFFu, 0x000000, 255, blend_mode::normal, {0, 0, 160, 369}, "taller than all of it"},
      {0xFFFFFFFFu, 0x000000, 179, blend_mode::normal, {-20, 30, 100, 100}, "over the left edge"},
  };
  for (const veil& c : veils) {
    // With one colour throughout, filtering between texels cannot change the sampled colour. What
    // is left to compare is tint, alpha, blending and which pixels the area covers.
    auto picture = texture::from_pixels(32, 32, std::vector<uint32_t>(32 * 32, c.texel));
    auto img = image::create(picture);
    img->set_position(c.area.x, c.area.y);
    img->set_width(c.area.w);
    img->set_height(c.area.h);
    img->set_color(c.tint);
    // The node takes a fraction and SDL a byte. 179 / 255 is about 0.702 and has to come back as
    // 179 when drawn, or the exact comparison fails.
    img->set_alpha(c.alpha / 255.0f);
    img->set_blend_mode(c.mode);
    const std::string differ = compare_with_sdl(img, [&](SDL_Renderer* in_r, uint64_t in_id) {
      SDL_Texture* t = picture->data()->gpu_texture(in_r, in_id, 0);
      SDL_SetTextureBlendMode(t, sdl_mode(c.mode));
      // The image keeps its default smoothing, which other tests switch off, so the SDL copy asks
      // for linear scaling.
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      // Splits the tint into bytes: 0x336699 gives 0x33, 0x66 and 0x99.
      SDL_SetTextureColorMod(t, c.tint >> 16, (c.tint >> 8) & 0xFF, c.tint & 0xFF);
      SDL_SetTextureAlphaMod(t, c.alpha);
      SDL_RenderCopyF(in_r, t, nullptr, &c.area);
    });
    EXPECT_EQ(differ, "") << c.what;
  }
}

TEST(render_test, text_is_rasterised_once_and_redrawn_until_it_changes) {
  auto stage = display_stage::create(200, 60);
  stage->set_color(0x000000);
  // The markup colours just the first run; the rest falls back to the field's white. The red and
  // white counts below therefore check both sources of colour.
  auto tf = text_field::create(200, 60, "<font color='#FF0000'>빨강</font> white", "notosans", 24, 0xFFFFFF);
  tf->set_outline(1, 0x0000FF);
  stage->add_child(tf);
  null_render_support counter;
  // Three passes over an unchanged stage; the field may lay its text out in the first one only.
  for (int i = 0; i < 3; ++i) {
    counter.begin({});
    stage->render(counter);
    counter.end();
  }
  EXPECT_EQ(tf->layout_count(), 1);
  ASSERT_TRUE(capture_png(*stage, screens("display_text.png")));
  captured_pixels px = capture_pixels(*stage);
  int red = 0, white = 0;
  for (uint32_t p : px.rgba) {
    int r = p >> 24, g = (p >> 16) & 0xFF, b = (p >> 8) & 0xFF;
    // The thresholds are strict so that soft edge pixels, mixed with the blue outline or the black
    // background, count for neither colour.
    if (r > 200 && g < 60 && b < 60) ++red;
    if (r > 200 && g > 200 && b > 200) ++white;
  }
  EXPECT_GT(red, 30) << "the Korean run in red";
  EXPECT_GT(white, 30);
  rectangle tb = tf->text_bounds();
  EXPECT_GT(tb.width, 50);
  EXPECT_LT(tb.width, 200);
  // The field is 200 wide, so its middle is at x 100.
  EXPECT_NEAR(tb.x + tb.width / 2, 100, 2);  // centred by default

  tf->set_text("changed");
  counter.begin({});
  stage->render(counter);
  // A count of exactly 2 also shows that the captures and text_bounds above caused no layout of
  // their own.
  EXPECT_EQ(tf->layout_count(), 2);
}

// Small Hangul keeps its strokes: a text whose node is scaled down (a tab at 0.75) is
// rasterised at the size it has on screen, so it comes out pixel for pixel as the same
// text made at that size directly, not as a larger raster shrunk (which drops the thin
// horizontal strokes: 무기 reads 부기, 제작 세삭). Both also at a fractional position.
TEST(render_test, scaled_down_hangul_is_drawn_as_the_same_text_made_at_its_screen_size) {
  const std::string words = "무기 반지 갑옷 제작 전설 치명타율 마법";
  struct row {
    float scale;
    float size;  // before the scale
    float x, y;
  };
  // The first two rows both end up at 15 on screen (0.75 * 20 and 0.6 * 25), one on whole pixels
  // and one between them. The last has scale 1, so both builds are the same and it serves as a
  // control.
  for (const row& r : {row{0.75f, 20, 10, 6}, row{0.6f, 25, 10.4f, 6.3f}, row{1.0f, 13, 10, 6}}) {
    SCOPED_TRACE(r.scale);
    // Builds the same picture in two ways: the scale on the holder with the larger font, or no
    // scale with the font already at its screen size.
    auto build = [&](bool in_scaled) {
      auto stage = display_stage::create(420, 44);
      stage->set_color(0x000000);
      const float k = in_scaled ? r.scale : 1;
      auto holder = sprite::create();
      holder->set_position(r.x, r.y);
      holder->set_scale_x(k);
      holder->set_scale_y(k);
      const float size = in_scaled ? r.size : r.size * r.scale;
      // Dividing by k gives both fields the same box on screen. At 0.75 the scaled one is 400 x 32
      // before scaling and the direct one 300 x 24, so both have the same room for the line.
      auto tf = text_field::create(400 * r.scale / k, 32 * r.scale / k, words, "notosans", size, 0xFFFFFF);
      tf->set_halign(h_align::left);
      tf->set_valign(v_align::top);
      holder->add_child(tf);
      stage->add_child(holder);
      return stage;
    };
    auto scaled = build(true);
    auto direct = build(false);
    const captured_pixels a = capture_pixels(*scaled);
    const captured_pixels b = capture_pixels(*direct);
    ASSERT_EQ(a.rgba.size(), b.rgba.size());
    int lit = 0, differ = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
      // White text on black makes the red channel a measure of coverage, so one channel is enough.
      const int la = a.rgba[i] >> 24, lb = b.rgba[i] >> 24;
      if (lb > 128) ++lit;
      if (std::abs(la - lb) > 24) ++differ;
    }
    // Two blank pictures would agree perfectly, so the text must first be shown to be there.
    EXPECT_GT(lit, 300) << "the direct text was drawn";
    // A fractional scale leaves the odd edge pixel to the renderer's filter; a raster
    // shrunk from the larger size differs in hundreds.
    EXPECT_LE(differ, lit / 50) << "of " << lit << " lit pixels";
    if (r.scale == 0.75f) {
      ASSERT_TRUE(capture_png(*scaled, screens("display_hangul_small_scaled.png")));
      ASSERT_TRUE(capture_png(*direct, screens("display_hangul_small_direct.png")));
      // Four times larger, pixel for pixel, for a person to read.
      auto zoom = display_stage::create(420 * 4, 44 * 8);
      // The scaled text goes on top and the direct one 176 pixels (44 * 4) below it, which fills
      // the 352 pixel stage.
      int row_y = 0;
      for (const captured_pixels* p : {&a, &b}) {
        auto img = image::create(texture::from_pixels(p->width, p->height, p->rgba));
        img->set_smoothing(false);
        img->set_scale_x(4);
        img->set_scale_y(4);
        img->set_y(static_cast<float>(row_y));
        zoom->add_child(img);
        row_y += 44 * 4;
      }
      ASSERT_TRUE(capture_png(*zoom, screens("display_hangul_small_zoom.png")));
    }
  }
}

TEST(render_test, shrink_to_fit_and_alignment) {
  // Nothing is rendered in this test; asking for the used size or the bounds is enough to get the
  // text laid out.
  auto tf = text_field::create(60, 20, "a long line of text that cannot fit", "", 20, 0);
  tf->set_auto_scale(true);
  float used = tf->used_font_size();
  EXPECT_LT(used, 20);
  EXPECT_LE(tf->text_bounds().height, 20);

  auto left = text_field::create(200, 100, "x", "", 16, 0);
  left->set_halign(h_align::left);
  left->set_valign(v_align::bottom);
  EXPECT_NEAR(left->text_bounds().x, 0, 1);
  EXPECT_NEAR(left->text_bounds().bottom(), 100, 1);
  auto two = text_field::create(200, 100, "x\ny", "", 16, 0);
  two->set_leading(10);
  auto one = text_field::create(200, 100, "x", "", 16, 0);
  // Leading is added once, between the two lines, and not after the last.
  EXPECT_NEAR(two->text_bounds().height, 2 * one->text_bounds().height + 10, 1);
  // A negative leading tightens the lines but never lays one line's strokes on the next:
  // the second line starts at least 1.1 font sizes below the first.
  auto tight = text_field::create(300, 200, "가\n나", "", 26, 0);
  tight->set_leading(-50);
  const float line = text_field::create(300, 200, "가", "", 26, 0)->text_bounds().height;
  // The floor is one line plus 26 * 1.1 = 28.6, less 1 for rounding. The next check makes sure
  // that the negative leading still had an effect and was not simply dropped.
  EXPECT_GE(tight->text_bounds().height, line + 26 * 1.1f - 1);
  EXPECT_LT(tight->text_bounds().height, 2 * line);
}

// The event loop, the device services and the clock are shared by the whole process. Clearing on
// both sides keeps callbacks and timers of one test, which refer to its local variables, from
// running in the next.
class application_test : public ::testing::Test {
 protected:
  void SetUp() override {
    event_loop::getInstance().clear();
    device_services::getInstance().clear();
  }
  void TearDown() override {
    event_loop::getInstance().clear();
    device_services::getInstance().clear();
    set_clock(nullptr);
  }
};

TEST_F(application_test, headless_run_counts_frames_and_writes_the_screenshot) {
  std::string shot = screens("display_app.png");
  // A picture left by an earlier run would let the load below succeed even if nothing was written.
  fs::remove(shot);
  application app;
  application_config cfg;
  cfg.headless = true;
  cfg.frames = 3;
  cfg.screenshot = shot;
  cfg.width = 320;
  cfg.height = 180;
  ASSERT_TRUE(app.init(cfg));
  app.stage().set_color(0x336699);
  int frames_seen = 0, loop_steps = 0;
  app.stage().hold(
      vesk::platform::listen(app.stage(), display_events::ENTER_FRAME, [&](const common_event&) { ++frames_seen; }));
  // Counts the event loop separately from the stage's frame event; both must advance once per
  // frame.
  event_loop::getInstance().add_frame_callback([&] { ++loop_steps; });
  auto q = quad::create(40, 40, 0xFFFFFF);
  q->set_position(10, 10);
  app.stage().add_child(q);

  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(frames_seen, 3);
  EXPECT_EQ(loop_steps, 3);
  // Only the frame the picture was asked of was drawn.
  EXPECT_EQ(app.renderer().frames_rendered(), 1);
  SDL_Surface* s = IMG_Load(shot.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 320);
  EXPECT_EQ(s->h, 180);
  SDL_FreeSurface(s);
}

TEST_F(application_test, deactivation_suspends_frame_logic_and_reports_to_the_device) {
  application app;
  application_config cfg;
  cfg.headless = true;
  ASSERT_TRUE(app.init(cfg));
  int frames_seen = 0;
  app.stage().hold(
      vesk::platform::listen(app.stage(), display_events::ENTER_FRAME, [&](const common_event&) { ++frames_seen; }));
  // Frames are stepped by hand here instead of through run, so that the deactivation falls between
  // two known frames.
  app.run_frame(1 / 60.0);
  app.deactivate();
  EXPECT_FALSE(device_services::getInstance().active());
  EXPECT_TRUE(app.renderer().stopped());
  // This call must not reach the listener: the count stays at 1 until activate, then goes to 2.
  app.run_frame(1 / 60.0);
  EXPECT_EQ(frames_seen, 1);
  app.activate();
  EXPECT_TRUE(device_services::getInstance().active());
  app.run_frame(1 / 60.0);
  EXPECT_EQ(frames_seen, 2);
}

// Ten seconds of frames on the stepped clock: every frame reads a whole millisecond, frame
// n at n * 1000 / 60 rounded down, and passes its whole-millisecond step (16, 17, 17 in
// turn: 1000/60 ms on average), so the frames of every run from any start are the same;
// a timer due on a frame's reading fires in that frame; the calendar moves with the
// frames; and no frame waits.
TEST_F(application_test, fast_headless_run_steps_whole_milliseconds_without_waiting) {
  application app;
  application_config cfg;
  cfg.headless = true;
  cfg.fast = true;
  cfg.frames = 600;
  const auto wall_start = std::chrono::steady_clock::now();
  ASSERT_TRUE(app.init(cfg));
  // Read after init, so that start and end come from the same clock.
  const int64_t epoch_start = current_clock().epoch_ms();
  std::vector<double> readings;
  std::vector<double> steps;
  // Per frame of the first second: a timer three frames (50 ms) on, and the frame it fired in.
  std::vector<std::size_t> fired(60, 0);
  app.set_frame_hook([&](double in_seconds) {
    readings.push_back(current_clock().now_ms());
    steps.push_back(in_seconds);
    // The reading was pushed just above, so the size is this frame's number counted from 1. The
    // timer captures it by value, because it runs after this call of the hook has returned.
    const std::size_t frame = readings.size();
    if (frame <= fired.size())
      event_loop::getInstance().set_timeout([&, frame] { fired[frame - 1] = readings.size() + 1; }, 50);
  });
  std::size_t timer_frame = 0;
  // Timers run before the frame hook, so the current frame's reading is not in the list yet and
  // the + 1 gives its number. The timers set in the hook count in the same way.
  event_loop::getInstance().set_timeout([&] { timer_frame = readings.size() + 1; }, 5000);

  EXPECT_EQ(app.run(), 0);
  ASSERT_EQ(readings.size(), 600u);
  for (std::size_t n = 1; n <= readings.size(); ++n) {
    // Integer division rounds down: frames 1, 2 and 3 read 16, 33 and 50.
    ASSERT_EQ(readings[n - 1], static_cast<double>(n * 1000 / 60)) << "frame " << n;
    // Differences of those readings: 16 - 0, 33 - 16 and 50 - 33 give 16, 17, 17, and frame 4 at
    // 66 starts the pattern again.
    ASSERT_EQ(steps[n - 1], (n % 3 == 1 ? 16 : 17) / 1000.0) << "frame " << n;
  }
  for (std::size_t frame = 1; frame <= fired.size(); ++frame)
    EXPECT_EQ(fired[frame - 1], frame + 3) << "the 50 ms timer set in frame " << frame;
  // 300 * 1000 / 60 is exactly 5000, so the timer is due on that frame's own reading and must not
  // slip to frame 301.
  EXPECT_EQ(timer_frame, 300u) << "the 5 s timer fires in the frame that reaches 5 s";
  EXPECT_EQ(current_clock().epoch_ms(), epoch_start + 10000);
  EXPECT_LT(std::chrono::steady_clock::now() - wall_start, std::chrono::seconds(5)) << "a paced run takes 10 s";
}

}  // namespace
