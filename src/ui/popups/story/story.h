#pragma once
// The story comic (kind 10): one picture story of the story list shown page by page over
// a black backdrop, with page arrows, the page number, a skip button that asks first and,
// on the last page, a start button. 60 s without a page turn close it as a skip does.
// Closing sends "event_story_end" at once and "event_play_bgm" once hidden; a story
// index without a record closes it at once, so that its caller still moves on. Made by
// the popup manager and disposed after hiding.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::logic::util {
class timeout_obj;
}
namespace vesk::platform {
class button;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::ui::popups::story {

class action_btn;
class story_img;

class story : public ui::popup::gpu::popup {
 public:
  static constexpr double IDLE_MS = 60000;
  static constexpr const char* ATLAS = "prologue";

  ~story() override;
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;

  int story_index() const { return story_index_; }
  bool is_complete_contents() const { return is_complete_contents_; }
  bool is_complete_story_img() const { return is_complete_story_img_; }
  const std::shared_ptr<story_img>& page_view() const { return story_img_; }
  const std::shared_ptr<action_btn>& btn_skip() const { return btn_skip_; }
  const std::shared_ptr<action_btn>& btn_start() const { return btn_start_; }
  const std::shared_ptr<platform::button>& btn_left() const { return btn_left_; }
  const std::shared_ptr<platform::button>& btn_right() const { return btn_right_; }
  const std::shared_ptr<platform::text_field>& txt_page() const { return txt_page_; }

 protected:
  story(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;
  bool set_group_rect() override;
  bool add_event() override;
  bool remove_event() override;
  void onHide() override;

 private:
  // The picture of the atlas, or a stand-in of the control's size when it is missing.
  std::shared_ptr<platform::texture> face(const std::string& in_name, double in_width, double in_height) const;
  void on_complete_load();
  void check_complete();
  bool set_btn_state();
  void turn_page(bool in_is_next);
  void start_idle_timer();
  void skip();
  void close();
  void close_without_story();

  int story_index_ = -1;
  bool is_complete_contents_ = false;
  bool is_complete_story_img_ = false;
  std::shared_ptr<platform::image> img_size_;
  std::shared_ptr<story_img> story_img_;
  std::shared_ptr<platform::text_field> txt_page_;
  std::shared_ptr<platform::button> btn_left_;
  std::shared_ptr<platform::button> btn_right_;
  std::shared_ptr<action_btn> btn_skip_;
  std::shared_ptr<action_btn> btn_start_;
  std::unique_ptr<logic::util::timeout_obj> timeout_;
  std::vector<platform::listener_handle> listeners_;
  platform::listener_handle load_listener_;
};

}  // namespace vesk::ui::popups::story
