#pragma once
// Builds the upload document (one group per 1 ms step, in registry order), checks the
// pets, turns it into JSON text once and, after the 60-second rule for unforced
// uploads, hands it to the session. Owned by save_data_manager. The text carries no bar,
// the separator of the answers that hand it back: a bar inside a value is written as its
// JSON escape, which reads back as the same value.
// Each upload has an id, and a caller that asks through save_tracked() learns the
// outcome of its own upload: stored (answered "h|1"), answered without saying so (any other
// answer completes it too), refused, skipped, or dropped unanswered. Only an answer that says
// the server stored the document puts the ledger's grants it carries in the account's copy.
// Each upload also names its occasions (the button that asked, or the game's own code
// that did): an upload that fails on the wire, is dropped unanswered, or is refused
// before it is sent (the pets changed while it was built, no save version) leaves one
// warning naming them and why. One refused because the game is offline leaves none: the
// offline period has its own line.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::logic::save_data::util {

class util_save {
 public:
  static constexpr double UNFORCED_INTERVAL_MS = 60000;

  enum class upload_result {
    done,      // sent, and the server answered that it stored the records
    unstored,  // sent and answered, but the answer does not say the records were stored
    refused,   // nothing was sent: the pets changed during the build, no account, transport refused
    skipped,   // built but not sent: the 60-second rule (or an empty document)
    dropped,   // sent, but the transport dropped it unanswered (offline switch)
  };
  using upload_id = std::uint64_t;
  using result_fn = std::function<void(upload_result)>;

  util_save();
  ~util_save();

  // Names an upload's occasion in its warning when none is given.
  static constexpr const char* UNNAMED_OCCASION = "the game's own";
  // The warning's tag.
  static constexpr const char* TAG = "save_data";

  // False when this client may not upload the local save (newer game version) or a
  // group could not be read at load; otherwise starts building and answers true.
  // in_occasions name the upload in its warning, should it fail.
  bool save(bool in_force, std::vector<std::string> in_occasions = {});
  // The same upload, reporting its own outcome to in_done exactly once, from a later
  // step or answer. 0, and no report, when it is refused at once: besides the
  // refusals of save(), when there is no account or the transport would refuse the send.
  // An upload started while another is being built replaces that build; the replaced
  // build's callers then get the outcome of the new one, which stays forced when either was.
  upload_id save_tracked(bool in_force, result_fn in_done, std::vector<std::string> in_occasions = {});
  // The completion event: the upload's answer in_answer (any answer), or a skipped send or
  // an empty document outside one (none).
  bool do_after_save(const std::vector<std::string>* in_answer = nullptr);
  // The transport dropped the sent upload request in_request unanswered.
  void on_request_dropped(std::uint64_t in_request);
  // The caller that asked for an upload on in_occasion stopped waiting after in_ms
  // without an answer: a sent upload of that occasion not answered yet leaves its
  // warning now (and none when the transport drops it later).
  void stop_waiting(std::string_view in_occasion, double in_ms);

  // The one warning of a failed save: "save upload failed (<occasions>): <why>".
  static void warn_failed(const std::vector<std::string>& in_occasions, std::string_view in_why);
  // Why the transport dropped the request in_request unanswered: the offline switch's
  // failed request and its cause (in_request's own failure, or the one it was queued
  // behind). in_first: no request of that name was ahead of it in the queue, so a failure
  // of that name is its own.
  static std::string dropped_why(std::string_view in_request, bool in_first = true);
  // Adds in_occasion to io_occasions once (an empty one as UNNAMED_OCCASION).
  static void add_occasion(std::vector<std::string>& io_occasions, std::string in_occasion);
  // A server answer as a warning quotes it.
  static std::string answer_text(const std::vector<std::string>& in_answer);

  // The whole document text at once, as the steps build it (benchmarks and tests).
  static std::string build_document_text();
  // An upload is being built (it goes out as the account of the records then), or one was
  // sent as in_uid in this run.
  bool uploading_as(const std::string& in_uid) const;
  double last_upload_time() const { return last_upload_time_; }
  bool is_building() const { return index_ >= 0; }
  void clear();

 private:
  struct tracker {
    upload_id id = 0;
    result_fn done;
  };
  // An upload on the wire: its callers, its occasions, and whether its warning is written.
  struct sent_upload {
    std::vector<tracker> callers;
    std::vector<std::string> occasions;
    bool warned = false;
    // The ledger's grants the document carries that were not in the server copy yet.
    std::vector<std::uint64_t> grants;
    // The account whose user record the document carries, and the grants ended by then
    // (user_connect_manager::upload_stamp).
    std::string account;
    std::uint64_t ended_stamp = 0;
    // The goods handed out once that the user record names as held (handed_once).
    std::vector<std::uint64_t> held;
  };

  upload_id start(bool in_force, result_fn in_done, std::vector<std::string> in_occasions);
  void step();
  static void append_part(std::string& io_doc, const std::string& in_key, const std::string& in_text);
  void finish_build();
  void send_step();
  void complete();
  static void report(std::vector<tracker> in_trackers, upload_result in_result);

  double last_upload_time_ = 0;
  // The refusal of an upload over an awaited account copy has left its warning this run.
  bool warned_awaited_copy_ = false;
  bool force_ = false;
  // Each group's part is written as JSON text at its own step, so the last step only
  // closes the text; the pets' object is kept for the consistency check.
  std::string document_;
  std::size_t last_document_size_ = 0;
  nlohmann::json pets_;
  bool has_pets_ = false;
  std::ptrdiff_t index_ = -1;
  // The finished text between the build and the send step.
  std::string pending_text_;
  bool pending_send_ = false;
  upload_id next_id_ = 0;
  // Callers and occasions of the upload being built, and the sent ones by transport request id.
  std::vector<tracker> building_;
  std::vector<std::string> building_occasions_;
  // The grants outside the copy that the user record of the build carries.
  std::vector<std::uint64_t> building_grants_;
  std::string building_account_;
  std::uint64_t building_ended_stamp_ = 0;
  std::vector<std::uint64_t> building_held_;
  std::map<std::uint64_t, sent_upload> sent_;
  // The accounts uploads were sent as in this run.
  std::set<std::string> sent_as_;
  // An upload was dropped since the last one was sent: every switch drops the whole
  // queue, so a later drop before the next send was queued behind it.
  bool dropped_since_send_ = false;
  std::unique_ptr<logic::util::timeout_obj> timer_;
};

}  // namespace vesk::logic::save_data::util
