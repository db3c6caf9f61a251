#pragma once
// The sort control above the pet, skill, equipment, artifact and animal lists: a button
// with the current kind's caption that opens a drop list of the kinds on offer, and an
// arrow that switches between descending and ascending. Every change sends "refresh"
// with an align_data (kind, direction). Each family of screens has a kind class that
// registers its kinds; make one through the kind's create(). Its screen owns it.
#include <map>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture;
}

namespace vesk::ui::common::align_btn {

class btn_align;
class btn_sort;
class align_list;

class align_btn_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_REFRESH = "refresh";

  // False for a negative kind or an empty caption; replaces an earlier caption.
  bool add_type(int in_type, const std::string& in_caption);
  // Makes in_type current (a negative one keeps the caption), sets the direction without
  // an event (a negative one is ignored) and sends "refresh" when asked.
  bool reset(bool in_need_refresh, int in_sort_type = 1, int in_type = 0);
  int type() const { return type_; }
  int sort_type() const;
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::map<int, std::string>& type_name_dic() const { return type_name_dic_; }
  const std::shared_ptr<btn_align>& get_btn_align() const { return btn_align_; }
  const std::shared_ptr<btn_sort>& get_btn_sort() const { return btn_sort_; }
  const std::shared_ptr<align_list>& get_align_list() const { return align_list_; }
  // What a tap on the kind button does.
  void on_click_align();
  void dispose() override;

 protected:
  align_btn_abstract() = default;
  // Builds the parts, then lets the kind class register its kinds.
  void construct(const std::shared_ptr<platform::texture>& in_align_tex,
                 const std::shared_ptr<platform::texture>& in_sort_tex,
                 const std::shared_ptr<platform::texture>& in_selected_tex,
                 const std::shared_ptr<platform::texture>& in_normal_tex);
  virtual void init_types() {}
  // A caption from the text table by its id.
  static std::string text(uint32_t in_id);

 private:
  // Listeners on the parts this object owns; they go away with it.
  std::vector<platform::listener_handle> child_listeners_;
  void set_type(int in_type);
  void on_choose(int in_type);
  void send_refresh();

  std::shared_ptr<btn_align> btn_align_;
  std::shared_ptr<btn_sort> btn_sort_;
  std::shared_ptr<align_list> align_list_;
  std::map<int, std::string> type_name_dic_;
  int type_ = -1;
};

}  // namespace vesk::ui::common::align_btn
