/*
 * Builds, measures and tears down display objects for the UI. The image and button makers that
 * take a name or PNG bytes first resolve a texture, then hand over to their _using_texture
 * counterpart; a missing texture or, for buttons, a missing callback gives null with nothing
 * attached. The node disposers cut listeners and parent before disposing, and answer null. The
 * rect queries walk up the parent chain: get_root_pos sums positions, get_rect adds the size, and
 * get_touch_rect measures what takes touches and cuts it to the ancestors' clips. Nothing is
 * stored here between calls; the image and tween button managers are shared singletons.
 */
#include "ui/util/gpu/util.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "platform/display/button.h"
#include "platform/display/color_matrix_filter.h"
#include "platform/display/display_events.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/movie_clip.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "platform/display/touch.h"
#include "ui/common/pic/pic.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/touch_image.h"
#include "ui/util/scale9_btn.h"
#include "ui/util/scale9_image.h"

namespace vesk::ui::util::gpu {

using logic::enums;

// A null parent is a normal case, not an error: the object stays unattached and the caller holds
// it. init_scale9_btn relies on this to build its faces before the button exists.
void util::place(container* in_parent, const std::shared_ptr<platform::display_object>& in_obj, int in_add_order) {
  if (!in_parent || !in_obj) return;
  // Values other than -1 go on as the child index unchanged, so the caller keeps them in range.
  // With three children present, 0 puts the object behind all of them.
  if (in_add_order == -1) {
    in_parent->add_child(in_obj);
  } else {
    in_parent->add_child_at(in_obj, in_add_order);
  }
}

// An unknown name ends in null before anything is created, so a caller must be ready for a null
// image even with a valid atlas.
std::shared_ptr<platform::image> util::init_img(container* in_parent,
                                                const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                const std::string& in_name, double in_x, double in_y, int in_add_order,
                                                bool in_is_touch_image) {
  if (!in_atlas) return nullptr;
  auto tex = in_atlas->get_texture(in_name);
  if (!tex) return nullptr;
  return init_img_using_texture(in_parent, tex, in_x, in_y, in_add_order, in_is_touch_image);
}

// The texture decoded here is not returned separately; the image is the way to reach it. clear_img
// with in_dispose_texture left true passes it on to clear_texture.
std::shared_ptr<platform::image> util::init_img_using_bitmap(container* in_parent, const void* in_png_bytes,
                                                             std::size_t in_size, double in_x, double in_y,
                                                             int in_add_order, bool in_is_touch_image) {
  if (!in_png_bytes || in_size == 0) return nullptr;
  auto tex = platform::texture::from_bytes(in_png_bytes, in_size);
  if (!tex) return nullptr;
  return init_img_using_texture(in_parent, tex, in_x, in_y, in_add_order, in_is_touch_image);
}

std::shared_ptr<platform::image> util::init_img_using_texture(container* in_parent,
                                                              const std::shared_ptr<platform::texture>& in_texture,
                                                              double in_x, double in_y, int in_add_order,
                                                              bool in_is_touch_image) {
  if (!in_texture) return nullptr;
  std::shared_ptr<platform::image> img;
  // A plain image is made untouchable, which also makes touch_box skip it when it measures a
  // container. A touch_image keeps the touch setting it was created with.
  if (in_is_touch_image) {
    img = touch_image::create(in_texture);
  } else {
    img = platform::image::create(in_texture);
    img->set_touchable(false);
  }
  img->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  img->set_smoothing(true);
  place(in_parent, img, in_add_order);
  return img;
}

// A missing up texture refuses the button, while an empty in_down_name just leaves the down
// texture null. The callback is moved along, so it is tested here before it is given away.
std::shared_ptr<platform::button> util::init_btn(container* in_parent,
                                                 const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                 const std::string& in_name, const std::string& in_down_name,
                                                 click_fn in_callback, double in_x, double in_y,
                                                 bool in_use_down_filter, int in_add_order) {
  if (!in_atlas || !in_callback) return nullptr;
  auto up = in_atlas->get_texture(in_name);
  if (!up) return nullptr;
  std::shared_ptr<platform::texture> down;
  if (!in_down_name.empty()) down = in_atlas->get_texture(in_down_name);
  return init_btn_using_texture(in_parent, up, down, std::move(in_callback), in_x, in_y, in_use_down_filter,
                                in_add_order);
}

std::shared_ptr<platform::button> util::init_btn_using_texture(container* in_parent,
                                                               const std::shared_ptr<platform::texture>& in_texture,
                                                               const std::shared_ptr<platform::texture>& in_down,
                                                               click_fn in_callback, double in_x, double in_y,
                                                               bool in_use_down_filter, int in_add_order) {
  if (!in_texture || !in_callback) return nullptr;
  auto btn = platform::button::create(in_texture, in_down);
  btn->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  // What listen returns is handed to the button through hold, so the caller has no subscription to
  // keep. The callback is moved from and must not be used below this line.
  btn->hold(platform::listen(*btn, platform::display_events::TRIGGERED, std::move(in_callback)));
  if (in_use_down_filter) {
    // Held: full size, drawn darker (the framework's darkening stands for the -0.35
    // brightness of make_btn_down_filter).
    btn->set_scale_when_down(1);
    btn->set_darken_when_down(0.35f);
  }
  place(in_parent, btn, in_add_order);
  return btn;
}

// Each call makes a new filter, so adjusting one result does not affect another.
std::shared_ptr<platform::color_matrix_filter> util::make_btn_down_filter() {
  auto f = std::make_shared<platform::color_matrix_filter>();
  f->adjust_brightness(-0.35f);
  return f;
}

// Creates the field with an empty string; the content comes later, for example through set_text.
// There is no add order here: with a parent given, the field goes on top of the children already
// there.
std::shared_ptr<platform::text_field> util::init_text(container* in_parent, double in_x, double in_y, double in_width,
                                                      double in_height, double in_size, uint32_t in_color,
                                                      const std::string& in_font, const std::string& in_halign,
                                                      const std::string& in_valign, bool in_is_html) {
  (void)in_is_html;  // the text field always reads the <font color> subset
  const std::string font = in_font.empty() ? "Verdana" : in_font;
  auto t = platform::text_field::create(static_cast<float>(in_width), static_cast<float>(in_height), "", font,
                                        static_cast<float>(in_size), in_color);
  // Unrecognised alignment words are not rejected: anything but "center" or "right" means left,
  // and below anything but "center" or "bottom" means top. The match is case-sensitive, so
  // "Center" gives left.
  t->set_halign(in_halign == "center"  ? platform::h_align::center
                : in_halign == "right" ? platform::h_align::right
                                       : platform::h_align::left);
  t->set_valign(in_valign == "center"   ? platform::v_align::center
                : in_valign == "bottom" ? platform::v_align::bottom
                                        : platform::v_align::top);
  t->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  t->set_touchable(false);
  t->set_auto_scale(true);
  if (in_parent) in_parent->add_child(t);
  return t;
}

// The press filter, the callback and the click animation are set up inside text_button from the
// arguments passed on. This method adds the null checks, the position and the attachment on top of
// the parent.
std::shared_ptr<text_button> util::init_text_btn(
    container* in_parent, const std::shared_ptr<platform::texture>& in_texture,
    const std::shared_ptr<platform::texture>& in_down, bool in_use_down_filter, click_fn in_callback,
    const std::string& in_caption, double in_x, double in_y, double in_caption_x, double in_caption_y,
    double in_caption_width, double in_caption_height, double in_caption_size, uint32_t in_caption_color,
    bool in_need_click_animation, bool in_is_caption_touchable) {
  if (!in_texture || !in_callback) return nullptr;
  auto b = text_button::create(in_texture, in_down, in_use_down_filter, std::move(in_callback), in_caption,
                               in_caption_x, in_caption_y, in_caption_width, in_caption_height, in_caption_size,
                               in_caption_color, in_need_click_animation, in_is_caption_touchable);
  b->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  if (in_parent) in_parent->add_child(b);
  return b;
}

std::shared_ptr<scale9_image> util::init_scale9_img(container* in_parent,
                                                    const std::shared_ptr<platform::texture>& in_texture, double in_x,
                                                    double in_y, double in_width, double in_height, double in_grid_lt_x,
                                                    double in_grid_lt_y, double in_grid_rb_x, double in_grid_rb_y,
                                                    int in_add_order) {
  if (!in_texture) return nullptr;
  // The grid arrives as two corners and is turned into origin and size. Corners (10, 10) and (30,
  // 20) give x 10, y 10, width 20, height 10, so the right-bottom corner must not lie before the
  // left-top one.
  platform::rectangle grid{static_cast<float>(in_grid_lt_x), static_cast<float>(in_grid_lt_y),
                           static_cast<float>(in_grid_rb_x - in_grid_lt_x),
                           static_cast<float>(in_grid_rb_y - in_grid_lt_y)};
  auto img = scale9_image::create(in_texture, grid);
  img->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  img->set_width(static_cast<float>(in_width));
  img->set_height(static_cast<float>(in_height));
  img->set_touchable(false);
  img->set_smoothing("bilinear");
  place(in_parent, img, in_add_order);
  return img;
}

// Builds one nine-slice image per button state, all with the same size and grid, so the textures
// must share the same slicing. Only the normal texture is required; a null pressed or disabled
// texture passes a null face to the button.
std::shared_ptr<scale9_btn> util::init_scale9_btn(
    container* in_parent, const std::shared_ptr<platform::texture>& in_normal,
    const std::shared_ptr<platform::texture>& in_pressed, const std::shared_ptr<platform::texture>& in_disabled,
    click_fn in_callback, double in_x, double in_y, double in_width, double in_height, double in_grid_lt_x,
    double in_grid_lt_y, double in_grid_rb_x, double in_grid_rb_y,
    const std::shared_ptr<platform::text_field>& in_caption, int in_add_order) {
  if (!in_normal || !in_callback) return nullptr;
  auto make = [&](const std::shared_ptr<platform::texture>& in_t) -> std::shared_ptr<scale9_image> {
    auto img = init_scale9_img(nullptr, in_t, 0, 0, in_width, in_height, in_grid_lt_x, in_grid_lt_y, in_grid_rb_x,
                               in_grid_rb_y);
    // init_scale9_img turns touches off, which suits decoration; a button face needs them, so they
    // are turned back on.
    if (img) img->set_touchable(true);
    return img;
  };
  auto btn = scale9_btn::create(make(in_normal), make(in_pressed), nullptr, make(in_disabled));
  btn->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  btn->hold(platform::listen(*btn, platform::display_events::TRIGGERED, std::move(in_callback)));
  place(in_parent, btn, in_add_order);
  btn->set_text_field(in_caption);
  return btn;
}

// Unlike the other makers this one refuses a null parent. Rows belong in the returned sprite,
// above the background image, which is added first and so lies at the bottom.
std::shared_ptr<util::container> util::make_list_bg(container* in_parent, double in_x, double in_y, double in_width,
                                                    double in_height, double in_alpha, uint32_t in_color) {
  if (!in_parent) return nullptr;
  auto s = platform::sprite::create();
  s->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  // The clip is in the sprite's own coordinates, hence the 0, 0 origin: it moves with the sprite
  // and does not repeat in_x and in_y.
  s->set_clip_rect(platform::rectangle{0, 0, static_cast<float>(in_width), static_cast<float>(in_height)});
  in_parent->add_child(s);
  auto img = platform::image::create(common_lib::image::image_manager::getInstance().get_texture("bg_white", false));
  img->set_local_size(static_cast<float>(in_width), static_cast<float>(in_height));
  img->set_alpha(static_cast<float>(in_alpha));
  img->set_color(in_color);
  // The background takes touches so that a drag starting in a gap between rows still lands on
  // something inside the list.
  img->set_touchable(true);
  s->add_child(img);
  return s;
}

// --- disposers ---

void util::clear_node(platform::display_object* in_node) {
  // The caller must hold a reference during the call. Detaching can drop the one the parent had,
  // and the node is still used by the two calls after it. Null is accepted here, so the thin
  // clear_* wrappers need no test of their own.
  if (!in_node) return;
  in_node->remove_event_listeners();
  in_node->remove_from_parent();
  in_node->set_filter(nullptr);
  in_node->dispose();
}

std::shared_ptr<platform::image> util::clear_img(const std::shared_ptr<platform::image>& in_img,
                                                 bool in_dispose_texture) {
  if (!in_img) return nullptr;
  in_img->remove_event_listeners();
  in_img->remove_from_parent();
  // The image lets go of its texture before it is disposed, so it does not keep a freed one. An
  // atlas region is dropped from the image as well, but clear_texture leaves the region itself
  // alive for its other users.
  if (in_dispose_texture && in_img->get_texture()) {
    clear_texture(in_img->get_texture());
    in_img->set_texture(nullptr);
  }
  in_img->set_filter(nullptr);
  in_img->dispose();
  return nullptr;
}

std::shared_ptr<platform::button> util::clear_btn(const std::shared_ptr<platform::button>& in_btn) {
  if (!in_btn) return nullptr;
  // The tween manager is keyed by the raw pointer, so the button is taken out while that pointer
  // is still valid. Leaving it in could have the manager work on a disposed button.
  tween::tween_button_manager::getInstance().remove(in_btn.get());
  in_btn->remove_event_listeners();
  in_btn->remove_from_parent();
  in_btn->set_filter(nullptr);
  // The up texture is read before dispose, while the button still has it. A button built on a
  // texture of its own thus frees it here; other buttons sharing that texture would lose it too.
  clear_texture(in_btn->up_texture());
  in_btn->dispose();
  return nullptr;
}

// As in clear_btn the tween manager entry goes first, but the textures are not passed to
// clear_texture: their owner has to free them.
std::shared_ptr<text_button> util::clear_text_btn(const std::shared_ptr<text_button>& in_btn) {
  if (!in_btn) return nullptr;
  tween::tween_button_manager::getInstance().remove(in_btn.get());
  clear_node(in_btn.get());
  return nullptr;
}

std::shared_ptr<platform::text_field> util::clear_text(const std::shared_ptr<platform::text_field>& in_text) {
  clear_node(in_text.get());
  return nullptr;
}

std::shared_ptr<platform::movie_clip> util::clear_movie_clip(const std::shared_ptr<platform::movie_clip>& in_clip) {
  clear_node(in_clip.get());
  return nullptr;
}

std::shared_ptr<scale9_image> util::clear_scale9_img(const std::shared_ptr<scale9_image>& in_img,
                                                     bool in_dispose_texture) {
  if (!in_img) return nullptr;
  in_img->remove_event_listeners();
  // The image's own clear runs before clear_node, as it works on an object that must not be
  // disposed yet. in_dispose_texture decides there what happens to the texture.
  in_img->clear(in_dispose_texture);
  clear_node(in_img.get());
  return nullptr;
}

std::shared_ptr<scale9_btn> util::clear_scale9_btn(const std::shared_ptr<scale9_btn>& in_btn) {
  clear_node(in_btn.get());
  return nullptr;
}

// There is no sharing test as in clear_texture: the atlas is disposed whoever else holds it, so
// the displays drawing its regions should be cleared first.
std::shared_ptr<platform::texture_atlas> util::clear_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  if (in_atlas) in_atlas->dispose();
  return nullptr;
}

