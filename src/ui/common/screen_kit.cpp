/*
 * Gives screens one set of helpers for making images, buttons and texts, for placing a close
 * button and for reading an index from an untyped argument. Most of the makers take a texture by
 * name from an atlas and put a named placeholder of the nominal size in its place when it is
 * missing, so a screen keeps its layout without the art. confirm_btn is the exception and makes
 * nothing without its texture. The helpers keep no state of their own; what they build is attached
 * to the parent passed in.
 */
#include "ui/common/screen_kit.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common {

using kit = util::gpu::util;
using texts = popups::popups_util;

namespace {
std::shared_ptr<platform::texture> or_placeholder(std::shared_ptr<platform::texture> in_tex, const std::string& in_name,
                                                  double in_w, double in_h) {
  return in_tex ? in_tex : platform::placeholder::make_texture(in_name, static_cast<int>(in_w), static_cast<int>(in_h));
}

// Shared by btn and common_btn, which differ in where the texture comes from and in how the size
// is settled afterwards.
std::shared_ptr<platform::button> make_btn(screen_kit::container* in_parent, std::shared_ptr<platform::texture> in_tex,
                                           const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_name, std::function<void()> in_fn, double in_x,
                                           double in_y, double in_w, double in_h) {
  auto out = kit::init_btn_using_texture(
      in_parent, or_placeholder(std::move(in_tex), in_name, in_w, in_h), nullptr,
      [fn = std::move(in_fn)](const platform::common_event&) {
        // Calling an empty std::function throws, so a button made without an action has to be
        // tested here and simply does nothing.
        if (fn) fn();
      },
      in_x, in_y, true);
  texts::fit_placeholder(out.get(), in_atlas, in_w, in_h);
  return out;
}
}  // namespace

