#pragma once
// Where screens ask for a font name: the outline font of ordinary text and the names of
// the bitmap fonts ("" when one cannot be made). Process-wide, no state of its own.
#include <string>

namespace vesk::common_lib::font {

class font_finder {
 public:
  static font_finder& getInstance();

  // "notosans" once it is recorded, else "arial".
  std::string normal_font() const;
  std::string name_font() const;
  std::string number_font() const;
  std::string floor_font() const;
  std::string mission_font() const;
  std::string yellow_font() const;
  std::string noto_medium() const;
  std::string noto_medium_stroke() const;
  std::string noto_bold() const;
  std::string noto_bold_stroke() const;

 private:
  font_finder() = default;
  static std::string bitmap_name(int in_type);
};

}  // namespace vesk::common_lib::font
