#pragma once
// Captions of controls that run on stand-ins. Without the art a button or an icon is a
// plain shape that says nothing, so the screen that makes a control names what it does:
// a short text laid over the control while it shows a stand-in, and nothing at all once
// its picture is shipped (the picture says it then). A button's caption is its child and
// follows it (pressed scale, visibility, disposal); a picture's caption is a sibling laid
// over it in its parent.
#include <memory>
#include <string>

namespace vesk::platform {
class display_object;
class text_field;
}  // namespace vesk::platform

namespace vesk::ui::common {

class stand_in_caption {
 public:
  static constexpr float SIZE = 15;
  static constexpr uint32_t COLOR = 0xFFFFFF;
  static constexpr uint32_t OUTLINE = 0x000000;

  // True when in_face draws a stand-in: a picture or button (or a container whose first
  // button or picture is one) whose texture is a placeholder.
  static bool is_stand_in(const platform::display_object* in_face);
  // Lays in_text over in_face when it shows a stand-in; the caption takes no touches and
  // shrinks to fit the face. Null when in_face shows its art, has no parent (a picture)
  // or in_text is empty.
  static std::shared_ptr<platform::text_field> add(platform::display_object* in_face, const std::string& in_text,
                                                   float in_size = SIZE);
};

}  // namespace vesk::ui::common
