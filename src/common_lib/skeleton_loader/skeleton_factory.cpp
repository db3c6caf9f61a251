/*
 * Keeps skeleton data by name and hands out armatures built from it. A request first passes
 * check_preloading, which answers it from loaded data or parks it behind a running parse;
 * otherwise it becomes a loading record and the parse, or the missing-file step, is started. Both
 * routes end in on_parse_complete, which answers the loader first and the parked requests after
 * it. A use count per name rises with these requests and falls in remove_data.
 */
#include "common_lib/skeleton_loader/skeleton_factory.h"

#include <algorithm>
#include <exception>

#include "conf.h"
#include "logic/log/log.h"
#include "platform/core/reset_registry.h"
#include "platform/display/skeleton/armature.h"

namespace vesk::common_lib::skeleton_loader {

namespace {
void trace(const std::string& in_text) {
  if (conf::is_debug()) logic::log::log::getInstance().print_trace(skeleton_factory::TAG, in_text);
}
}  // namespace

skeleton_factory& skeleton_factory::getInstance() {
  static skeleton_factory instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool skeleton_factory::is_parsing(const std::string& in_name) const {
  return std::any_of(loading_vec_.begin(), loading_vec_.end(), [&](const load_data& d) { return d.name == in_name; });
}

// in_first is false only for requests that were parked behind a parse. For them the set insert
// below is skipped, so a placeholder for a parked request does not use up the name's single null.
std::shared_ptr<platform::armature> skeleton_factory::make_armature(const std::string& in_name, bool in_first) {
  auto a = build_armature(in_name, in_name);
  if (a) {
    // A good build forgets the earlier failure, so a later failure may answer null once more.
    build_failed_.erase(in_name);
    a->stop();
    return a;
  }
  // The first requester of a failed build hears null once and may reload; everyone
  // else, and any later failure of the name, gets a placeholder that still plays.
  if (in_first && build_failed_.insert(in_name).second) return nullptr;
  auto p = platform::armature::create_placeholder(in_name);
  if (p) p->stop();
  return p;
}

void skeleton_factory::call(const armature_callback& in_callback,
                            const std::shared_ptr<platform::armature>& in_armature, const char* in_what) {
  // Both the holder and the function in it may be empty. A std::exception from a requester is
  // logged here, so the loop over parked requests goes on.
  if (!in_callback || !*in_callback) return;
  try {
    (*in_callback)(in_armature);
  } catch (const std::exception& e) {
    logic::log::log::getInstance().print_trace(TAG, std::string(in_what) + e.what());
  }
}

void skeleton_factory::add_loaded_count(const std::string& in_key) {
  int& c = loaded_count_dic_[in_key];
  ++c;
  trace("add_loaded_count. key : " + in_key + ", count : " + std::to_string(c));
}

// True means the request is taken over and the caller must not load. A request for loaded data is
// counted and called back before this returns; a parked one is counted when the parse ends.
bool skeleton_factory::check_preloading(const std::string& in_name, const armature_callback& in_callback) {
  if (in_name.empty()) return false;
  if (loaded_dic_.count(in_name)) {
    trace("already exist : " + in_name);
    add_loaded_count(in_name);
    if (in_callback) call(in_callback, make_armature(in_name, true), "check_img_exist error : ");
    return true;
  }
  if (is_parsing(in_name)) {
    bool present = std::any_of(ready_vec_.begin(), ready_vec_.end(),
                               [&](const load_data& d) { return d.name == in_name && d.callback == in_callback; });
    if (!present) {
      ready_vec_.push_back(load_data{in_name, in_callback});
      trace("add_ready_vec : " + in_name);
    }
    return true;
  }
  return false;
}

bool skeleton_factory::load_data_using_byte_array(const std::string& in_name, std::vector<uint8_t>& io_bytes,
                                                  const armature_callback& in_callback, bool in_force) {
  if (in_name.empty()) return false;
  if (!in_force && check_preloading(in_name, in_callback)) return true;
  // The record goes in before the parse starts, because on_parse_complete answers nobody when it
  // finds no record.
  loading_vec_.push_back(load_data{in_name, in_callback});
  trace("parse_data : " + in_name);
  parse_data_later(in_name, std::move(io_bytes));
  io_bytes.clear();
  return true;
}

bool skeleton_factory::load_missing(const std::string& in_name, const std::string& in_path,
                                    const armature_callback& in_callback) {
  if (in_name.empty()) return false;
  if (check_preloading(in_name, in_callback)) return true;
  loading_vec_.push_back(load_data{in_name, in_callback});
  add_missing_data_later(in_name, in_path);
  return true;
}

void skeleton_factory::on_parse_complete(const std::string& in_name, bool in_ok, const std::string& in_error) {
  // A package that does not parse still answers: placeholder data under the name.
  if (!in_ok) {
    logic::log::log::getInstance().print_trace(TAG, "loaderCompleteHandler error : " + in_name + " : " + in_error);
    add_placeholder_data(in_name);
  }
  auto it =
      std::find_if(loading_vec_.begin(), loading_vec_.end(), [&](const load_data& d) { return d.name == in_name; });
  if (it == loading_vec_.end()) return;
  // Copied and erased before the callback runs: a callback that requests another skeleton can grow
  // loading_vec_ and invalidate the iterator.
  load_data record = *it;
  loading_vec_.erase(it);
  trace("load complete : " + in_name);
  loaded_dic_[in_name] = in_name;
  add_loaded_count(in_name);
  if (record.callback) call(record.callback, make_armature(in_name, true), "loaderCompleteHandler error : ");

  std::vector<load_data> waiting;
  std::vector<load_data> keep;
  // Parked requests leave ready_vec_ before the first is called, since a callback may park new
  // ones. One loader and two parked requests bring a new name to a count of 3.
  for (auto& d : ready_vec_) (d.name == in_name ? waiting : keep).push_back(std::move(d));
  ready_vec_ = std::move(keep);
  for (auto& w : waiting) {
    if (w.callback) call(w.callback, make_armature(in_name, false), "loaderCompleteHandler error : ");
    add_loaded_count(in_name);
  }
}

int skeleton_factory::get_loaded_count(const std::string& in_key) const {
  if (in_key.empty()) return -1;
  auto it = loaded_count_dic_.find(in_key);
  return it == loaded_count_dic_.end() ? -1 : it->second;
}

bool skeleton_factory::remove_data(const std::string& in_key, const std::string& in_armature_name, bool in_force) {
  if (in_key.empty() || in_armature_name.empty()) return false;
  auto it = loaded_count_dic_.find(in_key);
  if (it != loaded_count_dic_.end()) {
    if (in_force) {
      trace("sub_loaded_count. force delete key : " + in_key);
      loaded_count_dic_.erase(it);
    } else {
      // From a count of 2, the first return leaves 1 and answers false; the second reaches 0,
      // drops the entry and releases the data. A name without an entry is released at once.
      --it->second;
      trace("sub_loaded_count. key : " + in_key + ", count : " + std::to_string(it->second));
      if (it->second >= 1) return false;
      loaded_count_dic_.erase(it);
    }
  }
  trace("remove data. key : " + in_key + ", armature name : " + in_armature_name +
        ", is_force : " + (in_force ? "true" : "false"));
  loaded_dic_.erase(in_key);
  remove_skeleton_data(in_armature_name);
  remove_texture_atlas(in_armature_name);
  return true;
}

void skeleton_factory::clear() {
  loading_vec_.clear();
  ready_vec_.clear();
  loaded_dic_.clear();
  loaded_count_dic_.clear();
  build_failed_.clear();
  // The qualified name reaches the base class; a plain clear() would call this method again.
  platform::skeleton_factory::clear();
}

}  // namespace vesk::common_lib::skeleton_loader