std::shared_ptr<platform::texture> util::clear_texture(const std::shared_ptr<platform::texture>& in_texture) {
  // Atlas regions and placeholders are shared with other screens: only a texture the
  // caller made on its own is freed here.
  if (in_texture && !in_texture->is_region() && !in_texture->is_placeholder()) in_texture->dispose();
  return nullptr;
}

// Does nothing to the filter itself; it goes when the caller assigns the null answer over the last
// reference.
std::shared_ptr<platform::color_matrix_filter> util::clear_filter(
    const std::shared_ptr<platform::color_matrix_filter>&) {
  return nullptr;
}

// --- scale ---

bool util::set_origin_scale(platform::display_object* in_obj, double in_convert_scale) {
  if (!in_obj) return false;
  // The current scale is converted, not replaced, so each call compounds. With a RESOLUTION_RATIO
  // of 2 and in_convert_scale 1.5, a scale of 1 becomes 0.75, and a second call would make it
  // 0.5625. Call it once per object.
  in_obj->set_scale_x(static_cast<float>(in_obj->scale_x() / enums::RESOLUTION_RATIO * in_convert_scale));
  in_obj->set_scale_y(static_cast<float>(in_obj->scale_y() / enums::RESOLUTION_RATIO * in_convert_scale));
  return true;
}
// Converts from RESOLUTION_RATIO to the ratio given by get_proper_resolution.
bool util::set_origin_scale2(platform::display_object* in_obj) {
  return set_origin_scale(in_obj, get_proper_resolution());
}
// The ratio is divided out and multiplied back in, so the scale stays as it was, apart from
// rounding.
bool util::set_origin_scale3(platform::display_object* in_obj) {
  return set_origin_scale(in_obj, enums::RESOLUTION_RATIO);
}
// The position counterpart of set_origin_scale: with a RESOLUTION_RATIO of 2 and in_ratio 1.5, 300
// becomes 225.
double util::convert_pos_using_ratio(double in_value, double in_ratio) {
  return in_value / enums::RESOLUTION_RATIO * in_ratio;
}
double util::convert_pos_using_ratio2(double in_value) {
  return convert_pos_using_ratio(in_value, get_proper_resolution());
}
double util::convert_pos_using_ratio3(double in_value) {
  return convert_pos_using_ratio(in_value, enums::RESOLUTION_RATIO);
}
// The one place that picks the target ratio for set_origin_scale2 and convert_pos_using_ratio2;
// changing it moves both.
double util::get_proper_resolution() { return enums::RESOLUTION_RATIO_PC; }

