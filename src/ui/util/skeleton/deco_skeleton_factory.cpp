/*
 * Shares parsed skeleton data between users of the same name and builds a separate armature for
 * each. counts_ holds the uses of each loaded name, and parsing_ the callbacks waiting for a
 * parse. A request is answered at once from loaded data, joins a running parse or starts one, and
 * on_parse_complete then serves everyone waiting. Each use has to be returned through remove_data,
 * and the last one frees the data.
 */
#include "ui/util/skeleton/deco_skeleton_factory.h"

#include "platform/core/trace.h"
#include "platform/display/skeleton/armature.h"

namespace vesk::ui::util::skeleton {

deco_skeleton_factory& deco_skeleton_factory::getInstance() {
  static deco_skeleton_factory instance;
  return instance;
}

std::optional<armature_data> deco_skeleton_factory::make_armature(const std::string& in_name) const {
  auto a = build_armature(in_name, in_name);
  if (!a || !a->display()) return std::nullopt;
  return armature_data{a, a->display()};
}

// False means that the caller must supply the bytes itself. For loaded data the callback runs
// inside this call, and the use is counted even if the armature cannot be built.
bool deco_skeleton_factory::check_preloading(const std::string& in_name, callback in_callback) {
  if (in_name.empty()) return false;
  if (counts_.count(in_name) && has_skeleton_data(in_name)) {
    ++counts_[in_name];
    if (in_callback) in_callback(make_armature(in_name));
    return true;
  }
  auto it = parsing_.find(in_name);
  if (it != parsing_.end()) {
    it->second.push_back(std::move(in_callback));
    return true;
  }
  return false;
}

bool deco_skeleton_factory::load_data_using_byte_array(const std::string& in_name, std::vector<uint8_t> in_bytes,
                                                       callback in_callback, bool in_force) {
  if (in_name.empty()) return false;
  if (!in_force && check_preloading(in_name, in_callback)) return true;
  auto& waiting = parsing_[in_name];
  // Only the first request for a name starts a parse. Later ones, forced or not, join the list and
  // their bytes are not used.
  const bool start = waiting.empty();
  waiting.push_back(std::move(in_callback));
  if (start) parse_data_later(in_name, std::move(in_bytes));
  return true;
}

void deco_skeleton_factory::on_parse_complete(const std::string& in_name, bool in_ok, const std::string& in_error) {
  auto it = parsing_.find(in_name);
  if (it == parsing_.end()) return;
  // The list is moved out and its entry erased before any callback runs, because a callback may
  // request the same name again. That request then starts a new parse instead of growing the list
  // being walked.
  std::vector<callback> waiting = std::move(it->second);
  parsing_.erase(it);
  if (!in_ok) platform::trace("deco_skeleton_factory", in_name + " : " + in_error);
  for (auto& cb : waiting) {
    std::optional<armature_data> data;
    if (in_ok) {
      // Each waiting caller counts as one use, so two callers leave the count at 2. A failed parse
      // counts nothing and hands out an empty result.
      ++counts_[in_name];
      data = make_armature(in_name);
    }
    if (cb) cb(std::move(data));
  }
}

bool deco_skeleton_factory::remove_data(const std::string& in_key, const std::string& in_armature_name, bool in_force) {
  if (in_key.empty() || in_armature_name.empty()) return false;
  auto it = counts_.find(in_key);
  if (it != counts_.end()) {
    // With two uses, the first call leaves 1 and keeps the data, and the second reaches 0 and
    // frees it. Force drops to 0 at once. A key without a count goes straight to the removal
    // below.
    it->second = in_force ? 0 : it->second - 1;
    if (it->second >= 1) return false;
    counts_.erase(it);
  }
  remove_skeleton_data(in_armature_name);
  remove_texture_atlas(in_armature_name);
  return true;
}

int deco_skeleton_factory::get_loaded_count(const std::string& in_name) const {
  auto it = counts_.find(in_name);
  // -1 tells an unknown or empty name apart from a real count.
  return in_name.empty() || it == counts_.end() ? -1 : it->second;
}

void deco_skeleton_factory::reset() {
  counts_.clear();
  // Waiting callbacks are dropped without being called; a parse that finishes later finds no entry
  // and is ignored.
  parsing_.clear();
  clear();
}

}  // namespace vesk::ui::util::skeleton
