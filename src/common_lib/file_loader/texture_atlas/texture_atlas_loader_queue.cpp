/*
 * Works through a list of atlas names with one load at a time. start_load() requests the front
 * entry, on_loaded() removes it and sets a timer that calls start_load() again, and an empty list
 * sends the completion event. Entries are pushed first, then start_load() is called once to set
 * the chain going. After clear() the queue stays closed for good.
 */
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader_queue.h"

#include <algorithm>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"

namespace vesk::common_lib::file_loader::texture_atlas {

texture_atlas_loader_queue::texture_atlas_loader_queue() {
  handler_ = make_callback<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>(
      life_.guard([this](const std::string& in_filename, const std::shared_ptr<platform::texture_atlas>&) {
        on_loaded(in_filename);
      }));
}

texture_atlas_loader_queue::~texture_atlas_loader_queue() {
  life_.renew();
  // Takes the handler out of the loader's records, so a load still running does not call into a
  // destroyed queue.
  texture_atlas_loader::getInstance().reset_callback(handler_);
}

// A name already in the list is refused, as is any push after clear(). The record has no callback
// of its own because start_load() passes the shared handler_.
bool texture_atlas_loader_queue::push_data(const std::string& in_filename, const std::string& in_path,
                                           const std::string& in_ctex_path) {
  if (cleared_ || in_filename.empty() || in_path.empty() || in_ctex_path.empty()) return false;
  bool present = std::any_of(list_.begin(), list_.end(),
                             [&](const texture_atlas_loading_data& r) { return r.filename() == in_filename; });
  if (present) return false;
  list_.emplace_back(in_filename, in_path + in_filename + ".xml", in_path + in_filename + ".png",
                     in_ctex_path + in_filename + ".ctex", nullptr, true);
  return true;
}

bool texture_atlas_loader_queue::start_load() {
  if (cleared_) return false;
  if (list_.empty()) {
    dispatch_event_with(EVENT_COMPLETE_LOAD, std::any{});
    return false;
  }
  // A copy, because for an atlas already held the handler runs inside this call and on_loaded()
  // erases the front entry while its strings are still in use.
  const auto head = list_.front();
  return texture_atlas_loader::getInstance().load_using_full_path(head.filename(), head.path_xml(), head.path_png(),
                                                                  head.path_ctex(), handler_, true);
}

// Also reached when a placeholder is delivered, so one bad atlas does not stop the rest.
void texture_atlas_loader_queue::on_loaded(const std::string& in_filename) {
  if (cleared_ || list_.empty()) return;
  // The queue only preloads: it gives back the use its delivery counted.
  texture_atlas_loader::getInstance().sub_use_count(in_filename, false);
  list_.erase(list_.begin());
  // The next start goes through a timer, so a run of atlases that are already held does not nest
  // start_load() and on_loaded() ever deeper.
  timeout_obj_.set_timeout([this] { start_load(); }, 1);
}

bool texture_atlas_loader_queue::clear() {
  cleared_ = true;
  list_.clear();
  timeout_obj_.clear_timeout();
  return true;
}

}  // namespace vesk::common_lib::file_loader::texture_atlas