// --- positions, touches, texts ---

void util::get_root_pos(const platform::display_object* in_obj, logic::util::position* io_pos) {
  if (!in_obj || !io_pos) return;
  // The sums are added to what io_pos already holds, so callers start from a fresh position. An
  // object at x 5 in a panel at x 20 under a root at 0 adds 25.
  for (const platform::display_object* o = in_obj; o; o = o->parent()) {
    io_pos->x += o->x();
    io_pos->y += o->y();
  }
}

std::unique_ptr<logic::util::rect> util::get_rect(const platform::display_object* in_obj, double in_offset_x,
                                                  double in_offset_y, double in_offset_w, double in_offset_h) {
  if (!in_obj) return nullptr;
  logic::util::position p;
  get_root_pos(in_obj, &p);
  const double left = p.x + in_offset_x, top = p.y + in_offset_y;
  // The arguments go left, right, top, bottom. The right edge is built from the shifted left one:
  // root x 100, width 50, in_offset_x -5 and in_offset_w 10 give 95 to 155, five more on each
  // side.
  return std::make_unique<logic::util::rect>(left, left + in_obj->width() + in_offset_w, top,
                                             top + in_obj->height() + in_offset_h);
}

namespace {

// All four corners are mapped because rotation can make any of them the outermost. A 10 by 20 box
// at the origin, turned a quarter so that (x, y) becomes (-y, x), gives x -20, y 0, width 20,
// height 10. The result is upright, so for a slanted box it is larger than the box itself.
platform::rectangle box_in_space(const platform::display_object& in_obj, const platform::rectangle& in_local,
                                 const platform::display_object* in_space) {
  const auto m = in_obj.get_transformation_matrix(in_space);
  const platform::point corners[4] = {m.apply({in_local.x, in_local.y}), m.apply({in_local.right(), in_local.y}),
                                      m.apply({in_local.x, in_local.bottom()}),
                                      m.apply({in_local.right(), in_local.bottom()})};
  float l = corners[0].x, t = corners[0].y, r = l, b = t;
  for (const auto& c : corners) {
    l = std::min(l, c.x);
    t = std::min(t, c.y);
    r = std::max(r, c.x);
    b = std::max(b, c.y);
  }
  return {l, t, r - l, b - t};
}

// An empty optional means "nothing yet", which keeps a made-up box at 0, 0 from stretching the
// result. The union also covers gaps: 0 to 10 and 20 to 30 become 0 to 30.
void unite(std::optional<platform::rectangle>& io_box, const std::optional<platform::rectangle>& in_more) {
  if (!in_more) return;
  if (!io_box) {
    io_box = in_more;
    return;
  }
  const float l = std::min(io_box->x, in_more->x), t = std::min(io_box->y, in_more->y);
  const float r = std::max(io_box->right(), in_more->right()), b = std::max(io_box->bottom(), in_more->bottom());
  io_box = platform::rectangle{l, t, r - l, b - t};
}

// What of in_obj a hit test can find, in in_space (in_obj itself taken as shown).
std::optional<platform::rectangle> touch_box(const platform::display_object& in_obj,
                                             const platform::display_object* in_space) {
  // Tested ahead of the container case, so that a button is measured by its up texture and not
  // through its children. Without an up texture it has no touch area at all.
  if (const auto* btn = dynamic_cast<const platform::button*>(&in_obj)) {
    const auto& up = btn->up_texture();
    if (!up) return std::nullopt;
    return box_in_space(in_obj, {0, 0, up->width(), up->height()}, in_space);
  }
  if (const auto* picture = dynamic_cast<const ui::common::pic::pic*>(&in_obj);
      picture && picture->pic_width() > 0 && picture->pic_height() > 0) {
    // A picture answers over its fixed box, whatever its texture measures.
    return box_in_space(
        in_obj, {0, 0, static_cast<float>(picture->pic_width()), static_cast<float>(picture->pic_height())}, in_space);
  }
  const auto* holder = dynamic_cast<const platform::display_object_container*>(&in_obj);
  // A leaf answers with its bounds. Its own visible and touchable flags are not looked at here;
  // the loop below tests them for children, before descending.
  if (!holder) return in_obj.get_bounds(in_space);
  std::optional<platform::rectangle> out;
  for (int i = 0; i < holder->num_children(); ++i) {
    auto child = holder->get_child_at(i);
    // A hidden or untouchable child drops out with its whole subtree. Each child is measured
    // straight in in_space, so the boxes can be united without further conversion.
    if (child && child->visible() && child->touchable()) unite(out, touch_box(*child, in_space));
  }
  if (out && holder->clip_rect()) {
    const auto clip = box_in_space(in_obj, *holder->clip_rect(), in_space);
    const float l = std::max(out->x, clip.x), t = std::max(out->y, clip.y);
    const float r = std::min(out->right(), clip.right()), b = std::min(out->bottom(), clip.bottom());
    // Touching edges or no overlap count as nothing to touch, so the result becomes empty instead
    // of a box with zero or negative size.
    out = r > l && b > t ? std::optional<platform::rectangle>(platform::rectangle{l, t, r - l, b - t}) : std::nullopt;
  }
  return out;
}

}  // namespace

