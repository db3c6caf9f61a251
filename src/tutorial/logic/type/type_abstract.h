#pragma once
// The base of every tutorial kind: the script of one tutorial id as numbered steps, the
// rules of ending and skipping, and the tools the steps use (mask, guide, message box,
// talk bubble, advance). The overlay makes the kind for its id and runs each step the
// manager reaches through set_step; the kind lives until the overlay is disposed.
//
// Step scripts: a kind keeps its step numbers as members STEP_... (STEP_START first,
// STEP_END last), all -1 until its constructor numbers them 0, 1, 2, ... through
// set_index (number_steps), which also stores STEP_END, the number of steps, in
// step_end_. (The feature tutorials and the story scenes of type_scripted_scene list
// their steps in order instead; step_end_ is the length of the list.) A step past the
// script is the end of the tutorial.
#include <any>
#include <initializer_list>
#include <string>

namespace vesk::logic::util {
struct rect;
}
namespace vesk::tutorial::ui {
class tutorial;
}

namespace vesk::tutorial::logic::type {

class type_abstract {
 public:
  static constexpr double MASK_ALPHA = 0.6;
  static constexpr double MASK_FROM_ALPHA = 0.01;
  static constexpr double MASK_FADE_SEC = 1;

  type_abstract(int in_type, ui::tutorial* in_tutorial, bool in_use_auto_skip, bool in_push_data_when_skip);
  virtual ~type_abstract();
  type_abstract(const type_abstract&) = delete;
  type_abstract& operator=(const type_abstract&) = delete;

  // Runs the step; false for a step outside the script (base: false).
  virtual bool set_step(int in_step, const std::any& in_data);
  // Records the id as done (on a skip only when the kind records skipped runs); kinds
  // call the base first, then do their own closing work.
  virtual bool end(bool in_is_skip);
  // The idle skip: false when the kind does not allow it; a kind that does not record a
  // skipped run goes into the manager's skip set; then the kind's end (skip = true).
  bool skip();
  bool is_playing(int in_step) const { return in_step < step_end_; }
  void set_info(std::any in_info) { info_ = std::move(in_info); }
  virtual bool clear();

  int type() const { return type_; }
  int step_end() const { return step_end_; }
  bool use_auto_skip() const { return use_auto_skip_; }
  bool push_data_when_skip() const { return push_data_when_skip_; }
  const std::any& info() const { return info_; }
  // The kind's name, the analytics action of its "start" and "complete" hits.
  virtual std::string name() const = 0;

 protected:
  virtual bool set_index() { return false; }
  // Numbers the steps in order and stores the last one's number in step_end_; a null
  // entry (a step the run leaves out) is skipped.
  bool number_steps(std::initializer_list<int*> in_steps);
  virtual bool push_data();
  bool set_mask_all_area();
  bool set_mask_info(double in_x, double in_y, double in_width, double in_height, double in_alpha = MASK_ALPHA);
  // False unless the datum is a rectangle.
  bool set_mask_info_using_data(const std::any& in_data, double in_alpha = MASK_ALPHA);
  bool show_guide(double in_x, double in_y, double in_width, double in_height);
  bool set_msg(const std::string& in_text, bool in_touch_to_advance, int in_side, const std::string& in_name,
               const std::string& in_pic_url, bool in_is_tip);
  bool hide_msg();
  bool show_talk_bubble(const vesk::logic::util::rect* in_rect);
  bool next_step(double in_delay_ms = 0);
  // The debug trace and the analytics hit "tuto" / name / label ("start", "complete").
  void report(const std::string& in_label) const;
  // The rectangle a step's datum carries, or null.
  static const vesk::logic::util::rect* rect_of(const std::any& in_data);

  int type_ = 0;
  ui::tutorial* tutorial_ = nullptr;
  int step_end_ = 0;
  std::any info_;

 private:
  bool use_auto_skip_ = false;
  bool push_data_when_skip_ = false;
};

}  // namespace vesk::tutorial::logic::type
