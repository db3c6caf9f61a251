#pragma once
// The page view of the story comic: once on the screen it loads the pictures of one
// story (1.jpg to the picture count from the story's folder) one after another, shows
// one page at a time at 1024 x 768 and lays that page's text boxes over it. A picture
// that cannot be loaded becomes a blank page, so that the story always completes. Owned
// by the comic popup's group; lives until the popup is disposed.
#include <memory>
#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader_data.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class quad;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::ui::popups::story {

class util_story_text;

class story_img : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";
  static constexpr float PAGE_WIDTH = 1024;
  static constexpr float PAGE_HEIGHT = 768;
  static constexpr const char* STORY_FOLDER = "full_img/story/";

  // in_full_img_path is the folder under the image base folder ("full_img/story/intro/").
  static std::shared_ptr<story_img> create(std::string in_full_img_path, int in_img_count, int in_story_index);
  ~story_img() override;

  // False (and the current page stays) for an index without a loaded picture.
  // Starts loading the pictures once; placing the view on the screen calls it too.
  void load();
  bool set_page(int in_index);
  bool prev_page();
  bool next_page();
  bool add_text(const std::string& in_key, double in_x, double in_y, double in_width, double in_height, double in_size,
                uint32_t in_color, const std::string& in_halign, const std::string& in_valign = "top",
                double in_rotation = 0, int64_t in_outline = -1);
  bool add_text_using_str(const std::string& in_text, double in_x, double in_y, double in_width, double in_height,
                          double in_size, uint32_t in_color, const std::string& in_halign,
                          const std::string& in_valign = "top", double in_rotation = 0, int64_t in_outline = -1);

  bool is_first_page() const { return current_index_ == 0; }
  bool is_last_page() const { return !pages_.empty() && current_index_ == static_cast<int>(pages_.size()) - 1; }
  int current_index() const { return current_index_; }
  // The page's size, whatever the children measure.
  float width() const { return PAGE_WIDTH; }
  float height() const { return PAGE_HEIGHT; }
  bool is_loaded() const { return is_loaded_; }
  int img_count() const { return img_count_; }
  const std::vector<std::shared_ptr<platform::image>>& pages() const { return pages_; }
  // The text boxes of the current page, in drawing order.
  const std::vector<std::shared_ptr<platform::text_field>>& texts() const { return texts_; }
  // The line of a page without words whose picture is missing; null on other pages.
  const std::shared_ptr<platform::text_field>& stand_in() const { return stand_in_; }
  const std::vector<std::shared_ptr<platform::quad>>& plates() const { return plates_; }

  void dispose() override;

 protected:
  story_img(std::string in_full_img_path, int in_img_count, int in_story_index);

 private:
  void init_handlers();
  void load_next();
  void on_loaded(const std::string& in_url, const common_lib::file_loader::bitmap_ptr& in_bitmap);
  void on_failed(const std::string& in_url);
  void add_page(const std::shared_ptr<platform::texture>& in_texture);
  void clear_texts();
  // The current page shows the blank that stands for a picture that could not be loaded.
  bool is_blank_page() const;

  std::string full_img_path_;
  int img_count_ = 0;
  int story_index_ = -1;
  int current_index_ = 0;
  int next_name_ = 1;
  std::string loading_url_;
  bool did_start_ = false;
  bool is_loaded_ = false;
  std::vector<std::shared_ptr<platform::image>> pages_;
  std::vector<std::shared_ptr<platform::text_field>> texts_;
  // The light plates under the dark words of a blank page.
  std::vector<std::shared_ptr<platform::quad>> plates_;
  // What a blank page without words says in place of its picture.
  std::shared_ptr<platform::text_field> stand_in_;
  std::unique_ptr<util_story_text> util_story_text_;
  // One blank texture shared by every page whose picture could not be loaded.
  std::shared_ptr<platform::texture> blank_;
  common_lib::file_loader::img_callback on_loaded_;
  common_lib::file_loader::fail_callback on_failed_;
};

}  // namespace vesk::ui::popups::story
