#pragma once
// The picture widget of every screen: shows one picture at a time, from a url (loaded
// through the sequential image queue, or directly), a decoded bitmap or a texture, at a
// fixed box or its natural size, optionally greyed. A new url request replaces any that
// has not arrived, so rapid requests end on the last one. The texture on the image
// belongs to the widget; its parent owns the widget.
#include <memory>
#include <string>

#include "common_lib/file_loader/file_loader_data.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture;
class color_matrix_filter;
}  // namespace vesk::platform

namespace vesk::ui::common::pic {

class pic : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_REFRESH_SIZE = "event_refresh_size";
  static constexpr const char* EVENT_LOAD_COMPLETE = "event_load_complete";

  // Payload of "event_refresh_size": the image's displayed size.
  struct size_data {
    double w = 0;
    double h = 0;
    bool operator==(const size_data&) const = default;
  };

  static std::shared_ptr<pic> create();
  ~pic() override;

  // False for an empty url, or when the queue did not start this download at once; true
  // when the url is shown or pending already, or for a direct request.
  bool set_pic_using_url(const std::string& in_category, const std::string& in_url, bool in_is_direct = false);
  bool set_pic_using_bitmap(const common_lib::file_loader::bitmap_ptr& in_bitmap);
  bool set_pic_using_texture(const std::shared_ptr<platform::texture>& in_texture);
  bool reset_loading();
  bool reset();
  bool set_gray_filter();
  bool reset_filter();
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  // The widget's touchability, passed on to its image.
  void set_touchable(bool in_v);
  // A touchable picture with a fixed box takes a touch anywhere in that box, also while
  // its picture is loading or when the picture is missing: a tap on it never falls
  // through to what lies beneath.
  platform::display_object* hit_test(platform::point in_local) override;

  double pic_width() const { return pic_width_; }
  void set_pic_width(double in_v) { pic_width_ = in_v; }
  double pic_height() const { return pic_height_; }
  void set_pic_height(double in_v) { pic_height_ = in_v; }
  const std::string& pic_url() const { return pic_url_; }
  const std::string& pic_loading_url() const { return pic_loading_url_; }
  bool is_using_filter() const { return is_using_filter_; }
  const std::shared_ptr<platform::image>& img_pic() const { return img_pic_; }

  void dispose() override;

 protected:
  pic();
  // Makes the loader handlers; every kind's create() runs it once the node exists.
  void init_handlers();

 private:
  void on_loaded(const std::string& in_url, const common_lib::file_loader::bitmap_ptr& in_bitmap);
  void on_failed(const std::string& in_url);
  bool show_texture(const std::shared_ptr<platform::texture>& in_texture);
  void refresh_size();

  std::shared_ptr<platform::image> img_pic_;
  double pic_width_ = -1;
  double pic_height_ = -1;
  std::string pic_url_;
  std::string pic_loading_url_;
  std::shared_ptr<platform::color_matrix_filter> gray_filter_;
  bool is_using_filter_ = false;
  // Arrival and failure handlers of direct and queued requests (compared by identity on
  // cancel; the widget has at most one request pending).
  common_lib::file_loader::img_callback on_loaded_;
  common_lib::file_loader::fail_callback on_failed_;
};

}  // namespace vesk::ui::common::pic
