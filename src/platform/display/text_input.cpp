/*
 * Edits one line of UTF-8 text and mirrors it to a child text field over a coloured box. Typing,
 * pasting and erasing a whole selection go through set_text, which filters and cuts the string;
 * erasing one character edits it directly. Both end in redraw, which writes the string to the
 * child. A process-wide pointer names the focused field, and the selection is a flag that a change
 * of text or focus drops.
 */
#include "platform/display/text_input.h"

#include <SDL.h>

#include "platform/display/clipboard.h"
#include "platform/display/display_events.h"
#include "platform/display/quad.h"
#include "platform/display/text_field.h"
#include "platform/display/touch.h"

namespace vesk::platform {

namespace {
// The pointer does not own the field, so the destructor has to clear it or it would dangle.
text_input*& focused_field() {
  static text_input* field = nullptr;
  return field;
}

bool is_continuation(unsigned char in_c) { return (in_c & 0xC0) == 0x80; }

// The first in_max characters (UTF-8 code points) of a text.
std::string cut(const std::string& in_text, std::size_t in_max) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < in_text.size(); ++i) {
    if (is_continuation(static_cast<unsigned char>(in_text[i]))) continue;
    // Checked on a lead byte, so a character is never split: with in_max 2, "aéb" is cut at byte
    // 3, after both bytes of é.
    if (chars == in_max) return in_text.substr(0, i);
    ++chars;
  }
  return in_text;
}

// Line breaks and other control characters never enter a single-line field.
std::string printable(const std::string& in_text) {
  std::string out;
  for (char c : in_text)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  return out;
}

void keyboard(bool in_on) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (in_on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}
}  // namespace

std::shared_ptr<text_input> text_input::create(float in_width, float in_height, float in_font_size, uint32_t in_rgb,
                                               std::size_t in_max_length) {
  auto out = make_node<text_input>();
  out->max_length_ = in_max_length;
  out->bg_ = quad::create(in_width, in_height, 0xFFFFFF);
  out->bg_->set_alpha(0.01F);
  out->add_child(out->bg_);
  out->field_ = text_field::create(in_width - 16, in_height, "", "", in_font_size, in_rgb);
  out->field_->set_x(8);
  out->field_->set_valign(v_align::center);
  out->field_->set_touchable(false);
  out->add_child(out->field_);
  // The listener is held by the object it refers to; a shared pointer here would make the field
  // keep itself alive.
  std::weak_ptr<text_input> weak = out;
  out->add_event_listener(display_events::TOUCH, [weak](const common_event& in_e) {
    auto self = weak.lock();
    if (self && !self->is_disposed() && get_touch(in_e, self.get(), touch_phase::ended)) self->focus();
  });
  return out;
}

text_input::~text_input() {
  if (focused_field() == this) focused_field() = nullptr;
}

const std::string& text_input::text() const { return text_; }

std::size_t text_input::length() const {
  std::size_t chars = 0;
  for (char c : text_)
    if (!is_continuation(static_cast<unsigned char>(c))) ++chars;
  return chars;
}

void text_input::set_text(const std::string& in_text) {
  is_all_selected_ = false;
  // Control characters go first so that they do not use up the limit: with a maximum of 3,
  // "a\nbcd" becomes "abc", not "ab".
  text_ = cut(printable(in_text), max_length_);
  redraw();
}

void text_input::select_all() {
  if (!editable_ || !is_focused()) return;
  is_all_selected_ = !text_.empty();
  redraw();
}

text_input* text_input::focused() { return focused_field(); }

void text_input::focus() {
  if (!editable_ || is_disposed()) return;
  focused_field() = this;
  is_all_selected_ = false;
  keyboard(true);
  redraw();
}

void text_input::blur() {
  if (focused_field() != this) return;
  focused_field() = nullptr;
  is_all_selected_ = false;
  keyboard(false);
  redraw();
}

void text_input::insert_text(const std::string& in_utf8) {
  if (!editable_) return;
  // Typing goes at the end, so whatever exceeds the maximum length is cut from the new text.
  set_text(is_all_selected_ ? in_utf8 : text_ + in_utf8);
}

void text_input::erase() {
  if (!editable_ || text_.empty()) return;
  if (is_all_selected_) {
    set_text("");
    return;
  }
  // Steps back to the last character's lead byte: "aé" is 61 C3 A9, so at moves from 2 to 1 and
  // both bytes of é go.
  std::size_t at = text_.size() - 1;
  while (at > 0 && is_continuation(static_cast<unsigned char>(text_[at]))) --at;
  text_.erase(at);
  redraw();
}

bool text_input::paste() {
  const std::string clip = clipboard::text();
  if (clip.empty() || !editable_) return false;
  set_text(clip);
  return true;
}

void text_input::key_up(int in_key_code) { (void)dispatch_event_with(EVENT_KEY_UP, in_key_code); }

void text_input::redraw() {
  if (!field_) return;
  // The caret goes only to the child; text() and length() never include it.
  field_->set_text(is_focused() ? text_ + "|" : text_);
  // The selected text stands on a tinted box.
  if (bg_) {
    bg_->set_color(is_all_selected_ ? 0x3366CC : 0xFFFFFF);
    bg_->set_alpha(is_all_selected_ ? 0.6F : 0.01F);
  }
}

void text_input::dispose() {
  if (is_disposed()) return;
  // Comes before the base dispose because blur still redraws the two children.
  blur();
  display_object_container::dispose();
}

}  // namespace vesk::platform
