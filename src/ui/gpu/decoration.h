/*
 * Splits creation from loading: create only stores the settings, init starts the load, and body_
 * appears when it completes, which is what is_loaded reports. In between, an animation can be
 * reserved, while set_texture returns false and keeps nothing. Subclasses hook in through
 * init_contents, onLoadedAramture and onCompleteAni, and an override of clear is also reached from
 * dispose.
 */
#pragma once
// A display node that plays one skeletal animation: it loads its skeleton file by path,
// keeps an animation asked for before loading and plays it once loaded, and sends
// "event_loaded" (payload: the decoration) and "event_ani_complete"
// (decoration_complete_info) through the display tree. Its owner clears it
// (util::clear_deco); clear is idempotent.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::ui::util::skeleton {
class armature_set;
}

namespace vesk::ui::gpu {

class body_abstract;
class decoration;

struct decoration_complete_info {
  // Not owned: this is the sender itself, so a handler that stores the pointer must not use it
  // beyond the node's life.
  decoration* deco = nullptr;
  std::string name;
};

class decoration : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_LOADED = "event_loaded";
  static constexpr const char* EVENT_ANI_COMPLETE = "event_ani_complete";

  static std::shared_ptr<decoration> create(const std::string& in_file_name, const std::string& in_armature_name,
                                            bool in_touch, const std::string& in_init_bone_name = "",
                                            const std::string& in_init_texture_name = "",
                                            bool in_play_after_init = true, bool in_need_push_loader = true);
  // Defined in the .cpp, where body_abstract is a complete type; unique_ptr needs that to delete
  // body_.
  ~decoration() override;

  // Does nothing with an empty armature name or when a load was already started.
  void init();
  bool set_rect_info(double in_x, double in_y, double in_scale_x, double in_scale_y);
  bool reset_rect();
  bool set_visible_deco(bool in_visible);
  bool start_ani(const std::string& in_name, bool in_force = false);
  virtual bool show(const std::string& in_name = "", bool in_force = false);
  virtual bool hide();
  virtual bool clear(bool in_remove_from_cache = true);
  bool set_texture(const std::string& in_bone, const std::string& in_texture);
  bool set_fps(double in_fps);
  std::string ani_name() const;
  const std::shared_ptr<util::skeleton::armature_set>& armature_set() const { return armature_set_; }
  bool is_loaded() const { return body_ != nullptr; }
  const std::string& filename() const { return filename_; }
  const std::string& reserved_ani() const { return reserved_ani_; }
  void dispose() override;

 protected:
  decoration(const std::string& in_file_name, const std::string& in_armature_name, bool in_touch,
             const std::string& in_init_bone_name, const std::string& in_init_texture_name, bool in_play_after_init,
             bool in_need_push_loader);
  virtual void onLoadedAramture();
  virtual void init_contents() {}
  virtual void onCompleteAni(const std::string& in_name);

  std::string filename_;
  std::string armature_name_;
  std::shared_ptr<util::skeleton::armature_set> armature_set_;
  // Declared after armature_set_ and so destroyed before it: the body keeps a plain pointer to
  // that set.
  std::unique_ptr<body_abstract> body_;
  bool is_enable_touch_ani_ = false;
  std::string init_bone_name_;
  std::string init_texture_name_;
  bool play_after_init_ = true;
  bool need_push_loader_ = true;
  // The name waiting for the load; emptied when a start reaches the body, on hide and on clear.
  std::string reserved_ani_;
  double origin_x_ = 0, origin_y_ = 0, origin_scale_x_ = 1, origin_scale_y_ = 1;

 private:
  platform::listener_handle loaded_listener_;
};

}  // namespace vesk::ui::gpu