std::unique_ptr<logic::util::rect> util::get_touch_rect(const platform::display_object* in_obj, double in_offset_x,
                                                        double in_offset_y, double in_offset_w, double in_offset_h,
                                                        const platform::display_object* in_scaled_up_to) {
  if (!in_obj) return nullptr;
  // In the space above in_scaled_up_to (the parent by default), then moved by the
  // positions of the ancestors above it as get_rect does: a window still scaling in as it
  // opens is pointed at where it comes to rest.
  const platform::display_object* below = in_scaled_up_to ? in_scaled_up_to : in_obj;
  // Measuring in the parent's space includes the scale of the node below it and none from higher
  // up. A node without a parent serves as its own space, and origin then stays at zero.
  const platform::display_object* space = below->parent() ? below->parent() : below;
  // The fallback covers a container whose children are all hidden or untouchable, or clipped away:
  // its plain bounds are used.
  const auto box = touch_box(*in_obj, space).value_or(in_obj->get_bounds(space));
  logic::util::position origin;
  if (below->parent()) get_root_pos(below->parent(), &origin);
  double l = origin.x + box.x, t = origin.y + box.y, r = l + box.width, b = t + box.height;
  // A row half scrolled out of its list takes touches only where the list shows it.
  // Its clip is taken the way the box is: through the scales up to the space, then by
  // positions only.
  bool above_space = space == in_obj;
  // Walks all ancestors, as lists can be nested and each clip can cut further. It expects space to
  // be in_obj or one of its ancestors; otherwise above_space would not turn true on the way up.
  for (const platform::display_object* a = in_obj->parent(); a; a = a->parent()) {
    const auto* holder = dynamic_cast<const platform::display_object_container*>(a);
    if (holder && holder->clip_rect()) {
      platform::rectangle clip = *holder->clip_rect();
      if (above_space) {
        // Here scales are ignored: a list whose positions sum to (40, 100), with a clip of 200 by
        // 300 at its origin, shows 40 to 240 across and 100 to 400 down.
        logic::util::position at;
        get_root_pos(a, &at);
        clip.x += static_cast<float>(at.x);
        clip.y += static_cast<float>(at.y);
      } else {
        // Here the matrix brings in the scales up to space: a clip 200 wide in a list scaled by
        // 0.5 becomes 100 wide, and origin then moves it to root coordinates like the box.
        clip = box_in_space(*a, clip, space);
        clip.x += static_cast<float>(origin.x);
        clip.y += static_cast<float>(origin.y);
      }
      l = std::max(l, static_cast<double>(clip.x));
      t = std::max(t, static_cast<double>(clip.y));
      r = std::min(r, static_cast<double>(clip.right()));
      b = std::min(b, static_cast<double>(clip.bottom()));
    }
    // Set after the clip of this ancestor is handled, so the clip of space itself still takes the
    // matrix branch, and the plain sums start with its parent.
    if (a == space) above_space = true;
  }
  // A row scrolled fully out of view leaves the edges crossed: a box from 50 to 80 in a list
  // showing 100 to 300 gives l 100 and r 80. It is collapsed to zero width at 100, before the
  // offsets are added.
  if (r < l) r = l;
  if (b < t) b = t;
  const double left = l + in_offset_x, top = t + in_offset_y;
  return std::make_unique<logic::util::rect>(left, left + (r - l) + in_offset_w, top, top + (b - t) + in_offset_h);
}

