#pragma once
// The fixed words of the picture stories: for each story and page, the text boxes laid
// over the page picture, in drawing order. Made by one story_img, which it writes to
// (non-owning: the page view owns this and outlives it).
#include <array>
#include <cstdint>
#include <span>

namespace vesk::ui::popups::story {

class story_img;

class util_story_text {
 public:
  // One text box of a page. texts holds one text-table key, two or three keys shown one
  // per line in one box, or (is_literal) the text itself. Positions and sizes are in
  // pixels of the 1024 x 768 page; outline -1 draws none.
  struct placement {
    int story_index;
    int page;  // counted from 1, as the picture files are
    std::array<const char*, 3> texts;
    bool is_literal;
    int x;
    int y;
    int width;
    int height;
    int size;
    uint32_t color;
    const char* halign;
    const char* valign;
    double rotation;
    int64_t outline;
  };

  explicit util_story_text(story_img* in_img) : img_(in_img) {}

  // Adds the boxes of that story's page (page index from 0) to the page view; false when
  // the page has none or there is no page view.
  bool refresh(int in_story_index, int in_page_index);
  void dispose() { img_ = nullptr; }

  // Every placement, grouped by story and page in drawing order.
  static std::span<const placement> table();

 private:
  story_img* img_ = nullptr;
};

}  // namespace vesk::ui::popups::story