std::string screen_kit::text(const char* in_key) {
  return logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

std::shared_ptr<platform::image> screen_kit::img(container* in_parent,
                                                 const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                 const std::string& in_name, double in_x, double in_y, double in_w,
                                                 double in_h) {
  // A null atlas is allowed and leads to the placeholder, just like a region the atlas does not
  // have.
  auto tex = or_placeholder(in_atlas ? in_atlas->get_texture(in_name) : nullptr, in_name, in_w, in_h);
  auto out = kit::init_img_using_texture(in_parent, tex, in_x, in_y);
  texts::fit_placeholder(out.get(), in_atlas, in_w, in_h);
  return out;
}

std::shared_ptr<platform::button> screen_kit::btn(container* in_parent,
                                                  const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                  const std::string& in_name, std::function<void()> in_fn, double in_x,
                                                  double in_y, double in_w, double in_h) {
  return make_btn(in_parent, in_atlas ? in_atlas->get_texture(in_name) : nullptr, in_atlas, in_name, std::move(in_fn),
                  in_x, in_y, in_w, in_h);
}

std::shared_ptr<platform::button> screen_kit::common_btn(container* in_parent, const std::string& in_name,
                                                         std::function<void()> in_fn, double in_x, double in_y,
                                                         double in_w, double in_h) {
  auto out =
      make_btn(in_parent, texts::common_texture(in_name), nullptr, in_name, std::move(in_fn), in_x, in_y, in_w, in_h);
  // The common atlas has no placeholder flag of its own here: keep the nominal size.
  if (out) {
    // Set without a condition, so art that did load is stretched to the nominal size too, unlike
    // in btn.
    out->set_width(static_cast<float>(in_w));
    out->set_height(static_cast<float>(in_h));
  }
  return out;
}

std::shared_ptr<util::gpu::text_button> screen_kit::text_btn(container* in_parent,
                                                             const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                             const std::string& in_name, const std::string& in_caption,
                                                             std::function<void()> in_fn, double in_x, double in_y,
                                                             double in_w, double in_h, double in_caption_size) {
  // The common atlas is used only when no atlas is given. A given atlas that lacks the name leads
  // to the placeholder, not to a common texture of the same name.
  auto tex =
      or_placeholder(in_atlas ? in_atlas->get_texture(in_name) : texts::common_texture(in_name), in_name, in_w, in_h);
  // The caption box is 26 high and centred on the nominal height: for a height of 80 it starts at
  // (80 - 26) / 2 = 27 and ends at 53.
  auto out = kit::init_text_btn(
      in_parent, tex, nullptr, true,
      [fn = std::move(in_fn)](const platform::common_event&) {
        if (fn) fn();
      },
      in_caption, in_x, in_y, 0, (in_h - 26) / 2, in_w, 26, in_caption_size, 0xFFFFFF);
  if (out) texts::fit_placeholder(out->btn().get(), in_atlas, in_w, in_h);
  return out;
}

// Returns null when the atlas or the region is missing, so callers must check the result before
// using it.
std::shared_ptr<util::gpu::text_button> screen_kit::confirm_btn(
    container* in_parent, const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_name,
    const std::string& in_caption, std::function<void()> in_fn, double in_window_w, double in_y) {
  auto tex = in_atlas ? in_atlas->get_texture(in_name) : nullptr;
  if (!tex) return nullptr;
  // The button counts as 250 x 80 and is centred in the window: a width of 600 puts it at x 175,
  // ending at 425. The caption, 36 high from y 22, leaves 22 above and below.
  auto out = kit::init_text_btn(
      in_parent, tex, nullptr, true,
      [fn = std::move(in_fn)](const platform::common_event&) {
        if (fn) fn();
      },
      in_caption, in_window_w / 2 - 125, in_y, 0, 22, 250, 36, 24, 0xFFFFFF);
  texts::fit_placeholder(out->btn().get(), in_atlas, 250, 80);
  return out;
}

std::shared_ptr<platform::text_field> screen_kit::txt(container* in_parent, double in_x, double in_y, double in_w,
                                                      double in_h, double in_size, uint32_t in_color,
                                                      const std::string& in_halign, const std::string& in_valign,
                                                      bool in_is_html) {
  auto out = kit::init_text(in_parent, in_x, in_y, in_w, in_h, in_size, in_color, texts::font(), in_halign, in_valign,
                            in_is_html);
  // Labels ignore touches, so one lying over a button does not take its presses.
  if (out) out->set_touchable(false);
  return out;
}

// Puts the button's visible top-right corner at (in_right, in_top) and shrinks it so that its
// longer side is at most in_size. It never enlarges, and an in_size of 0 or less turns the
// shrinking off.
void screen_kit::fit_close(platform::display_object* in_btn, double in_right, double in_top, double in_size) {
  if (!in_btn) return;
  in_btn->set_scale(1);
  // Measured in the button's own space, so the offsets below still have to be multiplied by the
  // scale.
  const auto b = in_btn->get_bounds(in_btn);
  const double side = std::max(b.width, b.height);
  // As in_size must be above 0 and side above in_size, an empty button never leads to a division
  // by zero.
  const float scale = in_size > 0 && side > in_size ? static_cast<float>(in_size / side) : 1.0F;
  in_btn->set_scale(scale);
  // The bounds need not start at 0. With x -10, width 100 and scale 0.5 the right edge lies 45
  // from the origin, so an in_right of 600 gives x 555.
  in_btn->set_position(static_cast<float>(in_right - (b.x + b.width) * scale),
                       static_cast<float>(in_top - b.y * scale));
}

// An any_cast matches the exact stored type only, so each accepted integer type has its own
// attempt. The pointer form gives null on a mismatch instead of throwing, and an empty argument
// falls through to nullopt.
std::optional<int32_t> screen_kit::index_arg(const std::any& in_arg) {
  if (const auto* i = std::any_cast<int32_t>(&in_arg)) return *i;
  if (const auto* i = std::any_cast<int64_t>(&in_arg)) return static_cast<int32_t>(*i);
  if (const auto* u = std::any_cast<unsigned>(&in_arg)) return static_cast<int32_t>(*u);
  // A JSON 3 is accepted, while 3.0 is stored as a float and gives nullopt, as does a string.
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg); j && j->is_number_integer()) return j->get<int32_t>();
  return std::nullopt;
}

}  // namespace vesk::ui::common
