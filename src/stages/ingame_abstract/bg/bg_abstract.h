#pragma once
// A background strip: the pictures of one type's atlas laid side by side (one pixel of
// overlap) and wrapped around as the strip moves, so a few pictures make an endless
// landscape. Loads its type when first added to the display tree and sends
// "event_complete_load" each time the pictures of a type are in place. A type without
// an atlas, or an atlas that cannot be loaded, still reports loaded (with no pictures),
// so a battle never waits for it. Moves only to the left.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::stages::ingame_abstract::bg {

class bg_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";
  using image_ptr = std::shared_ptr<platform::image>;

  static std::shared_ptr<bg_abstract> create(int in_type) { return platform::make_node<bg_abstract>(in_type); }
  ~bg_abstract() override;

  // The type it has: true, nothing happens. Otherwise starts loading the new type: false.
  bool set_bg(int in_type);
  // The atlas file of a type; "" for an id outside the table.
  virtual std::string get_img_filename(int in_type) const;
  virtual std::vector<std::string> get_img_name_vec(int in_type) const;
  // Pictures side by side from x 0; false without pictures.
  bool reset_img_pos();
  // Shifts every picture, then wraps; false for 0 or without pictures.
  virtual bool move(double in_distance);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  void dispose() override;

  bool is_loaded() const { return is_loaded_; }
  int type() const { return type_; }
  const std::vector<image_ptr>& img_vec() const { return img_vec_; }

 protected:
  explicit bg_abstract(int in_type);
  // Where the strip's atlas descriptions live under the image base.
  virtual std::string atlas_folder() const { return "bg/bg/"; }
  // Called with every picture made: background pictures are drawn opaque.
  virtual void set_img_blend(platform::image& in_img) const;
  virtual void place_img_y(platform::image& in_img) const;
  // Size of a stand-in picture when the atlas is a placeholder (no art shipped).
  virtual void placeholder_size(int& out_width, int& out_height) const;
  bool move_left(double in_distance);
  bool move_right(double in_distance);
  void sort_img_vec();

  std::vector<image_ptr> img_vec_;
  std::shared_ptr<platform::texture_atlas> atlas_;
  int type_ = -1;
  bool is_loaded_ = false;

 private:
  void load();
  void on_atlas(const std::string& in_name, const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void clear_imgs();
  void release_atlas();
  void complete_load();

  platform::listener_handle added_handle_;
  std::unique_ptr<logic::util::timeout_obj> report_timer_;
  // Ties atlas answers to the request they belong to; a stale answer is given back.
  platform::owner_token request_token_;
};

}  // namespace vesk::stages::ingame_abstract::bg
