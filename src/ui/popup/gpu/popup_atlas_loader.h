#pragma once
// Loads the windows' own texture atlases (description XML and picture) and hands one
// atlas object to every window that asked for the same file while it was loading. Each
// window that receives it counts one use and gives it back with release(); the atlas is
// freed when the last user lets go, so no window frees it under another. A request can
// be cancelled (a window disposed while its atlas loads); an atlas that arrives with no
// live requester is freed at once. Failures reach the fail callbacks (the shared loader
// calls back only on success). A description that is absent from a local content folder
// gives a placeholder atlas instead (art is optional).
// TODO: stand-in for common_lib/file_loader/texture_atlas/texture_atlas_loader; once that
// loader reports failures and counts uses, this forwards to it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::ui::popup::gpu {

class popup_atlas_loader {
 public:
  using done_fn = std::function<void(const std::shared_ptr<platform::texture_atlas>&)>;
  using fail_fn = std::function<void()>;

  static popup_atlas_loader& getInstance();

  // Loads in_path + in_file_name + ".xml" and its ".png". Answers the request id, 0 (no
  // request) for an empty name or path or no done callback.
  uint64_t load(const std::string& in_file_name, const std::string& in_path, done_fn in_done, fail_fn in_fail);
  // The request's callbacks will never run. False when it is not pending.
  bool cancel(uint64_t in_request);
  // One use fewer; the atlas is disposed when none is left.
  static void release(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // Loads started (one per file, however many requesters share it).
  int load_count() const { return load_count_; }
  bool is_loading(const std::string& in_file_name, const std::string& in_path) const;
  void clear();

 private:
  popup_atlas_loader() = default;
  struct request {
    uint64_t id;
    done_fn done;
    fail_fn fail;
  };
  struct pending {
    std::vector<request> requests;
    std::string xml;
  };
  void finish(const std::string& in_key, const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void on_xml(const std::string& in_key, const std::string& in_png_url, const std::string& in_xml);
  void on_png(const std::string& in_key, const std::string& in_png);

  std::map<std::string, pending> pending_;
  uint64_t next_id_ = 1;
  int load_count_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace vesk::ui::popup::gpu
