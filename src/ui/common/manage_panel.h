#pragma once
// The right half of a feature home: a framed title, a tab bar, one part per tab in the
// same place (the selected one shown), and the close button, which sends "event_hide".
// While shown it answers the tutorial's requests for its close button and its owned and
// shop tabs. The feature's panel builds the frame, its tab bar and its parts from build.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class texture_atlas;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::tab {
class tab_list_abstract;
}

namespace vesk::ui::common {

class part_abstract;

class manage_panel : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_HIDE = "event_hide";
  // The tutorial requests the panel answers.
  static constexpr int STATE_FIND_CLOSE_BTN = 30;
  static constexpr int STATE_FIND_SHOP_TAB = 44;
  static constexpr int STATE_FIND_HAVE_TAB = 46;
  // The tab types the tutorial asks for.
  static constexpr int TAB_HAVE = 0;
  static constexpr int TAB_SHOP = 1;

  void init_etc();
  // Selects the owned tab again.
  bool reset_tab();
  void show();
  void hide();
  // The tab bar's selection: hides the current part, shows and fills the tab's part.
  void on_select(int in_type);
  void on_close();
  void on_tutorial_state(int in_state);
  part_abstract* part(int in_type) const;
  part_abstract* current_part() const { return current_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  void dispose() override;

 protected:
  explicit manage_panel(std::shared_ptr<platform::texture_atlas> in_atlas) : atlas_(std::move(in_atlas)) {}
  // The background, name and tab bar frames of the atlas folder and the title line.
  void init_frame(const std::string& in_folder, double in_width, double in_height, double in_title_width,
                  const std::string& in_title);
  // Places the tab bar and follows its selection.
  void init_tabs(std::shared_ptr<tab::tab_list_abstract> in_tabs, double in_x, double in_y);
  // A part at its place, hidden until its tab is selected.
  void add_part(const std::shared_ptr<part_abstract>& in_part, double in_x, double in_y);
  // The close button at the top right corner; the panel answers the tutorial from now on.
  void init_close(double in_width);
  // A frame picture; the feature decides whether it lets taps through.
  virtual std::shared_ptr<platform::image> frame_img(const std::string& in_name, double in_x, double in_y, double in_w,
                                                     double in_h);
  // After a tab's part is shown.
  virtual void on_part_shown(int) {}

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<tab::tab_list_abstract> tab_list_;

 private:
  void listen_tutorial();

  std::vector<std::shared_ptr<platform::image>> imgs_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::map<int, std::shared_ptr<part_abstract>> parts_;
  part_abstract* current_ = nullptr;
  std::shared_ptr<platform::button> btn_close_;
  platform::listener_handle select_listener_;
  platform::listener_handle tuto_listener_;
};

}  // namespace vesk::ui::common
