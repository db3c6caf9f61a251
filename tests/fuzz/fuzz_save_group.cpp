// A stored save group record through the group's own load. The first byte picks the
// group (in registry order) and how the rest is stored: as it is (the cipher text
// found under "e"), or ciphered first, so that the fuzzer's JSON reaches the group's
// records. An unreadable record must then refuse every save and keep its raw text.
#include <nlohmann/json.hpp>

#include "common_lib/save_data/local_obj.h"
#include "common_lib/save_data/save_data_abstract.h"
#include "fuzz_support.h"
#include "logic/util/util_crypt.h"
#include "platform/core/storage.h"
#include "save_reset.h"
#include "service_installer.h"

using namespace vesk;
using common_lib::save_data::save_data_abstract;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!platform::local_storage::getInstance().open(":memory:")) fuzz::fail("cannot open a store in memory");
  service_installer::install();  // the features bind their own save groups
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::reset_save_state();
  save_data_abstract* group = fuzz::group_of(data[0]);
  if (!group) return 0;
  const std::string payload(fuzz::as_text(data + 1, size - 1));
  const std::string stored = (data[0] & 1) ? logic::util::util_crypt::getInstance().encrypt(payload) : payload;

  const std::string name = common_lib::save_data::local_obj::storage_name(group->data_name(), save_data_abstract::PATH,
                                                                          save_data_abstract::KEY_ENCRYPT);
  auto& store = platform::local_storage::getInstance();
  if (!store.set(name, stored)) fuzz::fail("cannot store the record: " + store.last_error());

  const bool loaded = group->load();
  if (group->is_unreadable()) {
    if (loaded) fuzz::fail("a record loaded and was marked unreadable at once");
    if (group->unreadable_text() != stored) fuzz::fail("the unreadable record's text was not kept as found");
    if (group->save(true)) fuzz::fail("an unreadable group saved over its record");
    if (store.get(name) != stored) fuzz::fail("the unreadable record was changed in the store");
  } else if (loaded) {
    // What loaded must save and load back.
    const nlohmann::json held = group->make_info();
    if (!group->save(true)) fuzz::fail("a loaded group does not save");
    if (!group->load() || group->make_info() != held) fuzz::fail("a saved group does not load back the same");
  }
  // Also through the direct text load (no unreadable marking there).
  (void)group->load_internal(stored, true);
  (void)group->load_internal(payload, false);

  store.remove(name);
  store.remove(common_lib::save_data::local_obj::storage_name(group->data_name(), save_data_abstract::PATH,
                                                              save_data_abstract::KEY_UNREADABLE));
  return 0;
}
