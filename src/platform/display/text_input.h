#pragma once
// The single-line text input field of the device: placed like any display object, with
// a font size, a colour, an editable flag, a maximum length (in characters) and readable
// and writable text. A tap on it takes the keyboard focus (one field at a time); the
// window code hands the focused field what the keyboard types (insert_text), the erase
// key (erase), the select-all key (select_all: the next typing, erase or paste takes the
// place of the whole text), the paste key (paste, from the system clipboard) and key releases
// (key_up, sent as "key_up" with the key code). Losing the focus ends the typing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {

class quad;
class text_field;

class text_input : public display_object_container {
 public:
  static constexpr const char* EVENT_KEY_UP = "key_up";
  static constexpr int KEY_ENTER = 13;

  static std::shared_ptr<text_input> create(float in_width, float in_height, float in_font_size, uint32_t in_rgb,
                                            std::size_t in_max_length);
  ~text_input() override;

  const std::string& text() const;
  // The text's length in characters (not bytes).
  std::size_t length() const;
  // Cut to the maximum length.
  void set_text(const std::string& in_text);
  std::size_t max_length() const { return max_length_; }
  bool editable() const { return editable_; }
  void set_editable(bool in_on) { editable_ = in_on; }

  // The field the keyboard types into, or none.
  static text_input* focused();
  void focus();
  void blur();
  bool is_focused() const { return focused() == this; }

  // What the keyboard does to the focused field (the window code calls them).
  void insert_text(const std::string& in_utf8);
  void erase();
  // Selects the whole text (shown in the selection colour) until the next edit or focus change.
  void select_all();
  bool is_all_selected() const { return is_all_selected_; }
  // Puts the clipboard's text in place of the field's (cut to the maximum length).
  bool paste();
  void key_up(int in_key_code);

  void dispose() override;
  const std::shared_ptr<text_field>& field() const { return field_; }

 protected:
  text_input() = default;

 private:
  void redraw();

  std::shared_ptr<quad> bg_;
  std::shared_ptr<text_field> field_;
  std::string text_;
  std::size_t max_length_ = 0;
  bool editable_ = true;
  bool is_all_selected_ = false;
};

}  // namespace vesk::platform
