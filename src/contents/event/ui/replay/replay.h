#pragma once
// The story replay window (popup kind 70): one row per picture story of the story list
// (the intro, then the stories of stage levels 100 to 2000), each with a seen mark and a
// view button enabled once the story was seen. Viewing shows the story popup (kind 10)
// and hides the currency bar until "event_story_end" brings it back. Built on each show,
// disposed after hiding.
#include <any>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class list_obj;
}

namespace vesk::contents::event::ui::event_home::rows {
class row_list;
}

namespace vesk::contents::event::ui::replay {

class replay : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 700;
  static constexpr double HEIGHT = 620;
  static constexpr double ROW_WIDTH = 628;
  static constexpr double ROW_HEIGHT = 58;
  static constexpr double LIST_HEIGHT = 440;
  static constexpr int STORY_COUNT = 21;
  // The window a seen story's view button opens: the story, played again.
  static constexpr unsigned VIEW_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_STORY;
  // The name the rows' view buttons are joined by, which a row's tap runs.
  static constexpr const char* VIEW_JOIN = "view";

  replay(int in_type, bool in_is_auto_remove);
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_close();
  // Shows a seen story again; false for a story not seen.
  bool view(int in_index);
  std::shared_ptr<event_home::rows::row_list> list() const;

 protected:
  void init() override;
  void init_contents() override;
  bool remove_event() override;

 private:
  // The story of the row tapped last, which the view join shows once it was seen; whether the
  // join went on to show it.
  int tapped_story_ = -1;
  bool did_view_ = false;
  void make_rows();

  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  std::shared_ptr<platform::button> btn_close_;
  platform::listener_handle story_end_listener_;
};

}  // namespace vesk::contents::event::ui::replay
