#include "ui/common/stand_in_caption.h"

#include <algorithm>

#include "common_lib/font/font_finder.h"
#include "platform/display/button.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"

namespace vesk::ui::common {

namespace {
// Pixels kept free between the caption and the face's edges.
constexpr float INSET = 2;

// The node that draws a control's face: the control itself when it is a button or a
// picture, else (a captioned button, a HUD button) its first button or picture.
const platform::display_object* face_of(const platform::display_object* in_face) {
  if (dynamic_cast<const platform::button*>(in_face) || dynamic_cast<const platform::image*>(in_face)) return in_face;
  if (const auto* c = dynamic_cast<const platform::display_object_container*>(in_face))
    for (int n = 0; n < c->num_children(); ++n)
      if (const auto* f = face_of(c->get_child_at(n).get())) return f;
  return nullptr;
}

const platform::texture* face_texture(const platform::display_object* in_face) {
  const auto* f = face_of(in_face);
  if (const auto* b = dynamic_cast<const platform::button*>(f)) return b->up_texture().get();
  if (const auto* i = dynamic_cast<const platform::image*>(f)) return i->get_texture().get();
  return nullptr;
}

std::shared_ptr<platform::text_field> make_caption(float in_w, float in_h, const std::string& in_text, float in_size) {
  auto out = platform::text_field::create(std::max(1.0F, in_w - INSET * 2), std::max(1.0F, in_h - INSET * 2), in_text,
                                          common_lib::font::font_finder::getInstance().normal_font(), in_size,
                                          stand_in_caption::COLOR);
  out->set_halign(platform::h_align::center);
  out->set_valign(platform::v_align::center);
  out->set_auto_scale(true);
  out->set_outline(2, stand_in_caption::OUTLINE);
  out->set_touchable(false);
  return out;
}
}  // namespace

bool stand_in_caption::is_stand_in(const platform::display_object* in_face) {
  const auto* t = face_texture(in_face);
  return t && t->is_placeholder();
}

std::shared_ptr<platform::text_field> stand_in_caption::add(platform::display_object* in_face,
                                                            const std::string& in_text, float in_size) {
  if (!in_face || in_text.empty() || !is_stand_in(in_face)) return nullptr;
  if (auto* holder = dynamic_cast<platform::display_object_container*>(in_face)) {
    // Over the face alone (not its badges), in the holder's own space, so that the
    // caption scales and moves with it.
    const auto r = face_of(in_face)->get_bounds(in_face);
    auto out = make_caption(r.width, r.height, in_text, in_size);
    out->set_position(r.x + INSET, r.y + INSET);
    holder->add_child(out);
    return out;
  }
  auto* parent = in_face->parent();
  if (!parent) return nullptr;
  const auto r = in_face->get_bounds(parent);
  auto out = make_caption(r.width, r.height, in_text, in_size);
  out->set_position(r.x + INSET, r.y + INSET);
  parent->add_child_at(out, parent->get_child_index(in_face) + 1);
  return out;
}

}  // namespace vesk::ui::common