// The rect is multiplied by RESOLUTION_RATIO, so in_click must be in the scaled units, not in
// those of get_rect. With a ratio of 2, a rect from 10 to 20 accepts clicks from 20 to 40, edges
// included.
bool util::is_click_using_native(const platform::display_object* in_obj, const logic::util::position& in_click) {
  auto r = get_rect(in_obj);
  if (!r) return false;
  const double k = enums::RESOLUTION_RATIO;
  return in_click.x >= r->left * k && in_click.x <= r->right * k && in_click.y >= r->top * k &&
         in_click.y <= r->bottom * k;
}

// The null test comes first, so get_touch is not asked about a missing object. The answer is true
// when the event holds a touch on in_obj in the began phase.
bool util::is_touch_began(const platform::common_event& in_event, const platform::display_object* in_obj) {
  return in_obj && platform::get_touch(in_event, in_obj, platform::touch_phase::began);
}

bool util::is_touch_end(const platform::common_event& in_event, const platform::display_object* in_obj) {
  return in_obj && platform::get_touch(in_event, in_obj, platform::touch_phase::ended);
}

// The result tells whether there was a field to write to, not whether the text changed.
bool util::set_text(platform::text_field* in_field, const std::string& in_text) {
  if (!in_field) return false;
  in_field->set_text(in_text);  // the renderer refreshes a filtered field's cache on change
  return true;
}

