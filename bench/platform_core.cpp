// Throughput of the platform services the save path and the asset loader lean on:
// sealing a save text, writing named objects to local storage, inflating zip entries.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/cipher.h"
#include "platform/core/inflate.h"
#include "platform/core/storage.h"

namespace {

using namespace vesk::platform;
namespace fs = std::filesystem;

// The generator is built anew with a fixed seed on each call, so equal sizes give identical text
// and runs can be compared. A shorter text is a prefix of a longer one.
std::string text_of(std::size_t in_size) {
  std::mt19937 gen(11);
  const std::string words[] = {"\"gold\":", "12345,", "\"베스크\"", "{\"id\":", "[1,2,3],", "true,", "\"pet\":"};
  std::string out;
  while (out.size() < in_size) out += words[gen() % std::size(words)];
  // The last word may overshoot the size; this cut is by bytes, so it can split a multi-byte
  // character.
  out.resize(in_size);
  return out;
}

void BM_AesCbcEncryptAndBase64_1MB(benchmark::State& state) {
  const std::string plain = text_of(1 << 20);
  // AES-128 takes a 16-byte key, and CBC an IV of one 16-byte block.
  const std::string key(16, 'k');
  const std::string iv(16, 'i');
  for (auto _ : state) {
    std::string sealed = base64_encode(aes128_cbc_encrypt(plain, key, iv));
    benchmark::DoNotOptimize(sealed);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(plain.size()));
}
BENCHMARK(BM_AesCbcEncryptAndBase64_1MB)->Unit(benchmark::kMillisecond);

// A temporary store file for the life of one benchmark.
class temp_store {
 public:
  temp_store() {
    // The process id keeps benchmark programs running at the same time out of each other's
    // directory.
    dir_ = fs::temp_directory_path() / ("vesk-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (!local_storage::getInstance().open((dir_ / "storage.db").string())) std::abort();
  }
  ~temp_store() {
    // The storage singleton outlives this object, so it is cleared before its directory is
    // deleted.
    local_storage::getInstance().clear();
    fs::remove_all(dir_);
  }

 private:
  fs::path dir_;
};

void BM_StorageWrite49Objects2KB(benchmark::State& state) {
  temp_store store;
  std::vector<std::pair<std::string, std::string>> batch;
  // Only the keys differ, save_0 to save_48; the values are the same 2048 bytes, 100352 in all per
  // batch.
  for (int i = 0; i < 49; ++i) batch.emplace_back("save_" + std::to_string(i), text_of(2048));
  for (auto _ : state) {
    if (!local_storage::getInstance().set_many(batch)) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_StorageWrite49Objects2KB)->Unit(benchmark::kMillisecond);

void BM_StorageWriteOneObject2KB(benchmark::State& state) {
  temp_store store;
  const std::string value = text_of(2048);
  for (auto _ : state) {
    if (!local_storage::getInstance().set("save_0", value)) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_StorageWriteOneObject2KB)->Unit(benchmark::kMicrosecond);

std::string deflate_raw(const std::string& in_plain) {
  z_stream strm{};
  // Negative window bits make zlib write a raw deflate stream with no header or checksum, the form
  // zip entries hold; 15 means a 32 KB window.
  deflateInit2(&strm, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  // The bound depends on the stream's settings, so it is asked for after the init. With that much
  // room a single Z_FINISH call can complete the stream.
  std::string out(deflateBound(&strm, in_plain.size()), '\0');
  strm.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in_plain.data()));
  strm.avail_in = static_cast<uInt>(in_plain.size());
  strm.next_out = reinterpret_cast<Bytef*>(out.data());
  strm.avail_out = static_cast<uInt>(out.size());
  deflate(&strm, Z_FINISH);
  out.resize(strm.total_out);
  deflateEnd(&strm);
  return out;
}

// Output bytes per second; arg 1 = the size is known up front (zip entries), 0 = unknown.
void BM_InflateRaw4MB(benchmark::State& state) {
  const std::string plain = text_of(4 << 20);
  const std::string packed = deflate_raw(plain);
  const bool known = state.range(0) != 0;
  for (auto _ : state) {
    // With arg 1 the call is told 4194304 bytes; with arg 0 it gets the unknown-size marker for
    // the same packed input, so the two rows differ only in that hint.
    auto out = inflate_raw(packed, known ? plain.size() : inflate_unknown_size);
    if (!out) state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(plain.size()));
}
BENCHMARK(BM_InflateRaw4MB)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
