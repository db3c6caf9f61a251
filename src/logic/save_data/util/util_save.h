#pragma once
// Builds the upload document (one group per 1 ms step, in registry order), checks the
// pets, turns it into JSON text once and, after the 60-second rule for unforced
// uploads, hands it to the session. Owned by save_data_manager.
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::logic::save_data::util {

class util_save {
 public:
  static constexpr double UNFORCED_INTERVAL_MS = 60000;

  util_save();
  ~util_save();

  // False when this client may not upload the local save (newer game version) or a
  // group could not be read at load; otherwise starts building and answers true.
  bool save(bool in_force);
  // The answer of the upload (any answer): the completion event.
  bool do_after_save();

  // The whole document text at once, as the steps build it (benchmarks and tests).
  static std::string build_document_text();
  double last_upload_time() const { return last_upload_time_; }
  bool is_building() const { return index_ >= 0; }
  void clear();

 private:
  void step();
  static void append_part(std::string& io_doc, const std::string& in_key, const std::string& in_text);
  void finish_build();
  void send_step(const std::string& in_text);
  void complete();

  double last_upload_time_ = 0;
  bool force_ = false;
  // Each group's part is written as JSON text at its own step, so the last step only
  // joins the parts; the pets' object is kept for the consistency check.
  std::string document_;
  nlohmann::json pets_;
  bool has_pets_ = false;
  std::ptrdiff_t index_ = -1;
  std::unique_ptr<logic::util::timeout_obj> timer_;
};

}  // namespace vesk::logic::save_data::util