bool util::set_visible(platform::display_object* in_obj, bool in_visible) {
  if (!in_obj) return false;
  in_obj->set_visible(in_visible);
  return true;
}

std::shared_ptr<platform::texture> util::solid_texture(int in_width, int in_height, uint32_t in_rgb) {
  if (in_width <= 0 || in_height <= 0) return nullptr;
  // The colour moves up one byte and the low byte becomes full alpha: 0xFF8000 is stored as
  // 0xFF8000FF. The sizes are widened before they are multiplied, so a large box does not overflow
  // int.
  return platform::texture::from_pixels(
      in_width, in_height,
      std::vector<uint32_t>(static_cast<std::size_t>(in_width) * static_cast<std::size_t>(in_height),
                            (in_rgb << 8) | 0xFFu));
}

// in_color comes without the '#', which is added here. in_text goes in unescaped, so markup
// already inside it stays in effect.
std::string util::str_html_text(const std::string& in_text, const std::string& in_color) {
  if (in_color.empty()) return in_text;
  return "<font color='#" + in_color + "'>" + in_text + "</font>";
}

bool util::draw_test_rect(container* in_parent, const logic::util::rect& in_rect) {
  if (!in_parent) return false;
  auto img = platform::image::create(common_lib::image::image_manager::getInstance().get_texture("bg_white", false));
  img->set_position(static_cast<float>(in_rect.left - in_parent->x()),
                    static_cast<float>(in_rect.top - in_parent->y()));
  // The parent's scale applies to the child when it is drawn, so it is divided out first: a 100
  // wide rect in a parent scaled by 0.5 gets a local width of 200 and shows as 100.
  img->set_local_size(static_cast<float>(in_rect.width() / in_parent->scale_x()),
                      static_cast<float>(in_rect.height() / in_parent->scale_y()));
  img->set_alpha(0.3f);
  img->set_color(0x000000);
  in_parent->add_child(img);
  return true;
}

}  // namespace vesk::ui::util::gpu
