/*
 * Walks a list of skeleton files one at a time, with the head of load_data_vec_ as the current
 * one. start_load asks the factory for the head and fetches the file only if the name is neither
 * loaded nor parsing. The fetched bytes, or the failure, go to the factory, whose answer runs
 * finish_head; that moves the record to loaded_data_vec_ and starts the next. The kept records are
 * what clear later gives back to the factory.
 */
#include "common_lib/skeleton_loader/skeleton_loader_queue.h"

#include <algorithm>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "conf.h"
#include "logic/log/log.h"

namespace vesk::common_lib::skeleton_loader {

namespace {
void trace_queue(const std::string& in_text) {
  if (conf::is_debug()) logic::log::log::getInstance().print_trace(skeleton_loader_queue::TAG, in_text);
}
}  // namespace

// The three callbacks are made once and reused, because the factory tells repeated requests apart
// by comparing callbacks and the file loader is reset by the same object. The finish callback
// ignores its armature: the queue needs only the signal that the name is answered.
skeleton_loader_queue::skeleton_loader_queue() {
  on_file_cb_ = file_loader::make_callback<void(const std::string&, const std::string&)>(
      life_.guard([this](const std::string& in_url, const std::string& in_bytes) { on_file(in_url, in_bytes); }));
  on_fail_cb_ = file_loader::make_callback<void(const std::string&)>(
      life_.guard([this](const std::string& in_url) { on_file_failed(in_url); }));
  on_finish_cb_ = file_loader::make_callback<void(const std::shared_ptr<platform::armature>&)>(
      life_.guard([this](const std::shared_ptr<platform::armature>&) { finish_head(); }));
}

skeleton_loader_queue::~skeleton_loader_queue() {
  // reset_callback below concerns the file loader only, while the factory may still hold
  // on_finish_cb_, so the token that guards the callbacks is renewed too.
  life_.renew();
  file_loader::file_loader::getInstance().reset_callback(on_file_cb_);
}

bool skeleton_loader_queue::is_kept(const std::string& in_armature_name) const {
  return std::any_of(loaded_data_vec_.begin(), loaded_data_vec_.end(),
                     [&](const skeleton_loader_data& d) { return d.armature_name == in_armature_name; });
}

bool skeleton_loader_queue::push_data(const std::string& in_path, const std::string& in_armature_name) {
  if (dead_ || in_path.empty() || in_armature_name.empty()) return false;
  // Names are compared, not paths, against both the waiting and the kept records, so a name is
  // loaded and later given back once per queue.
  bool pending = std::any_of(load_data_vec_.begin(), load_data_vec_.end(),
                             [&](const skeleton_loader_data& d) { return d.armature_name == in_armature_name; });
  if (pending || is_kept(in_armature_name)) return false;
  load_data_vec_.push_back({in_path, in_armature_name});
  return true;
}

bool skeleton_loader_queue::start_load() {
  if (dead_) return false;
  // An empty list sends the completion event, even when nothing was ever pushed, and answers
  // false.
  if (load_data_vec_.empty()) {
    dispatch_event_with(EVENT_COMPLETE_LOAD, std::any{});
    return false;
  }
  // A copy, because check_preloading may call finish_head before it returns, which erases the
  // front record. With names already loaded the whole walk, event included, can thus run inside
  // this one call.
  const skeleton_loader_data head = load_data_vec_.front();
  if (skeleton_factory::getInstance().check_preloading(head.armature_name, on_finish_cb_)) return true;
  file_loader::file_loader::getInstance().load_obj(head.path, on_file_cb_, on_fail_cb_);
  return true;
}

void skeleton_loader_queue::on_file(const std::string& in_url, const std::string& in_bytes) {
  if (dead_ || load_data_vec_.empty()) return;
  auto it = std::find_if(load_data_vec_.begin(), load_data_vec_.end(),
                         [&](const skeleton_loader_data& d) { return d.path == in_url; });
  if (it == load_data_vec_.end()) {
    // A location that matches no waiting record still finishes the head, since otherwise nothing
    // would start the next file.
    finish_head();
    return;
  }
  std::vector<uint8_t> bytes(in_bytes.begin(), in_bytes.end());
  skeleton_factory::getInstance().load_data_using_byte_array(it->armature_name, bytes, on_finish_cb_, false);
}

void skeleton_loader_queue::on_file_failed(const std::string& in_url) {
  if (dead_ || load_data_vec_.empty()) return;
  // The file is missing: the name still goes to the factory, which gives its users
  // placeholder armatures and traces the file once as missing, and the walk goes on.
  auto it = std::find_if(load_data_vec_.begin(), load_data_vec_.end(),
                         [&](const skeleton_loader_data& d) { return d.path == in_url; });
  if (it == load_data_vec_.end()) {
    trace_queue("load fail : " + in_url);
    finish_head();
    return;
  }
  skeleton_factory::getInstance().load_missing(it->armature_name, in_url, on_finish_cb_);
}

void skeleton_loader_queue::finish_head() {
  if (dead_ || load_data_vec_.empty()) return;
  // The head is copied, erased and kept before start_load, which would otherwise request the same
  // record again.
  skeleton_loader_data head = load_data_vec_.front();
  load_data_vec_.erase(load_data_vec_.begin());
  push_loaded_data(head);
  start_load();
}

bool skeleton_loader_queue::push_loaded_data(const skeleton_loader_data& in_record) {
  if (dead_ || in_record.armature_name.empty() || is_kept(in_record.armature_name)) return false;
  loaded_data_vec_.push_back(in_record);
  trace_queue("push loaded data. path : " + in_record.path + ", armature_name : " + in_record.armature_name +
              ", vec size : " + std::to_string(loaded_data_vec_.size()));
  return true;
}

bool skeleton_loader_queue::remove_loaded_data(const std::string& in_armature_name) {
  if (dead_ || in_armature_name.empty()) return false;
  auto it = std::find_if(loaded_data_vec_.begin(), loaded_data_vec_.end(),
                         [&](const skeleton_loader_data& d) { return d.armature_name == in_armature_name; });
  if (it == loaded_data_vec_.end()) return false;
  // Forced: the data goes whatever its use count, even if others still use the name.
  skeleton_factory::getInstance().remove_data(in_armature_name, in_armature_name, true);
  loaded_data_vec_.erase(it);
  return true;
}

bool skeleton_loader_queue::clear(bool in_force) {
  file_loader::file_loader::getInstance().reset_callback(on_file_cb_);
  load_data_vec_.clear();
  // Without force this gives back one use per kept name, so data with further users stays loaded;
  // with force it goes regardless.
  for (auto& d : loaded_data_vec_)
    skeleton_factory::getInstance().remove_data(d.armature_name, d.armature_name, in_force);
  loaded_data_vec_.clear();
  dead_ = true;
  return true;
}

}  // namespace vesk::common_lib::skeleton_loader
